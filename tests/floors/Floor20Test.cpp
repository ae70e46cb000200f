// Floor 20: the handle in and out of the lever, the stairs it hides and shows, the pots and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage20.h"

class Floor20Test : public FloorScriptFixture<Kelo::GameEventStage20> {
protected:
    Strings lever(int item)
    {
        stage.selectedItem = item;
        return play([&] { script->launch(1); });
    }

    static bool has(const Strings& commands, const std::string& command)
    {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
};

TEST_F(Floor20Test, PullingTheHandleShowsUnlockedStairsWithTheFanfareOnlyTheFirstTime)
{
    setFlags({5, 7, 8});
    const Strings first = lever(0);
    EXPECT_TRUE(has(first, "putObject 2"));
    EXPECT_TRUE(has(first, "runSpecificEffect 1 7"));
    EXPECT_TRUE(has(first, "showMessage 13"));
    EXPECT_TRUE(flagged(9));
    EXPECT_FALSE(flagged(7));

    const Strings pushedIn = lever(31);
    EXPECT_TRUE(has(pushedIn, "removeObject 2"));
    EXPECT_TRUE(has(pushedIn, "changeObjectFrame 167 2"));
    EXPECT_TRUE(flagged(7));

    const Strings again = lever(0);
    EXPECT_TRUE(has(again, "putObject 2"));
    EXPECT_FALSE(has(again, "runSpecificEffect 1 7"));
    EXPECT_EQ(again[again.size() - 2], "showMessage 16");
    EXPECT_FALSE(flagged(7));
}

TEST_F(Floor20Test, PullingTheHandleBeforeTheUnlockShowsNoStairs)
{
    setFlags({5, 7});
    const Strings pulled = lever(0);
    EXPECT_FALSE(has(pulled, "putObject 2"));
    EXPECT_TRUE(has(pulled, "addItem 31"));
    EXPECT_EQ(lever(0), (Strings{"showMessage 8", "enterActiveState"}));
}

TEST_F(Floor20Test, SolvingTheButtonsWhileTheHandleIsInOnlyUnlocksTheStairs)
{
    const auto buttons = [] { Queue::pushGimicButtonOrder(1, false); };
    for (const std::vector<int>& flags : {std::vector<int>{5, 7}, std::vector<int>{}}) {
        SCOPED_TRACE(testing::PrintToString(flags));
        setFlags(flags);
        EXPECT_EQ(choose(buttons, 15), (Strings{"showMessage 12", "wait 0.5", "showMessage 28", "sortResponder", "enterActiveState"}));
        EXPECT_TRUE(flagged(8));
        EXPECT_FALSE(flagged(9));
    }
    setFlags({5});
    const Strings out = choose(buttons, 15);
    EXPECT_TRUE(has(out, "putObject 2"));
    EXPECT_TRUE(flagged(8) && flagged(9));
}

TEST_F(Floor20Test, LoadShowsTheStairsOnlyWhileTheHandleIsOut)
{
    setFlags({1, 4, 5, 6, 7, 8});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "changeObjectFrame 3 2", "changeObjectPassibility 3 true",
                       "addItem 30", "removeItem 30", "changeObjectFrame 1 2", "removeItem 31", "changeObjectFrame 78 2",
                       "changeObjectFrame 167 2", "enterActiveState"}));
    setFlags({2, 3, 5, 8, 9});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "changeObjectFrame 9 2", "changeObjectPassibility 9 true",
                       "changeObjectFrame 39 2", "changeObjectPassibility 39 true", "addItem 31", "putObject 2",
                       "enterActiveState"}));
}

TEST_F(Floor20Test, ButtonsSolvedBeforeTheHandleIsFoundRaiseNoStairsOnReturn)
{
    setFlags({});
    choose([] { Queue::pushGimicButtonOrder(1, false); }, 15);
    EXPECT_EQ(play([&] { script->load(); }), (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "enterActiveState"}));
    setFlags({4, 5, 6, 8});
    lever(31);
    EXPECT_TRUE(has(lever(0), "runSpecificEffect 1 7"));
    EXPECT_TRUE(flagged(9));
}

TEST_F(Floor20Test, TheKeyOpensTheChestThatHoldsTheHandle)
{
    EXPECT_EQ(play([&] { script->launch(16); }), (Strings{"showMessage 29", "showMessage 30", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(6); }),
              (Strings{"showMessage 1", "addItem 30", "showSimpleImage 67", "showMessage 3", "enterActiveState"}));
    stage.selectedItem = 30;
    const Strings opened = play([&] { script->launch(16); });
    EXPECT_EQ(opened.front(), "showMessage 31");
    EXPECT_TRUE(flagged(4));
    stage.selectedItem = 0;
    EXPECT_EQ(play([&] { script->launch(16); }),
              (Strings{"showMessage 29", "addItem 31", "showSimpleImage 68", "showMessage 33", "showMessage 34", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(16); }), (Strings{"showMessage 29", "showMessage 35", "enterActiveState"}));
}

TEST_F(Floor20Test, TheHammerBreaksTheThreeSoftThingsButNotTheHardPot)
{
    stage.selectedItem = 3;
    const Strings hard = play([&] { script->launch(6); });
    EXPECT_FALSE(has(hard, "changeObjectFrame 6 2"));
    EXPECT_EQ(hard[hard.size() - 2], "showMessage 24");
    for (const auto& [event, object, flag] : {std::tuple{4, 3, 1}, std::tuple{5, 9, 2}, std::tuple{7, 39, 3}}) {
        SCOPED_TRACE(event);
        EXPECT_TRUE(has(play([&, event = event] { script->launch(event); }), "changeObjectFrame " + std::to_string(object) + " 2"));
        EXPECT_TRUE(flagged(flag));
        EXPECT_EQ(play([&, event = event] { script->launch(event); }), Strings{"enterActiveState"});
    }
}

TEST_F(Floor20Test, TheHintFollowsTheHandle)
{
    const Strings opening = {"showBBA", "showMessage 37", "showAdFullScreen", "showMessage 38"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {{{}, {39}}, {{6}, {40}}, {{4, 5, 6}, {41}}, {{4, 5, 6, 7}, {42, 43, 44}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(40, opening), c.messages);
    }
    EXPECT_TRUE(achievements.empty());
    setFlags({5, 8});
    EXPECT_EQ(play([&] { script->launchHint(); }).size(), 11u);
    setFlags({5, 7, 8});
    EXPECT_EQ(play([&] { script->launchHint(); }), (Strings{"showBBA", "showMessage 45", "hideBBA", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret20"});
}
