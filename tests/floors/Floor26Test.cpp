// Floor 26: the pot, the lock and its three answers, the reload, and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage26.h"

class Floor26Test : public FloorScriptFixture<Kelo::GameEventStage26> {};

TEST_F(Floor26Test, ReloadShowsTheBrokenPotAndTheStairs)
{
    EXPECT_EQ(play([&] { script->load(); }), (Strings{"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3", "enterActiveState"}));
    setFlags({1, 2});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3", "changeObjectFrame 3 2",
                       "changeObjectPassibility 3 true", "putObject 2", "enterActiveState"}));
}

TEST_F(Floor26Test, ThePotBreaksOnlyToTheHammerAndOnlyOnce)
{
    EXPECT_EQ(play([&] { script->launch(6); }), (Strings{"showMessage 7", "showMessage 8", "enterActiveState"}));
    stage.selectedItem = 3;
    const Strings smash = play([&] { script->launch(6); });
    EXPECT_TRUE(contains(smash, "changeObjectFrame 3 2"));
    EXPECT_TRUE(contains(smash, "changeObjectPassibility 3 true"));
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(play([&] { script->launch(6); }), Strings{"enterActiveState"});
}

TEST_F(Floor26Test, TheLockOpensUntilTheStairsAreOut)
{
    EXPECT_EQ(play([&] { script->launch(7); }), (Strings{"showMessage 6", "showGimicCodeBreak 4", "enterActiveState"}));
    const Strings stairs = choose([&] { Queue::pushGimicCodeBreak(4, false); }, 13);
    EXPECT_EQ(stairs.front(), "wait 0.5");
    EXPECT_TRUE(contains(stairs, "putObject 2"));
    EXPECT_TRUE(contains(stairs, "playBGM bgm_10_1.mp3"));
    EXPECT_TRUE(flagged(2));
    EXPECT_EQ(play([&] { script->launch(7); }), (Strings{"showMessage 19", "enterActiveState"}));
}

TEST_F(Floor26Test, TheLocksOtherAnswersSayTheirPieceAndOneEarnsTheSecret)
{
    const Strings secret = choose([&] { Queue::pushGimicCodeBreak(4, false); }, 14);
    EXPECT_EQ(countOf(secret, "showMessage"), 4);
    EXPECT_EQ(achievements, Strings{"secret26"});
    const Strings joke = choose([&] { Queue::pushGimicCodeBreak(4, false); }, 15);
    EXPECT_EQ(countOf(joke, "showMessage"), 5);
    EXPECT_FALSE(flagged(2));
}

TEST_F(Floor26Test, EachDrawingOpensItsOwnPicture)
{
    for (int event = 1; event <= 4; ++event) {
        EXPECT_EQ(play([&] { script->launch(event); }),
                  (Strings{"showMessage 1", "showAccessibleImage " + std::to_string(93 + event), "enterActiveState"}));
    }
}

TEST_F(Floor26Test, TheHintDrawsOneOfThreeUntilTheStairsAreOut)
{
    const Strings opening = {"showBBA", "showMessage 29", "showAdFullScreen", "showMessage 30"};
    EXPECT_EQ(hintMessages(40, opening), (std::vector<int>{31, 32, 33}));
    setFlags({2});
    const Strings after = play([&] { script->launchHint(); });
    EXPECT_EQ(countOf(after, "showMessage"), 6);
    EXPECT_EQ(after.front(), "showBBA");
    EXPECT_EQ(after[after.size() - 2], "hideBBA");
}

TEST_F(Floor26Test, UnknownIdsAppendNothing)
{
    EXPECT_EQ(play([&] { script->launch(9); }), Strings{"enterActiveState"});
    EXPECT_EQ(play([&] { script->launchItemDetail(49); }), Strings{"enterActiveState"});
    EXPECT_EQ(play([&] { script->launchItemDetail(31); }), (Strings{"showAccessibleImage 68", "enterActiveState"}));
    for (int branch : {8, 17}) {
        stage.calls.clear();
        script->launchBranchEvent(branch);
        EXPECT_TRUE(stage.calls.empty());
    }
}
