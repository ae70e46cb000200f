// Floor 12: the stone, the trowel and the bridge, the fire, the power-down joke and the exit.

#include "floors/FloorLoadFixture.h"

#include "events/stages/GameEventStage12.h"

class Floor12Test : public FloorLoadFixture<Kelo::GameEventStage12> {
protected:
    Strings pickInAltar(int branchId)
    {
        return choose([] { Queue::pushAccessibleImage(137, false); }, branchId);
    }
};

TEST_F(Floor12Test, LoadRestoresEveryStep)
{
    const Strings start = {"addGoldTo 200", "addItem 68", "addItem 3"};
    expectLoads(start, {
                           {{}, {}},
                           {{1}, {"changeObjectFrame 3 2", "changeObjectPassibility 3 true"}},
                           {{2}, {"changeObjectFrame 17 2", "addItem 16"}},
                           {{3}, {"animateObject 52 [2,3] 0.2 0"}},
                           {{2, 4}, {"changeObjectFrame 17 2", "addItem 16", "removeItem 16", "addItem 17"}},
                           {{2, 4, 5, 6},
                            {"changeObjectFrame 17 2", "addItem 16", "removeItem 16", "addItem 17", "removeItem 17", "removeObject 16",
                             "removeObject 64", "removeObject 130", "putObject 152", "putObject 153", "putObject 154", "putObject 2"}},
                       });
}

TEST_F(Floor12Test, ThePowerDownJokePaysOffTheSecondTime)
{
    const Strings first = pickInAltar(7);
    EXPECT_EQ(first, (Strings{"showMessage 22", "wait 0.5", "playSoundEffect se_powerdown.mp3", "wait 0.5",
                              "showMessage 23", "showMessage 24", "playSoundEffect se_slot_success.mp3", "wait 1",
                              "showMessage 25", "sortResponder", "enterActiveState"}));
    EXPECT_TRUE(flagged(7));
    EXPECT_TRUE(achievements.empty());

    EXPECT_EQ(pickInAltar(7), (Strings{"showMessage 22", "wait 0.5", "playSoundEffect se_powerdown.mp3", "wait 0.5",
                                       "showMessage 33", "showMessage 34", "sortResponder", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret12"});
}

TEST_F(Floor12Test, TheAltarShowsTheFireOnceItIsLit)
{
    EXPECT_EQ(play([&] { script->launch(1); }), (Strings{"showAccessibleImage 99", "enterActiveState"}));
    const Strings lit = choose([] { Queue::pushAccessibleImage(99, false); }, 17);
    EXPECT_NE(std::find(lit.begin(), lit.end(), "animateObject 52 [2,3] 0.2 0"), lit.end());
    EXPECT_EQ(play([&] { script->launch(1); }), (Strings{"showAccessibleImage 137", "enterActiveState"}));
}

TEST_F(Floor12Test, TheTrowelMendsTheBridgeOnlyWhenSelected)
{
    setFlags({2, 4});
    stage.selectedItem = 3;
    EXPECT_EQ(play([&] { script->launch(6); }), (Strings{"showMessage 31", "showMessage 32", "enterActiveState"}));
    stage.selectedItem = 17;
    EXPECT_EQ(play([&] { script->launch(6); }),
              (Strings{"showMessage 35", "removeObject 16", "removeObject 64", "removeObject 130", "putObject 152",
                       "putObject 153", "putObject 154", "removeItem 17", "showMessage 36", "enterActiveState"}));
    EXPECT_TRUE(flagged(5));
    EXPECT_EQ(play([&] { script->launch(6); }), (Strings{"showMessage 37", "enterActiveState"}));
}

TEST_F(Floor12Test, LeavingSaysWhatWasLeftUndone)
{
    struct Case {
        std::vector<int> flags;
        Strings commands;
    };
    const Strings leftBehind = {"showMessage 40", "showMessage 41", "removeItem 16", "removeItem 17", "showMessage 42",
                                "showMessage 43"};
    auto with = [](Strings head, const Strings& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        head.push_back("enterNextStage");
        return head;
    };
    const std::vector<Case> cases = {
        {{6}, with({"showMessage 21", "showMessage 39"}, {})},
        {{2, 6}, with({"showMessage 21", "showMessage 39"}, leftBehind)},
        {{2, 4, 6}, with({"showMessage 21"}, leftBehind)},
        {{2, 4, 5, 6}, with({"showMessage 21"}, {})},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        Kelo::GameEventHandler::clearEventSequence(); // leaving parks the queue until the next floor loads
        EXPECT_EQ(play([&] { script->launch(15); }), c.commands);
    }
}

TEST_F(Floor12Test, TheHintFollowsTheProgress)
{
    const Strings opening = {"showBBA", "showMessage 44", "showAdFullScreen", "showMessage 45"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {46}},
        {{1, 3}, {46}},
        {{2}, {47}},
        {{2, 4}, {48}},
        {{2, 4, 5}, {49, 50}},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(20, opening), c.messages);
    }
    setFlags({6});
    const Strings after = play([&] { script->launchHint(); });
    EXPECT_EQ(after.size(), 12u) << "the hint character, messages 51 to 59, then she leaves";
    EXPECT_EQ(after[1], "showMessage 51");
    EXPECT_EQ(after[9], "showMessage 59");
}
