// Floor 28: the exit with and without the yarn, the chase that clears it, the box, the reload
// and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage28.h"

class Floor28Test : public FloorScriptFixture<Kelo::GameEventStage28> {};

TEST_F(Floor28Test, LeavingWithTheYarnLetsTheCatFindItAndEarnsTheSecret)
{
    setFlags({1, 3, 4, 5, 2, 7});
    const Strings exit = play([&] { script->launch(7); });
    EXPECT_TRUE(contains(exit, "showMessage 36"));
    EXPECT_TRUE(contains(exit, "removeItem 55"));
    EXPECT_TRUE(contains(exit, "changeObjectAddress 121 8 3"));
    EXPECT_TRUE(contains(exit, "removeObject 7"));
    EXPECT_TRUE(contains(exit, "moveTo 120 8 4"));
    EXPECT_EQ(countOf(exit, "jump 120"), 4);
    EXPECT_EQ(exit.back(), "enterNextStage");
    EXPECT_EQ(achievements, Strings{"secret28"});
}

TEST_F(Floor28Test, AfterTheChaseTheExitPlaysNeitherTheItemMessagesNorTheScene)
{
    setFlags({1, 3, 4, 5, 2, 7});
    const Strings chase = choose([&] { Queue::pushAccessibleImage(144, false); }, 19);
    EXPECT_EQ(chase.front(), "removeItem 55");
    EXPECT_EQ(countOf(chase, "changeObjectAddress 120"), 3);
    EXPECT_EQ(countOf(chase, "moveTo 120"), 32);
    EXPECT_TRUE(contains(chase, "removeObject 121"));
    EXPECT_TRUE(contains(chase, "changeObjectPassibility 5 false"));
    EXPECT_FALSE(flagged(2));
    EXPECT_TRUE(flagged(6));

    Kelo::GameEventHandler::clearEventSequence();
    EXPECT_EQ(play([&] { script->launch(7); }), (Strings{"showMessage 22", "showMessage 23", "enterNextStage"}));
    EXPECT_TRUE(achievements.empty());
}

TEST_F(Floor28Test, AnUnopenedCaseOrAnUnusedKeyIsTakenBackAtTheExit)
{
    for (const std::vector<int>& flags : {std::vector<int>{3}, std::vector<int>{3, 4}}) {
        SCOPED_TRACE(testing::PrintToString(flags));
        Kelo::GameEventHandler::clearEventSequence();
        setFlags(flags);
        const Strings exit = play([&] { script->launch(7); });
        EXPECT_TRUE(contains(exit, "removeItem 56"));
        EXPECT_FALSE(contains(exit, "putObject 120"));
    }
}

TEST_F(Floor28Test, TheBoxOpensToItsKeyThenGivesTheYarnAgainAfterTheChase)
{
    EXPECT_EQ(play([&] { script->launch(3); }), (Strings{"showMessage 12", "showMessage 13", "enterActiveState"}));
    stage.selectedItem = 54;
    setFlags({3, 4});
    const Strings opened = play([&] { script->launch(3); });
    EXPECT_TRUE(contains(opened, "changeObjectFrame 17 2"));
    EXPECT_TRUE(flagged(5));
    stage.selectedItem = 0;
    EXPECT_TRUE(contains(play([&] { script->launch(3); }), "addItem 55"));
    EXPECT_EQ(play([&] { script->launch(3); }), (Strings{"showMessage 12", "showMessage 24", "showMessage 25", "enterActiveState"}));
    setFlags({3, 4, 5, 6});
    EXPECT_TRUE(contains(play([&] { script->launch(3); }), "addItem 55"));
}

TEST_F(Floor28Test, ReloadPutsTheTableAndBoxInFrontFirst)
{
    setFlags({1, 3, 4, 5, 2, 7});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"changeObjectZOrder 5 600", "changeObjectZOrder 17 600", "addGoldTo 200", "addItem 68", "addItem 31",
                       "addItem 3", "changeObjectFrame 118 2", "addItem 56", "removeItem 56", "addItem 54", "removeItem 54",
                       "changeObjectFrame 17 2", "addItem 55", "putObject 2", "enterActiveState"}));
}

TEST_F(Floor28Test, TheCaseOpensFromTheItemStrip)
{
    EXPECT_EQ(play([&] { script->launchItemDetail(56); }), (Strings{"showGimicCodeBreak 23", "enterActiveState"}));
    const Strings opened = choose([&] { Queue::pushGimicCodeBreak(23, false); }, 13);
    EXPECT_TRUE(contains(opened, "addItem 54"));
    EXPECT_TRUE(flagged(4));
}

TEST_F(Floor28Test, TheHintFollowsTheProgress)
{
    const Strings opening = {"showBBA", "showMessage 41", "showAdFullScreen", "showMessage 42"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {46}},
        {{1}, {43}},
        {{1, 3}, {44, 45}},
        {{1, 3, 4}, {47}},
        {{1, 3, 4, 5, 2}, {48}},
        {{1, 3, 4, 5, 6}, {49}},
        {{3, 6}, {49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(40, opening), c.messages);
    }
    setFlags({7});
    EXPECT_EQ(countOf(play([&] { script->launchHint(); }), "showMessage"), 5);
}
