// Floor 21: the key, the chest, the puzzle box, the bottle and the fountain.

#include "floors/FloorLoadFixture.h"

#include "events/stages/GameEventStage21.h"

class Floor21Test : public FloorLoadFixture<Kelo::GameEventStage21> {};

TEST_F(Floor21Test, LoadHandsEachItemOnInTheOrderTheStepsHappen)
{
    const Strings start = {"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3"};
    const std::string idle = "animateObject 85 [1,2] 0.5 0";
    expectLoads(start, {
                           {{}, {idle}},
                           {{1}, {"addItem 32", idle}},
                           {{1, 5}, {"addItem 32", "removeItem 32", "changeObjectFrame 1 2", idle}},
                           {{1, 2, 5}, {"addItem 32", "removeItem 32", "changeObjectFrame 1 2", "addItem 33", idle}},
                           {{1, 2, 4, 5},
                            {"addItem 32", "removeItem 32", "changeObjectFrame 1 2", "addItem 33", "removeItem 33", "addItem 34", idle}},
                           {{1, 2, 3, 4, 5, 6},
                            {"addItem 32", "removeItem 32", "changeObjectFrame 1 2", "addItem 33", "removeItem 33", "addItem 34",
                             "removeItem 34", "addItem 35", "removeItem 35", "putObject 2", "animateObject 85 [9,10] 0.5 0"}},
                       });
}

TEST_F(Floor21Test, TheChestNeedsTheKeyThenGivesThePuzzleBoxOnce)
{
    EXPECT_EQ(play([&] { script->launch(8); }), (Strings{"showMessage 20", "showMessage 21", "enterActiveState"}));
    stage.selectedItem = 32;
    EXPECT_EQ(play([&] { script->launch(8); }),
              (Strings{"showMessage 22", "removeItem 32", "playSoundEffect se_open.mp3", "changeObjectFrame 1 2",
                       "wait 0.5", "showMessage 23", "enterActiveState"}));
    EXPECT_TRUE(flagged(5));
    stage.selectedItem = 0;
    EXPECT_EQ(play([&] { script->launch(8); }),
              (Strings{"showMessage 20", "addItem 33", "showSimpleImage 138", "showMessage 24", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(8); }), (Strings{"showMessage 20", "showMessage 41", "enterActiveState"}));
}

TEST_F(Floor21Test, ThePuzzleBoxOpensFromItsDetailIntoTheEmptyBottle)
{
    EXPECT_EQ(play([&] { script->launchItemDetail(33); }), (Strings{"showGimicButtonOrder 15", "enterActiveState"}));
    const Strings opened = choose([] { Queue::pushGimicButtonOrder(15, false); }, 16);
    EXPECT_EQ(opened, (Strings{"playSoundEffect se_open.mp3", "removeItem 33", "wait 0.5", "showMessage 25",
                               "showMessage 26", "addItem 34", "showSimpleImage 71", "showMessage 51", "sortResponder",
                               "enterActiveState"}));
    EXPECT_TRUE(flagged(4));
}

TEST_F(Floor21Test, TheFountainPlaysBeforeEveryAnswerOfPoolAndLid)
{
    const std::string plays = "runSpecificEffect 5 85";
    struct Case {
        std::vector<int> flags;
        int item;
        int eventId;
        Strings commands;
    };
    const std::vector<Case> cases = {
        {{}, 0, 6, {plays, "showMessage 11"}},
        {{}, 34, 6, {plays, "showMessage 12", "showMessage 13", "wait 1", "showMessage 14", "removeItem 34", "addItem 35", "showSimpleImage 72", "showMessage 40"}},
        {{3}, 34, 6, {plays, "showMessage 15"}},
        {{}, 34, 7, {plays, "showMessage 17"}},
        {{3}, 0, 7, {plays, "showMessage 17"}},
        // Once the fountain has moved, the water bottle only earns the wet lid.
        {{3, 6}, 35, 7, {plays, "showMessage 38"}},
        {{}, 0, 5, {"showMessage 16", plays}},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        stage.selectedItem = c.item;
        Strings expected = c.commands;
        expected.push_back("enterActiveState");
        EXPECT_EQ(play([&] { script->launch(c.eventId); }), expected) << "event " << c.eventId << " item " << c.item;
    }
}

TEST_F(Floor21Test, TheWaterOnTheLidMovesTheFountainAndBringsOutTheStairs)
{
    setFlags({3});
    stage.selectedItem = 35;
    const Strings commands = play([&] { script->launch(7); });
    const Strings head = {"runSpecificEffect 5 85", "showMessage 18", "wait 0.5", "playSoundEffect se_drag.mp3",
                          "removeItem 35", "animateObject 85 [9,10] 0.5 0", "wait 0.5", "showMessage 27", "wait 1",
                          "playSoundEffect se_heavy.mp3", "putObject 2"};
    ASSERT_GE(commands.size(), head.size());
    EXPECT_EQ(Strings(commands.begin(), commands.begin() + static_cast<long>(head.size())), head);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "playBGM bgm_10_1.mp3"), commands.end());
    EXPECT_TRUE(flagged(6));
}

TEST_F(Floor21Test, TheBootsKeepASecretAndUnknownChoicesAppendNothing)
{
    const Strings boots = choose([] { Queue::pushAccessibleImage(124, false); }, 17);
    EXPECT_EQ(boots, (Strings{"showMessage 100", "sortResponder", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret21"});

    stage.calls.clear();
    script->launchBranchEvent(9);
    script->launchBranchEvent(18);
    EXPECT_TRUE(stage.calls.empty());
    EXPECT_TRUE(Queue::branchEventSequence.empty());
}

TEST_F(Floor21Test, TheHintFollowsTheProgress)
{
    const Strings opening = {"showBBA", "showMessage 52", "showAdFullScreen", "showMessage 53"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {54}},
        {{1}, {55}},
        {{1, 5}, {55}},
        {{1, 2, 5}, {56, 57}},
        {{1, 2, 4, 5}, {58}},
        {{1, 2, 3, 4, 5}, {59}},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(20, opening), c.messages);
    }
    setFlags({6});
    EXPECT_EQ(play([&] { script->launchHint(); }),
              (Strings{"showBBA", "showMessage 60", "showMessage 61", "showMessage 62", "showMessage 63",
                       "showMessage 64", "showMessage 65", "hideBBA", "enterActiveState"}));
}
