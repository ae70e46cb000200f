// Floor 6 against a recording stage: what its load restores, the portrait and the date lock,
// the exit that earns the secret and the hint's draws.

#include "floors/HintDraws.h"

class Floor6Test : public FloorScriptFixture<> {
protected:
    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        enterFloor(6);
    }
};

TEST_F(Floor6Test, LoadRestoresTheMoneyTheCalendarTheChestAndTheStairs)
{
    setFlags({1, 2, 3, 4});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 0", "addItem 68", "addItem 3", "changeObjectFrame 1 2", "addItem 9",
                       "changeObjectFrame 143 2", "addGoldTo 1000", "putObject 2", "enterActiveState"}));
    setFlags({});
    EXPECT_EQ(play([&] { script->load(); }), (Strings{"addGoldTo 0", "addItem 68", "addItem 3", "enterActiveState"}));
}

TEST_F(Floor6Test, ThePortraitHidesTheMoneyThenOpensTheDateLock)
{
    EXPECT_EQ(tap(3), (Strings{"showMessage 3", "showAccessibleImage 8", "enterActiveState"}));
    const Strings money = play([&] { script->launchBranchEvent(12); });
    EXPECT_TRUE(contains(money, "changeObjectFrame 143 2"));
    EXPECT_TRUE(contains(money, "addGoldTo 1000"));
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(tap(3), (Strings{"showMessage 9", "showGimicInteractiveButton 2", "enterActiveState"}));
    play([&] { script->launchBranchEvent(13); });
    EXPECT_TRUE(flagged(2));
    EXPECT_EQ(tap(3), (Strings{"showMessage 28", "enterActiveState"}));
}

TEST_F(Floor6Test, LeavingWithoutTheCalendarEarnsTheSecret)
{
    setFlags({1, 2});
    EXPECT_EQ(tap(7), (Strings{"showMessage 17", "showMessage 22", "enterNextStage"}));
    EXPECT_EQ(achievements, Strings{"secret6"});

    achievements.clear();
    setFlags({1, 2, 3});
    EXPECT_EQ(tap(7), (Strings{"showMessage 17", "showMessage 18", "showMessage 19", "showMessage 20", "removeItem 9",
                               "showMessage 21", "enterNextStage"}));
    EXPECT_TRUE(achievements.empty());
}

TEST_F(Floor6Test, TheHintDrawsFromWhatIsStillOpen)
{
    struct Case {
        std::vector<int> flags;
        std::set<int> choices;
    };
    const std::vector<Case> cases = {
        {{}, {34, 35, 36, 37, 38, 39}},
        {{3}, {34, 35}},
        {{1}, {40, 36, 37, 38, 39}},
        {{1, 3}, {40}},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        EXPECT_EQ(hintChoices([&] { return play([&] { script->launchHint(); }); }, pickAt), c.choices);
    }
    setFlags({1, 2, 3});
    EXPECT_EQ(play([&] { script->launchHint(); }),
              (Strings{"showBBA", "showMessage 32", "showAdFullScreen", "showMessage 33", "showMessage 41", "showMessage 42",
                       "showMessage 43", "showMessage 44", "hideBBA", "enterActiveState"}));
}
