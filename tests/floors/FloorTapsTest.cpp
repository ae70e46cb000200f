// Floors 2 and 3: the switch and its question, the potion and the rock, and the taps that
// give control straight back.

#include "common/FloorScriptFixture.h"

class FloorTapsTest : public FloorScriptFixture<> {};

TEST_F(FloorTapsTest, TheSwitchAsksUntilTheStairsAreOut)
{
    enterFloor(2);
    EXPECT_EQ(tap(1), (Strings{"showMessage 1", "showMessage 2", "showConfirm 1", "enterActiveState"}));

    // Branch 2 answers the confirm question, so the question is queued and started by hand to be
    // the running command when the answer arrives.
    Kelo::GameEventStageAbstract::pushConfirm(1, false);
    script->executeSequence();
    const Strings seen = play([&] { script->launchBranchEvent(2); });
    EXPECT_TRUE(contains(seen, "putObject 4"));
    EXPECT_TRUE(contains(seen, "setHintEnabled true"));
    EXPECT_TRUE(contains(seen, "removeObject 4"));
    EXPECT_EQ(seen.back(), "enterActiveState");
    EXPECT_TRUE(flagged(1));

    // Flag 1 is now set, so the same tap gives two other messages and no longer asks.
    EXPECT_EQ(tap(1), (Strings{"showMessage 27", "showMessage 28", "enterActiveState"}));
    EXPECT_TRUE(achievements.empty());
    // The achievement comes from asking for the hint after the stairs are out. The switch itself
    // earned nothing, as the empty list just before shows.
    play([&] { script->launchHint(); });
    EXPECT_EQ(achievements, Strings{"secret2"});
}

TEST_F(FloorTapsTest, OnlyThePotionMovesTheRock)
{
    enterFloor(3);
    setFlags({1});
    EXPECT_EQ(tap(1, 68), (Strings{"showMessage 3", "showMessage 4", "showMessage 5", "enterActiveState"}));
    const Strings pushed = tap(1, 2);
    // Fixes the order of the first three commands and needs at least that many. The rest is
    // checked by presence.
    EXPECT_EQ(Strings(pushed.begin(), pushed.begin() + 3), (Strings{"moveTo 7 8 4", "turn 7 2", "showMessage 6"}));
    EXPECT_TRUE(contains(pushed, "changeObjectAddress 5 7 3"));
    EXPECT_TRUE(flagged(2));

    // With flag 2 set, item 2 no longer pushes anything: message 3 is followed by 12 instead of 4
    // and 5.
    EXPECT_EQ(tap(1, 2), (Strings{"showMessage 3", "showMessage 12", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret3"});
}

TEST_F(FloorTapsTest, UnknownEventsItemsAndBranchesAppendNothing)
{
    for (int floor : {2, 3, 4, 5}) {
        SCOPED_TRACE(floor);
        enterFloor(floor);
        EXPECT_EQ(tap(40), Strings{"enterActiveState"});
        EXPECT_EQ(play([&] { script->launchItemDetail(99); }), Strings{"enterActiveState"});
        // Item 68 is known on all four floors, so the empty answer for item 99 is not just a
        // handler that never replies.
        EXPECT_EQ(play([&] { script->launchItemDetail(68); }), (Strings{"showAccessibleImage 124", "enterActiveState"}));
        // Cleared by hand because play() is not used here. An unknown branch must record nothing
        // at all, not even the return of control that an unknown tap gives.
        stage.calls.clear();
        script->launchBranchEvent(40);
        EXPECT_TRUE(stage.calls.empty());
    }
}
