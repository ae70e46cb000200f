// Floor 10 against a recording stage: the jar that will not break, the chest, the exit and the
// lock with its two buttons.

#include "common/FloorScriptFixture.h"

class Floor10Test : public FloorScriptFixture<> {
protected:
    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        enterFloor(10);
    }
};

TEST_F(Floor10Test, TheHammerOnlyRingsOnTheHardJar)
{
    EXPECT_EQ(tap(8, 3), (Strings{"showMessage 5", "wait 0.5", "jump 7 40", "wait 0.2", "playSoundEffect se_button.mp3",
                                  "wait 0.5", "showMessage 47", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret10"});
    EXPECT_FALSE(flagged(5));
    EXPECT_TRUE(contains(tap(8), "addItem 14"));
    EXPECT_TRUE(flagged(5));
    EXPECT_EQ(tap(8), (Strings{"showMessage 1", "showMessage 2", "enterActiveState"}));
}

TEST_F(Floor10Test, TheChestOpensWithTheKeyThenGivesTheNote)
{
    setFlags({5});
    EXPECT_EQ(tap(9), (Strings{"showMessage 9", "showMessage 10", "enterActiveState"}));
    EXPECT_TRUE(contains(tap(9, 14), "removeItem 14"));
    EXPECT_TRUE(flagged(6));
    EXPECT_EQ(tap(9), (Strings{"showMessage 9", "showMessage 38", "addItem 15", "showSimpleImage 23", "showMessage 45",
                               "enterActiveState"}));
    EXPECT_EQ(tap(9, 14), (Strings{"showMessage 9", "showMessage 37", "enterActiveState"}));
}

TEST_F(Floor10Test, TheStairsSayGoodbyeToWhatIsStillCarried)
{
    struct Case {
        const char* name;
        std::vector<int> flags;
        Strings commands;
    };
    const std::vector<Case> cases = {
        {"key never used, note never taken", {5, 9}, {"showMessage 41", "showMessage 20", "showMessage 42", "removeItem 14", "showMessage 23", "showMessage 43", "enterNextStage"}},
        {"note taken", {5, 6, 7, 9}, {"showMessage 20", "showMessage 21", "showMessage 22", "removeItem 15", "showMessage 23", "showMessage 24", "enterNextStage"}},
        {"nothing taken", {9}, {"showMessage 41", "showMessage 20", "enterNextStage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setFlags(c.flags);
        EXPECT_EQ(tap(11), c.commands);
    }
}

TEST_F(Floor10Test, TheLockThenTheTwoButtons)
{
    EXPECT_EQ(tap(10, 3), (Strings{"showMessage 25", "showGimicCodeBreak 4", "enterActiveState"}));
    EXPECT_EQ(tap(10), (Strings{"showMessage 13", "showGimicCodeBreak 4", "enterActiveState"}));
    play([&] { script->launchBranchEvent(17); });
    EXPECT_TRUE(flagged(8));
    EXPECT_EQ(tap(10), (Strings{"showMessage 15", "showMessage 16", "showMessage 17", "showConfirm 1", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launchBranchEvent(19); }).front(), "retryCurrentStage");
    play([&] { script->launchBranchEvent(18); });
    EXPECT_TRUE(flagged(9));
    EXPECT_EQ(tap(10), (Strings{"showMessage 40", "enterActiveState"}));
}

TEST_F(Floor10Test, LoadRestoresEveryStep)
{
    setFlags({1, 3, 5, 6, 7, 9});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "changeObjectFrame 3 2", "changeObjectPassibility 3 true",
                       "changeObjectFrame 10 2", "changeObjectPassibility 10 true", "addItem 14", "removeItem 14",
                       "changeObjectFrame 1 2", "addItem 15", "putObject 2", "enterActiveState"}));
}
