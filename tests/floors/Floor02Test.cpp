// Floor 2: the switch and its question, and what its load restores.

#include "floors/FloorLoadFixture.h"

class Floor2Test : public FloorLoadFixture<> {};

TEST_F(Floor2Test, LoadRestoresTheStairsAndTheHint)
{
    expectLoads(2, {
                       {{}, {}},
                       {{1}, {"setHintEnabled true", "wait 0.01", "putObject 2", "changeObjectFrame 205 2"}},
                   });
}

TEST_F(Floor2Test, TheSwitchAsksUntilTheStairsAreOut)
{
    enterFloor(2);
    EXPECT_EQ(tap(1), (Strings{"showMessage 1", "showMessage 2", "showConfirm 1", "enterActiveState"}));

    Kelo::GameEventStageAbstract::pushConfirm(1, false);
    script->executeSequence();
    const Strings seen = play([&] { script->launchBranchEvent(2); });
    EXPECT_TRUE(contains(seen, "putObject 4"));
    EXPECT_TRUE(contains(seen, "setHintEnabled true"));
    EXPECT_TRUE(contains(seen, "removeObject 4"));
    EXPECT_EQ(seen.back(), "enterActiveState");
    EXPECT_TRUE(flagged(1));

    EXPECT_EQ(tap(1), (Strings{"showMessage 27", "showMessage 28", "enterActiveState"}));
    EXPECT_TRUE(achievements.empty());
    play([&] { script->launchHint(); });
    EXPECT_EQ(achievements, Strings{"secret2"});
}
