// Floor 1's script against a recording stage and a real save database.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage1.h"

using Kelo::ModelPlayer;

namespace {

// Both sets of commands, written once: the closed box, and reading the note.
const Strings openTheBox = {"showMessage 1", "wait 0.2", "playSoundEffect se_open.mp3", "changeObjectFrame 1 2",
                            "enterActiveState"};
const Strings readTheNote = {
    "showMessage 2", "showMessage 3", "showSimpleImage 1", "addItem 1", "showMessage 4", "wait 0.5", "showMessage 5",
    "wait 0.5", "playSoundEffect se_heavy.mp3", "putObject 2", "jump 7 60", "wait 0.5", "showMessage 6", "turn 7 1",
    "stopBGM", "playSoundEffect se_clear.mp3", "runSpecificEffect 1 7", "wait 5", "playBGM bgm_30_21.mp3",
    "enterActiveState"};
const Strings secretAnswer = {"showMessage 2", "showMessage 7", "showMessage 8", "enterActiveState"};

} // namespace

class Floor1Test : public FloorScriptFixture<Kelo::GameEventStage1> {};

TEST_F(Floor1Test, LoadRestoresTheFloorFromItsFlags)
{
    struct Case {
        std::vector<int> flags;
        Strings commands;
    };
    const std::vector<Case> cases = {
        {{}, {"addGoldTo 0", "addItem 68", "enterActiveState"}},
        {{1}, {"addGoldTo 0", "addItem 68", "changeObjectFrame 1 2", "enterActiveState"}},
        {{1, 2}, {"addGoldTo 0", "addItem 68", "changeObjectFrame 1 2", "addItem 1", "putObject 2", "enterActiveState"}},
    };
    for (const auto& c : cases) {
        ModelPlayer::save([] { auto p = ModelPlayer::find(); p.currentFlags = 0; return p; }());
        setFlags(c.flags);
        EXPECT_EQ(play([&] { script->load(); }), c.commands);
    }
}

TEST_F(Floor1Test, TappingTheBoxOpensItThenReadsTheNoteThenAnswersWithTheSecret)
{
    EXPECT_EQ(play([&] { script->launch(1); }), openTheBox);
    EXPECT_TRUE(ModelPlayer::isFlaged(ModelPlayer::find(), 1));
    EXPECT_TRUE(achievements.empty());

    EXPECT_EQ(play([&] { script->launch(1); }), readTheNote);
    EXPECT_TRUE(ModelPlayer::isFlaged(ModelPlayer::find(), 2));
    EXPECT_TRUE(achievements.empty());

    for (int tap = 3; tap <= 4; ++tap) {
        SCOPED_TRACE(tap);
        EXPECT_EQ(play([&] { script->launch(1); }), secretAnswer);
        EXPECT_EQ(achievements.size(), static_cast<std::size_t>(tap - 2)) << "submitted on every such tap";
    }
    EXPECT_EQ(achievements.back(), "secret1");
}

TEST_F(Floor1Test, FlagsOnlyChangeWhenTheQueuePlaysThem)
{
    stage.calls.clear();
    script->launch(1);
    EXPECT_FALSE(ModelPlayer::isFlaged(ModelPlayer::find(), 1)) << "the box message is still on screen";
}

TEST_F(Floor1Test, StairsSayGoodbyeAndLeave)
{
    setFlags({1, 2});
    EXPECT_EQ(play([&] { script->launch(2); }),
              (Strings{"showMessage 9", "showMessage 10", "showMessage 11", "removeItem 1", "showMessage 12",
                       "showMessage 13", "enterNextStage"}));
}

TEST_F(Floor1Test, UnknownTapsAndItemsGiveControlStraightBack)
{
    struct Case {
        const char* name;
        std::function<void()> tap;
        Strings commands;
    };
    const std::vector<Case> cases = {
        {"event 5", [&] { script->launch(5); }, {"enterActiveState"}},
        {"item 5", [&] { script->launchItemDetail(5); }, {"enterActiveState"}},
        {"the note", [&] { script->launchItemDetail(1); }, {"showAccessibleImage 1", "enterActiveState"}},
        {"the map", [&] { script->launchItemDetail(68); }, {"showAccessibleImage 124", "enterActiveState"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(play(c.tap), c.commands);
        EXPECT_EQ(stage.calls.front(), "enterWaitState");
    }
}

TEST_F(Floor1Test, BranchChoicesAndTheHint)
{
    Kelo::GameEventStageAbstract::pushAccessibleImage(124, false);
    script->executeSequence();
    stage.calls.clear();

    script->launchBranchEvent(7);
    script->launchHint();
    EXPECT_TRUE(stage.calls.empty());
    EXPECT_TRUE(Kelo::GameEventStageAbstract::branchEventSequence.empty());

    script->launchBranchEvent(3);
    EXPECT_EQ(stage.commands(), Strings{"showMessage 14"});
    Kelo::GameEventHandler::clearEventSequence();
    Kelo::GameEventStageAbstract::pushAccessibleImage(124, false);
    stage.calls.clear();
    script->launchBranchEvent(4);
    EXPECT_EQ(stage.commands(), Strings{"showMessage 100"});
}

TEST(GameEventHandlerTest, KeepsOneScriptUntilReleased)
{
    Kelo::GameEventStageAbstract* first = Kelo::GameEventHandler::getEventInstance(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->floorNumber, 1);
    EXPECT_EQ(Kelo::GameEventHandler::getEventInstance(5), first) << "a current script is returned whatever its floor";

    engine::RefPtr<Kelo::GameEventStageAbstract> held(first); // as the old scene's modules do
    Kelo::GameEventHandler::releaseEventInstance();
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(held->floorNumber, 1) << "still alive while someone else holds it";

    Kelo::GameEventHandler::releaseEventInstance(); // nothing current: nothing happens
    EXPECT_EQ(Kelo::GameEventHandler::getEventInstance(99), nullptr);
    Kelo::GameEventStageAbstract* second = Kelo::GameEventHandler::getEventInstance(1);
    EXPECT_NE(second, held.get());
    Kelo::GameEventHandler::releaseEventInstance();
    engine::AutoreleasePool::current().drain();
}
