// Effects, gold, exits, the header and the how-to-play card on the fixture floor.

#include "StageFixture.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "stage/InstructionDelegate.h"
#include "stage/StageHeader.h"

#include <algorithm>

using engine::Vec2;

namespace {

class StageEffects : public StageFixture {};

TEST_F(StageEffects, ShakeWithoutRepeatsGoesLeftThreeAndBack)
{
    open();
    engine::Sprite* sprite = stage->getObjectSprite(5);
    const float start = sprite->getPositionX();
    stage->shake(5, 0);
    float leftmost = start;
    // The smallest position is kept over all twelve frames because the sprite ends where it began,
    // so a last reading alone would show no movement.
    for (int frame = 0; frame < 12; ++frame) {
        step();
        leftmost = std::min(leftmost, sprite->getPositionX());
    }
    EXPECT_FLOAT_EQ(leftmost, start - 3.0f);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), start);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(StageEffects, FountainIgnoresARequestWhileItPlaysThenIdles)
{
    open();
    engine::Sprite* sprite = stage->getObjectSprite(5);
    stage->runSpecificEffect(5, 5);
    engine::Action* playing = sprite->getActionByTag(Stage::tagActionFountain);
    ASSERT_NE(playing, nullptr);
    step(30);
    stage->runSpecificEffect(5, 5);
    EXPECT_EQ(sprite->getActionByTag(Stage::tagActionFountain), playing);

    step(22 * 30 + 10); // 22 frames of 0.5 s
    EXPECT_EQ(sprite->getActionByTag(Stage::tagActionFountain), nullptr);
    std::vector<std::string> idle;
    for (int frame = 0; frame < 70; ++frame) {
        step();
        if (idle.empty() || idle.back() != shownFrame(sprite))
            idle.push_back(shownFrame(sprite));
    }
    for (const std::string& name : idle)
        EXPECT_TRUE(name == "object_5_1.png" || name == "object_5_2.png") << name;
    EXPECT_GE(idle.size(), 2u);
}

TEST_F(StageEffects, GoldHasNoLowerBound)
{
    open();
    stage->addGoldTo(20);
    stage->addGoldBy(-30);
    EXPECT_EQ(Kelo::ModelPlayer::find().gold, -10);
    auto* label = static_cast<engine::Label*>(stage->getHeader()->getChildByTag(Kelo::StageHeader::tagLabel));
    EXPECT_EQ(label->getString(), "－１０Ｇ");
}

TEST_F(StageEffects, BossEntryKeepsAHigherClearedFloor)
{
    // Floor 30 with flags 6, no gold and 31 floors completed: entering the boss stage must leave
    // the 31 alone but clear the flags.
    savePlayer(30, 6, 0, 31);
    open(30);
    stage->enterBossStage();
    const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    EXPECT_EQ(player.completedStages, 31);
    EXPECT_EQ(player.currentFlags, 0);
}

TEST_F(StageEffects, EnteringAnotherFloorClearsTheFlagsResumingKeepsThem)
{
    savePlayer(1, 6);
    open(1);
    EXPECT_EQ(Kelo::ModelPlayer::find().currentFlags, 6);
    // The reset drops the registered frames but not the save database, so the second open finds
    // the player still on floor 1 with flags 6 and has to clear them for floor 3.
    engine::Director::getInstance()->reset();
    registerAgain();
    open(3);
    EXPECT_EQ(Kelo::ModelPlayer::find().currentFlags, 0);
    EXPECT_EQ(Kelo::ModelPlayer::find().currentStage, 3);
}

TEST_F(StageEffects, HintCharacterComesAndGoes)
{
    open();
    stage->showBBA();
    ASSERT_NE(stage->getChildByTag(Stage::tagBBA), nullptr);
    step(5);
    stage->hideBBA();
    step(60);
    EXPECT_EQ(stage->getChildByTag(Stage::tagBBA), nullptr);
    stage->hideBBA(); // none left: only lets the queue go on
    step(2);
}

class StageInstruction : public StageFixture {};

TEST_F(StageInstruction, FreshFloorOneShowsTheCardAndWaits)
{
    engine::Scene* scene = Stage::createScene(1);
    stage = static_cast<Stage*>(scene->getChildren().front());
    engine::Director::getInstance()->runWithScene(scene);
    step(2);
    Kelo::Instruction* card = nullptr;
    for (engine::Node* child : stage->getChildren())
        if (auto* found = dynamic_cast<Kelo::Instruction*>(child))
            card = found;
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(stage->isActive());

    stage->showInstruction(); // no second card while one is shown
    int cards = 0;
    for (engine::Node* child : stage->getChildren())
        cards += dynamic_cast<Kelo::Instruction*>(child) != nullptr;
    EXPECT_EQ(cards, 1);

    card->next(nullptr);
    EXPECT_EQ(card->getPage(), 2);
    card->next(nullptr);
    step();
    EXPECT_TRUE(stage->isActive());
}

class DismissRecorder : public Kelo::InstructionDelegate {
public:
    void instructionDismissed() override { ++dismissals; }
    int dismissals = 0;
};

TEST_F(StageInstruction, CloseButtonNotifiesOnceAndRemovesTheCard)
{
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    DismissRecorder recorder;
    // The second round leaves the delegate unset: the card must still go away, and the count must
    // stay at 1.
    for (bool withDelegate : {true, false}) {
        Kelo::Instruction* card = Kelo::Instruction::create();
        if (withDelegate)
            card->delegate = &recorder;
        scene->addChild(card);
        card->dismiss(nullptr);
        EXPECT_EQ(card->getParent(), nullptr);
    }
    EXPECT_EQ(recorder.dismissals, 1);
}

} // namespace
