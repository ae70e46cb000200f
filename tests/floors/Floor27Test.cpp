// Floor 27: the stranger's rows in their order, the shuttle and the handle it brings back, the
// exit that pushes the hero back, the reload of the item chain, and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage27.h"

class Floor27Test : public FloorScriptFixture<Kelo::GameEventStage27> {};

TEST_F(Floor27Test, TheStrangerAnswersByTheFirstRowThatFits)
{
    struct Case {
        std::vector<int> flags;
        int item;
        std::string last; // the last command before the event ends
    };
    const std::vector<Case> cases = {
        {{}, 3, "showMessage 17"},
        {{4}, 3, "showMessage 17"}, // the hammer always tries, even after the shuttle
        {{4}, 53, "showMessage 43"},
        {{4}, 31, "showMessage 43"},
        {{4}, 0, "showMessage 43"},
        {{6}, 0, "showMessage 64"},
        {{}, 0, "showMessage 14"},
        {{}, 52, "showMessage 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags) + " item " + std::to_string(c.item));
        setFlags(c.flags);
        stage.selectedItem = c.item;
        const Strings commands = play([&] { script->launch(6); });
        ASSERT_GE(commands.size(), 2u);
        EXPECT_EQ(commands[commands.size() - 2], c.last);
    }
    EXPECT_TRUE(achievements.empty());
}

TEST_F(Floor27Test, GivingTheHandleAwayEarnsTheSecretAndBarsTheExit)
{
    setFlags({1, 2, 8});
    stage.selectedItem = 31;
    const Strings given = play([&] { script->launch(6); });
    EXPECT_TRUE(contains(given, "removeItem 31"));
    EXPECT_TRUE(flagged(6));
    EXPECT_EQ(achievements, Strings{"secret27"});

    stage.selectedItem = 0;
    EXPECT_EQ(play([&] { script->launch(9); }),
              (Strings{"wait 0.5", "moveBy 7 0 1", "wait 0.5", "showMessage 56", "showMessage 57", "showMessage 58",
                       "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(9); }).back(), "enterActiveState");
}

TEST_F(Floor27Test, TheShuttleReturnsTheHandleOnlyWhenItWasGiven)
{
    stage.selectedItem = 53;
    setFlags({1, 2, 3});
    const Strings kept = play([&] { script->launch(6); });
    EXPECT_EQ(countOf(kept, "moveTo 7 6 4"), 8);
    EXPECT_EQ(countOf(kept, "moveTo 7 4 7"), 8);
    EXPECT_TRUE(contains(kept, "changeObjectFrame 179 2"));
    EXPECT_FALSE(contains(kept, "addItem 31"));
    EXPECT_TRUE(flagged(4));
    EXPECT_FALSE(flagged(7));

    setFlags({1, 2, 3, 6});
    const Strings returned = play([&] { script->launch(6); });
    EXPECT_TRUE(contains(returned, "addItem 31"));
    EXPECT_TRUE(flagged(4) && flagged(7));
    // The handle back in hand, the exit lets the hero go.
    EXPECT_EQ(play([&] { script->launch(9); }).back(), "enterNextStage");
}

TEST_F(Floor27Test, TheExitTakesBackTheFloorsItemsOnlyWhenOneWasFound)
{
    setFlags({1, 8});
    const Strings withItems = play([&] { script->launch(9); });
    EXPECT_EQ(countOf(withItems, "removeItem"), 5);
    EXPECT_EQ(withItems.back(), "enterNextStage");
    Kelo::GameEventHandler::clearEventSequence();
    setFlags({8});
    EXPECT_EQ(play([&] { script->launch(9); }),
              (Strings{"showMessage 34", "showMessage 35", "showMessage 59", "showMessage 60", "showMessage 61",
                       "showMessage 62", "enterNextStage"}));
}

TEST_F(Floor27Test, ReloadReplaysTheItemChain)
{
    setFlags({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3", "addItem 49", "addItem 52", "removeItem 52",
                       "addItem 53", "removeItem 53", "addItem 50", "changeObjectFrame 179 2", "removeItem 50",
                       "removeItem 49", "addItem 51", "removeItem 31", "addItem 31", "putObject 2", "enterActiveState"}));
    setFlags({6});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3", "removeItem 31", "enterActiveState"}));
}

TEST_F(Floor27Test, ThePartsOfTheBenchOpenTheirCloseUpsAfterItCloses)
{
    const std::vector<std::pair<int, int>> parts = {{25, 105}, {26, 140}, {27, 141}, {28, 142}};
    for (const auto& [branch, picture] : parts) {
        SCOPED_TRACE(branch);
        const Strings commands = choose([&] { Queue::pushAccessibleImage(103, false); }, branch);
        EXPECT_EQ(commands.front(), "wait 0.1");
        EXPECT_TRUE(contains(commands, "showAccessibleImage " + std::to_string(picture)));
    }
}

TEST_F(Floor27Test, TheHintFollowsTheItemChain)
{
    const Strings opening = {"showBBA", "showMessage 65", "showAdFullScreen", "showMessage 66"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {67, 68}},
        {{1}, {68}},
        {{1, 2}, {69}},
        {{2}, {67, 69}},
        {{1, 2, 3}, {70}},
        {{1, 2, 3, 4}, {78}},
        {{1, 2, 3, 4, 5}, {71, 72, 73}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(40, opening), c.messages);
    }
    setFlags({8});
    const Strings after = play([&] { script->launchHint(); });
    EXPECT_EQ(after, (Strings{"showBBA", "showMessage 74", "showMessage 75", "showMessage 76", "showMessage 77", "hideBBA",
                              "enterActiveState"}));
}

TEST_F(Floor27Test, OnlyBranchesTenToTwentyEightAppend)
{
    for (int branch : {9, 29}) {
        stage.calls.clear();
        script->launchBranchEvent(branch);
        EXPECT_TRUE(stage.calls.empty());
    }
    EXPECT_EQ(play([&] { script->launch(10); }), Strings{"enterActiveState"});
}
