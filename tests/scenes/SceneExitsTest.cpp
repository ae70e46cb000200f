#include "SceneFixture.h"

#include "app/GameApplication.h"
#include "scenes/Interval.h"
#include "scenes/Title.h"
#include "stage/Stage.h"

#include "engine/Menu.h"

// The ways between the scenes that start-up and the stage take.
class SceneExitsTest : public SceneFixture {};

TEST_F(SceneExitsTest, SplashLeadsToTheTitleAfterFourSeconds)
{
    Kelo::GameApplication application;
    ASSERT_TRUE(application.applicationDidFinishLaunching());
    stepSeconds(3.9);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Splash", "Title"})); // the title enters as the fade begins
    EXPECT_EQ(running<Title>(), nullptr);
    stepSeconds(0.2);
    EXPECT_NE(running<Title>(), nullptr);
}

TEST_F(SceneExitsTest, StairsLeadThroughTheIntervalToTheNextFloor)
{
    savePlayer(1);
    Stage* stage = open<Stage>(Stage::createScene(1));
    step(2);
    stage->enterNextStage();
    stepSeconds(1.1);
    Interval* interval = running<Interval>();
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->floor, 1u);
    stepSeconds(0.5);
    ASSERT_TRUE(interval->getMenu()->isEnabled());
    // Read before leaving, to show that passing through the interval changes no gold.
    const int gold = Kelo::ModelPlayer::find().gold;
    interval->goNext(nullptr);
    stepSeconds(1.1);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Stage 1", "Interval", "Stage 2"}));
    const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    // The save started at floor 1 with none cleared, so both fields must have gone up by one.
    EXPECT_EQ(player.currentStage, 2);
    EXPECT_EQ(player.completedStages, 1);
    EXPECT_EQ(player.gold, gold);
}

TEST_F(SceneExitsTest, StageLeavesForTheTitle)
{
    savePlayer(1);
    Stage* stage = open<Stage>(Stage::createScene(1));
    step(2);
    stage->txToTitle();
    stepSeconds(1.1);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Stage 1", "Title"}));
    EXPECT_NE(running<Title>(), nullptr);
}
