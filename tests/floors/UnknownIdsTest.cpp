// Floors 2 to 5: the taps, items and branches a floor does not know give control straight back.

#include "common/FloorScriptFixture.h"

class UnknownIdsTest : public FloorScriptFixture<> {};

TEST_F(UnknownIdsTest, UnknownEventsItemsAndBranchesAppendNothing)
{
    for (int floor : {2, 3, 4, 5}) {
        SCOPED_TRACE(floor);
        enterFloor(floor);
        EXPECT_EQ(tap(40), Strings{"enterActiveState"});
        EXPECT_EQ(play([&] { script->launchItemDetail(99); }), Strings{"enterActiveState"});
        EXPECT_EQ(play([&] { script->launchItemDetail(68); }), (Strings{"showAccessibleImage 124", "enterActiveState"}));
        stage.calls.clear();
        script->launchBranchEvent(40);
        EXPECT_TRUE(stage.calls.empty());
    }
}
