// Floor 8 against a recording stage: the friend who comes out once, the exit that earns the
// secret and the hint's draw.

#include "floors/HintDraws.h"

class Floor8Test : public FloorScriptFixture<> {
protected:
    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        enterFloor(8);
    }
};

TEST_F(Floor8Test, TheFriendComesOutOnceAndLeavingWithoutHimEarnsTheSecret)
{
    EXPECT_EQ(tap(6), (Strings{"showMessage 14", "enterNextStage"}));
    EXPECT_EQ(achievements, Strings{"secret8"});

    const Strings out = tap(2);
    EXPECT_TRUE(contains(out, "putObject 28"));
    EXPECT_TRUE(contains(out, "jump 28 60"));
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(tap(2), (Strings{"showMessage 2", "enterActiveState"}));
    EXPECT_EQ(tap(6), (Strings{"showMessage 11", "enterNextStage"}));
    EXPECT_EQ(achievements.size(), 1u);
}

TEST_F(Floor8Test, TheHintPicksByTheDrawsParity)
{
    setFlags({1});
    for (unsigned seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        const int draw = engine::Random::next();
        engine::Random::seed(seed);
        const Strings hint = play([&] { script->launchHint(); });
        EXPECT_EQ(hint.at(pickAt), draw % 2 == 1 ? "showMessage 20" : "showMessage 19");
    }
    setFlags({});
    EXPECT_EQ(play([&] { script->launchHint(); }).at(pickAt), "showMessage 18");
}
