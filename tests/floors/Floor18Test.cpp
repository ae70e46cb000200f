// Floor 18: the dial lock, the boots' secret and the hint's two clues.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage18.h"

class Floor18Test : public FloorScriptFixture<Kelo::GameEventStage18> {};

TEST_F(Floor18Test, TheLockBringsOutTheStairsOnceAndThenStaysOpen)
{
    const Strings opened = choose([] { Queue::pushGimicCodeBreak(13, false); }, 8);
    // The lock is drawn open before its message says so.
    EXPECT_EQ(opened.front(), "changeObjectFrame 1804 2");
    EXPECT_EQ(opened[1], "showMessage 11");
    EXPECT_NE(std::find(opened.begin(), opened.end(), "putObject 2"), opened.end());
    EXPECT_NE(std::find(opened.begin(), opened.end(), "changeObjectFrame 1804 2"), opened.end()) << "the lock shows open";
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(play([&] { script->launch(4); }), (Strings{"showMessage 14", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "changeObjectFrame 1804 2", "putObject 2", "enterActiveState"}));
}

TEST_F(Floor18Test, TheBootsTellTheirSecret)
{
    EXPECT_EQ(choose([] { Queue::pushAccessibleImage(124, false); }, 9),
              (Strings{"showMessage 100", "sortResponder", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret18"});
}

TEST_F(Floor18Test, TheHintGivesOneOfTwoCluesUntilTheStairsAreOut)
{
    const Strings opening = {"showBBA", "showMessage 16", "showAdFullScreen", "showMessage 17"};
    EXPECT_EQ(hintMessages(20, opening), (std::vector<int>{18, 19}));
    setFlags({1});
    EXPECT_EQ(play([&] { script->launchHint(); }),
              (Strings{"showBBA", "showMessage 20", "showMessage 21", "showMessage 22", "showMessage 23", "showMessage 24",
                       "hideBBA", "enterActiveState"}));
}
