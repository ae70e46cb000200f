// Floor 11: the boards, the panel switch's jokes and the secret door that restarts the floor.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage11.h"

using Kelo::GameEventStage11;

class Floor11Test : public FloorScriptFixture<GameEventStage11> {
protected:
    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        GameEventStage11::usedDoor = false;
    }
    void TearDown() override
    {
        GameEventStage11::usedDoor = false;
        FloorScriptFixture::TearDown();
    }

    Strings pickFromSwitch(int branchId)
    {
        return choose([] { Queue::pushGimicInteractiveButtons(5, false); }, branchId);
    }
};

TEST_F(Floor11Test, LoadStartsWithGoldAndTheCarriedItemsAndRestoresTheStairs)
{
    const Strings start = {"addGoldTo 200", "addItem 68", "addItem 3"};
    EXPECT_EQ(play([&] { script->load(); }), (Strings{start[0], start[1], start[2], "enterActiveState"}));
    setFlags({1});
    EXPECT_EQ(play([&] { script->load(); }), (Strings{start[0], start[1], start[2], "putObject 2", "enterActiveState"}));
}

TEST_F(Floor11Test, TheSecretDoorRestartsTheFloorAndTheNextOpeningGreetsTheHeroOnce)
{
    EXPECT_EQ(play([&] { script->launch(30); }),
              (Strings{"showMessage 52", "playSoundEffect se_open.mp3", "retryCurrentStage", "enterActiveState"}));
    EXPECT_TRUE(GameEventStage11::usedDoor) << "set while the handler runs";

    // The retry builds a new floor scene and so a new script; the flag outlives the old one.
    script = GameEventStage11::create();
    script->delegate = &stage;
    stage.calls.clear();
    script->launchOpeningEvent();
    finish();
    EXPECT_EQ(stage.commands(), (Strings{"enterWaitState", "showMessage 53", "showMessage 49", "enterActiveState"}));
    EXPECT_FALSE(GameEventStage11::usedDoor);

    EXPECT_EQ(play([&] { script->launchOpeningEvent(); }), Strings{"enterActiveState"}) << "a later restart opens normally";
}

TEST_F(Floor11Test, TheBoardsSpeakDifferentlyOnceTheStairsAreOut)
{
    for (int branch = 14; branch <= 22; ++branch) {
        SCOPED_TRACE(branch);
        setFlags({});
        EXPECT_EQ(choose([&] { Queue::pushAccessibleImage(branch + 10, false); }, branch),
                  (Strings{"showMessage " + std::to_string(branch - 13), "sortResponder", "enterActiveState"}));
        setFlags({1});
        EXPECT_EQ(choose([&] { Queue::pushAccessibleImage(branch + 10, false); }, branch),
                  (Strings{"showMessage " + std::to_string(branch + 4), "sortResponder", "enterActiveState"}));
    }
}

TEST_F(Floor11Test, BoardsAndNoticeOpenTheirPictures)
{
    for (int event = 1; event <= 9; ++event) {
        EXPECT_EQ(play([&] { script->launch(event); }),
                  (Strings{"showAccessibleImage " + std::to_string(23 + event), "enterActiveState"}));
    }
    EXPECT_EQ(play([&] { script->launch(10); }), (Strings{"showMessage 10", "showAccessibleImage 33", "enterActiveState"}));
}

TEST_F(Floor11Test, TheSwitchOpensOnlyUntilTheStairsAreOut)
{
    EXPECT_EQ(play([&] { script->launch(11); }),
              (Strings{"showMessage 12", "showGimicInteractiveButton 5", "enterActiveState"}));
    EXPECT_EQ(pickFromSwitch(24).back(), "enterActiveState");
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(play([&] { script->launch(11); }), (Strings{"showMessage 17", "enterActiveState"}));
}

TEST_F(Floor11Test, EachJokeEarnsItsOwnAchievementAndOpensNothing)
{
    const std::vector<std::pair<int, std::string>> jokes = {
        {25, "secret11_open"}, {26, "secret11_door"}, {27, "secret11_step"}, {28, "secret11_love"}, {29, "secret11_star"}};
    for (const auto& [branch, achievement] : jokes) {
        SCOPED_TRACE(branch);
        achievements.clear();
        const Strings commands = pickFromSwitch(branch);
        EXPECT_EQ(achievements, Strings{achievement});
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "putObject 2"), 0);
        EXPECT_FALSE(flagged(1));
    }
    const Strings door = pickFromSwitch(26);
    EXPECT_NE(std::count(door.begin(), door.end(), "putObject 51"), 0) << "the door joke brings out the secret door";
}

TEST_F(Floor11Test, TheHintDrawsFromFiveTipsUntilTheStairsAreOut)
{
    const Strings opening = {"showBBA", "showMessage 69", "showAdFullScreen", "showMessage 70"};
    EXPECT_EQ(hintMessages(60, opening), (std::vector<int>{71, 72, 73, 74, 75}));
    setFlags({1});
    EXPECT_EQ(play([&] { script->launchHint(); }),
              (Strings{"showBBA", "showMessage 81", "showMessage 82", "hideBBA", "enterActiveState"}));
}
