// Floor 16: the key parts, the trades made in the close-ups, reloading after them, and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage16.h"

class Floor16Test : public FloorScriptFixture<Kelo::GameEventStage16> {};

TEST_F(Floor16Test, UnlockingTheShowcasePlaysPartlyInThePictureAndPartlyAfterIt)
{
    // The picture stays open while its branch plays, so only the branch's own commands run now.
    Queue::pushAccessibleImage(48, false);
    script->executeSequence();
    stage.activeResponder = true;
    stage.calls.clear();
    script->launchBranchEvent(12);
    script->launchNextEventOrFinish(); // message 21 is tapped away
    EXPECT_EQ(stage.commands(), (Strings{"showMessage 21", "changeObjectFrame 161 2", "sortResponder"}));
    EXPECT_FALSE(flagged(8));
    // Closing the picture lets the main sequence go on with the rest.
    stage.activeResponder = false;
    stage.calls.clear();
    script->launchNextEventOrFinish();
    finish();
    EXPECT_EQ(stage.commands(), (Strings{"showMessage 22", "showSimpleImage 49", "showMessage 23", "enterActiveState"}));
    EXPECT_TRUE(flagged(8));
}

TEST_F(Floor16Test, EachTradeHandsOverItsItemsOnceThePictureCloses)
{
    struct Case {
        int branch;
        int picture;
        Strings commands;
        int flag;
    };
    const std::vector<Case> cases = {
        {20, 53, {"showMessage 39", "sortResponder", "removeItem 21", "removeItem 22", "addItem 23", "showSimpleImage 55", "showMessage 40", "enterActiveState"}, 5},
        {22, 54, {"showMessage 39", "sortResponder", "removeItem 21", "removeItem 22", "addItem 23", "showSimpleImage 55", "showMessage 40", "enterActiveState"}, 5},
        {18, 52, {"showMessage 45", "sortResponder", "removeItem 20", "removeItem 23", "addItem 24", "showSimpleImage 56", "showMessage 46", "enterActiveState"}, 6},
        {24, 55, {"showMessage 45", "sortResponder", "removeItem 20", "removeItem 23", "addItem 24", "showSimpleImage 56", "showMessage 46", "enterActiveState"}, 6},
        {15, 49, {"showMessage 21", "sortResponder", "showMessage 48", "removeItem 18", "addItem 19", "showSimpleImage 51", "showMessage 49", "enterActiveState"}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        setFlags({});
        EXPECT_EQ(choose([&] { Queue::pushAccessibleImage(c.picture, false); }, c.branch), c.commands);
        EXPECT_TRUE(flagged(c.flag));
    }
}

TEST_F(Floor16Test, ReloadingAfterTheTradesLeavesOnlyWhatTheyGave)
{
    setFlags({1, 2, 3, 5, 6});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "addItem 22", "addItem 21", "addItem 20", "removeItem 21",
                       "removeItem 22", "addItem 23", "removeItem 20", "removeItem 23", "addItem 24", "enterActiveState"}));
    setFlags({4, 7, 8, 9, 11, 13});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "changeObjectFrame 9 2", "changeObjectPassibility 9 true",
                       "changeObjectFrame 1 2", "addItem 18", "removeItem 18", "addItem 19", "changeObjectFrame 161 2",
                       "putObject 2", "enterActiveState"}));
}

TEST_F(Floor16Test, TheBoxOpensThenGivesTheBowThenIsEmpty)
{
    EXPECT_EQ(play([&] { script->launch(3); }),
              (Strings{"playSoundEffect se_open.mp3", "changeObjectFrame 1 2", "wait 0.5", "showMessage 54", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(3); }),
              (Strings{"showMessage 11", "showSimpleImage 54", "addItem 22", "showMessage 12", "showMessage 13", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(3); }), (Strings{"showMessage 11", "showMessage 7", "enterActiveState"}));
    EXPECT_TRUE(flagged(1) && flagged(9));
}

TEST_F(Floor16Test, TheHammerOnlyRocksTheArmourButBreaksThePotOnce)
{
    stage.selectedItem = 3;
    const Strings armour = play([&] { script->launch(7); });
    EXPECT_EQ(armour.back(), "enterActiveState");
    EXPECT_EQ(armour[armour.size() - 2], "showMessage 60");
    EXPECT_FALSE(flagged(2));
    const Strings pod = play([&] { script->launch(8); });
    EXPECT_NE(std::find(pod.begin(), pod.end(), "changeObjectFrame 9 2"), pod.end());
    EXPECT_TRUE(flagged(13));
    EXPECT_EQ(play([&] { script->launch(8); }), Strings{"enterActiveState"});
}

TEST_F(Floor16Test, TheStairsTakeBackEveryItemOfTheFloorButOnlyWhenOneWasFound)
{
    setFlags({7, 11});
    const Strings withItems = play([&] { script->launch(9); });
    EXPECT_EQ(withItems.front(), "showMessage 24");
    EXPECT_EQ(std::count_if(withItems.begin(), withItems.end(), [](const std::string& c) { return c.rfind("removeItem", 0) == 0; }), 7);
    EXPECT_EQ(withItems.back(), "enterNextStage");
    // Leaving abandons the event; the next floor visit starts with an empty queue.
    Kelo::GameEventHandler::clearEventSequence();
    setFlags({11});
    EXPECT_EQ(play([&] { script->launch(9); }), (Strings{"showMessage 24", "showMessage 59", "enterNextStage"}));
}

TEST_F(Floor16Test, TheHintFollowsTheTradesAndNeverFallsSilent)
{
    const Strings opening = {"showBBA", "showMessage 61", "showAdFullScreen", "showMessage 62"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {63, 64, 65, 66, 75}},
        {{1, 2, 4, 10, 3}, {67}},
        {{1, 2, 4, 10, 3, 5}, {73}},
        {{1, 2, 4, 10, 3, 5, 6}, {74}},
        {{1, 2, 4, 10, 3, 5, 6, 7}, {76}},
        {{2, 4, 10, 7}, {66, 76}},
        // Every part found but the key bit still in the panels' drawer.
        {{1, 2, 4, 10}, {77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(60, opening), c.messages);
    }
    EXPECT_TRUE(achievements.empty());
    setFlags({11});
    EXPECT_EQ(play([&] { script->launchHint(); }),
              (Strings{"showBBA", "showMessage 68", "showMessage 69", "showMessage 70", "showMessage 71", "showMessage 72",
                       "hideBBA", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret16"});
}

TEST_F(Floor16Test, UnknownIdsAppendNothing)
{
    EXPECT_EQ(play([&] { script->launch(10); }), Strings{"enterActiveState"});
    EXPECT_EQ(play([&] { script->launchItemDetail(25); }), Strings{"enterActiveState"});
    for (int branch : {9, 31}) {
        stage.calls.clear();
        script->launchBranchEvent(branch);
        EXPECT_TRUE(stage.calls.empty());
    }
}
