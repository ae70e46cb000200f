// Floor 29: the chests open before the mechanism turns, the chests in every order, the stairs on the completing move only, the gem chest,
// the exit without the gem, the mechanism, the reload and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage29.h"

class Floor29Test : public FloorScriptFixture<Kelo::GameEventStage29> {
protected:
    // Taps the chest of `event` and tells whether the stairs came out on that move.
    bool tapChest(int event)
    {
        Kelo::GameEventHandler::clearEventSequence();
        return contains(play([&] { script->launch(event); }), "putObject 2");
    }
};

TEST_F(Floor29Test, TheChestsOpenAndCloseBeforeTheMechanismHasTurned)
{
    // Finding the three by trial is part of the floor: a fresh floor's chests answer at once.
    for (int event = 6; event <= 10; ++event) {
        SCOPED_TRACE(event);
        setFlags({});
        EXPECT_TRUE(contains(play([&] { script->launch(event); }), "showMessage 14"));
        EXPECT_TRUE(flagged(event - 2));
        EXPECT_TRUE(contains(play([&] { script->launch(event); }), "showMessage 15"));
        EXPECT_FALSE(flagged(event - 2));
    }
    setFlags({});
    EXPECT_FALSE(tapChest(7));
    EXPECT_FALSE(tapChest(9));
    EXPECT_TRUE(tapChest(11));
}

TEST_F(Floor29Test, OpeningTheRightThreeInAnyOrderBringsOutTheStairsOnTheLastMove)
{
    std::vector<int> order = {7, 9, 11};
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        setFlags({1});
        EXPECT_FALSE(tapChest(order[0]));
        EXPECT_FALSE(tapChest(order[1]));
        EXPECT_TRUE(tapChest(order[2]));
        EXPECT_TRUE(flagged(11));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Floor29Test, ClosingAWrongChestIsTheMoveThatCompletesThePattern)
{
    for (int wrong : {6, 8, 10}) {
        SCOPED_TRACE(wrong);
        setFlags({1});
        EXPECT_FALSE(tapChest(wrong));
        EXPECT_FALSE(tapChest(7));
        EXPECT_FALSE(tapChest(9));
        EXPECT_FALSE(tapChest(11));
        EXPECT_TRUE(tapChest(wrong));
    }
    // Two wrong chests open: closing the first is not enough.
    setFlags({1, 4, 5, 6, 7, 9});
    EXPECT_FALSE(tapChest(6));
    EXPECT_TRUE(tapChest(8));
    // Closing a right chest never brings the stairs out.
    setFlags({1, 5, 7, 9, 4});
    EXPECT_FALSE(tapChest(7));
}

TEST_F(Floor29Test, CheckChestLooksOnlyAtTheSixChests)
{
    struct Case {
        int flags;
        bool stairs;
    };
    const std::vector<Case> cases = {{0x2A0, true}, {0x2A0 | 0x0E, true}, {0x2A0 | 0x400, true}, {0x2B0, false}, {0x0A0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Kelo::GameEventHandler::clearEventSequence();
        script->checkChest(c.flags);
        EXPECT_EQ(!Queue::eventSequence.empty(), c.stairs);
    }
}

TEST_F(Floor29Test, AfterTheStairsTheChestsStayAndOnlyTheGemChestGivesItsGem)
{
    setFlags({1, 5, 7, 9, 11});
    for (int event = 6; event <= 10; ++event) {
        EXPECT_EQ(play([&] { script->launch(event); }), (Strings{"showMessage 40", "enterActiveState"}));
    }
    const Strings gem = play([&] { script->launch(11); });
    EXPECT_TRUE(contains(gem, "addItem 59"));
    EXPECT_TRUE(flagged(10) && flagged(9));
    EXPECT_EQ(play([&] { script->launch(11); }), (Strings{"showMessage 40", "enterActiveState"}));
}

TEST_F(Floor29Test, TheOpenGemChestGivesItsGemBeforeItCanBeClosed)
{
    setFlags({1, 9});
    EXPECT_TRUE(contains(play([&] { script->launch(11); }), "addItem 59"));
    EXPECT_TRUE(flagged(9));
    EXPECT_TRUE(contains(play([&] { script->launch(11); }), "changeObjectFrame 126 1"));
    EXPECT_FALSE(flagged(9));
}

TEST_F(Floor29Test, TheExitWithoutTheGemEarnsTheSecretEveryTimeAndStays)
{
    setFlags({5, 7, 9, 11});
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(play([&] { script->launch(12); }), (Strings{"wait 0.5", "showMessage 42", "showMessage 43", "enterActiveState"}));
    }
    EXPECT_EQ(achievements, (Strings{"secret29", "secret29"}));
    setFlags({2, 5, 7, 9, 10, 11});
    const Strings exit = play([&] { script->launch(12); });
    EXPECT_TRUE(contains(exit, "removeItem 57"));
    EXPECT_EQ(exit.back(), "enterNextStage");
}

TEST_F(Floor29Test, TheMechanismOpensToTheCrankAndHandsTheGearBack)
{
    EXPECT_EQ(countOf(play([&] { script->launch(2); }), "changeObjectFrame"), 4);
    stage.selectedItem = 57;
    const Strings gear = play([&] { script->launch(2); });
    EXPECT_EQ(gear.back(), "enterActiveState");
    EXPECT_EQ(gear[gear.size() - 2], "addItem 57");
    stage.selectedItem = 58;
    // The crank holds the wall up for good; the mural behind it is looked at with a tap.
    const Strings crank = play([&] { script->launch(2); });
    EXPECT_TRUE(contains(crank, "changeObjectFrame 122 3"));
    EXPECT_EQ(crank[crank.size() - 2], "showMessage 9");
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(play([&] { script->launch(2); }), (Strings{"showMessage 41", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(1); }), (Strings{"showMessage 1", "showAccessibleImage 112", "enterActiveState"}));
}

TEST_F(Floor29Test, ReloadRedrawsTheOpenChestsInTheirOrder)
{
    setFlags({1, 2, 3, 4, 7, 9, 10, 11});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3", "addItem 57", "removeItem 57", "addItem 58",
                       "removeItem 58", "changeObjectFrame 122 3", "changeObjectFrame 127 2", "changeObjectFrame 1 2",
                       "changeObjectFrame 124 2", "changeObjectFrame 126 2", "addItem 59", "putObject 2", "enterActiveState"}));
}

TEST_F(Floor29Test, TheHintFollowsTheMechanism)
{
    const Strings opening = {"showBBA", "showMessage 44", "showAdFullScreen", "showMessage 45"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {{{}, {46}}, {{2}, {47}}, {{2, 3}, {48, 49}}, {{1, 2, 3}, {50, 51}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(40, opening), c.messages);
    }
    setFlags({11});
    EXPECT_EQ(play([&] { script->launchHint(); }),
              (Strings{"showBBA", "showMessage 52", "showMessage 53", "showMessage 54", "hideBBA", "enterActiveState"}));
}
