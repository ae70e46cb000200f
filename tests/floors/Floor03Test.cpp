// Floor 3: the potion and the rock, and what its load restores.

#include "floors/FloorLoadFixture.h"

class Floor3Test : public FloorLoadFixture<> {};

TEST_F(Floor3Test, LoadRestoresThePotionAndTheRock)
{
    expectLoads(3, {
                       {{1}, {"addItem 2", "changeObjectFrame 141 2"}},
                       // The potion was drunk: it comes and goes again, the rock stands aside, the stairs are out.
                       {{1, 2}, {"addItem 2", "changeObjectFrame 141 2", "removeItem 2", "putObject 2", "moveTo 5 7 3"}},
                   });
}

TEST_F(Floor3Test, OnlyThePotionMovesTheRock)
{
    enterFloor(3);
    setFlags({1});
    EXPECT_EQ(tap(1, 68), (Strings{"showMessage 3", "showMessage 4", "showMessage 5", "enterActiveState"}));
    const Strings pushed = tap(1, 2);
    EXPECT_EQ(Strings(pushed.begin(), pushed.begin() + 3), (Strings{"moveTo 7 8 4", "turn 7 2", "showMessage 6"}));
    EXPECT_TRUE(contains(pushed, "changeObjectAddress 5 7 3"));
    EXPECT_TRUE(flagged(2));

    EXPECT_EQ(tap(1, 2), (Strings{"showMessage 3", "showMessage 12", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret3"});
}
