// Floor 4: the hammer, the four pots, the switch under the last one.

#include "floors/FloorLoadFixture.h"

#include <algorithm>
#include <array>

namespace {

constexpr int hammer = 3;
const std::array<int, 4> podEvents = {1, 2, 3, 4};

} // namespace

class Floor4Test : public FloorLoadFixture<> {
protected:
    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        enterFloor(4);
        setFlags({1, 2}); // the box is open and the hammer taken
    }
};

TEST_F(Floor4Test, LoadRestoresTheBoxThePotsAndTheStairs)
{
    expectLoads(4, {
                       {{1}, {"changeObjectFrame 1 2"}},
                       {{1, 2, 4, 6}, {"changeObjectFrame 1 2", "addItem 3", "changeObjectFrame 9 2", "changeObjectPassibility 9 true", "changeObjectFrame 8 2", "changeObjectPassibility 8 true"}},
                       {{1, 2, 3, 4, 5, 6, 7},
                        {"changeObjectFrame 1 2", "addItem 3", "changeObjectFrame 3 2", "changeObjectPassibility 3 true",
                         "changeObjectFrame 9 2", "changeObjectPassibility 9 true", "changeObjectFrame 10 2",
                         "changeObjectPassibility 10 true", "changeObjectFrame 8 2", "changeObjectPassibility 8 true", "putObject 2"}},
                   });
}

TEST_F(Floor4Test, TheSecretComesExactlyWithTheFourthPotInAnyOrder)
{
    std::array<int, 4> order = podEvents;
    do {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]) +
                     std::to_string(order[3]));
        setFlags({1, 2});
        achievements.clear();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Strings seen = tap(order[i], hammer);
            EXPECT_TRUE(contains(seen, "playSoundEffect se_damage.mp3"));
            EXPECT_EQ(achievements.size(), i == 3 ? 1u : 0u) << "after pot " << i + 1;
        }
        EXPECT_EQ(achievements, Strings{"secret4"});
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Floor4Test, SmashedPotsSayNothingAndTheSwitchPotAsksEveryTime)
{
    setFlags({1, 2, 3, 4, 5, 6});
    for (int event : {1, 2, 3}) {
        EXPECT_EQ(tap(event, hammer), Strings{"enterActiveState"}) << "pot of event " << event;
    }
    const Strings question = {"showMessage 7", "showConfirm 1", "enterActiveState"};
    EXPECT_EQ(tap(4), question);
    EXPECT_EQ(tap(4, hammer), question) << "the hammer makes no difference once it is broken";
    EXPECT_TRUE(achievements.empty()) << "only smashing submits the secret";

    setFlags({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(tap(4), (Strings{"showMessage 14", "enterActiveState"}));
}

TEST_F(Floor4Test, WithoutTheHammerThePotsOnlyDescribeThemselves)
{
    for (int item : {0, 68, -1}) {
        EXPECT_EQ(tap(2, item), (Strings{"showMessage 5", "showMessage 6", "enterActiveState"})) << "item " << item;
    }
    EXPECT_FALSE(flagged(4));
}

TEST_F(Floor4Test, PressingTheSwitchOpensTheStairs)
{
    setFlags({1, 2, 3, 4, 5, 6});
    Kelo::GameEventStageAbstract::pushConfirm(1, false);
    script->executeSequence();
    const Strings seen = play([&] { script->launchBranchEvent(7); });
    EXPECT_TRUE(contains(seen, "putObject 2"));
    EXPECT_TRUE(flagged(7));

    Kelo::GameEventHandler::clearEventSequence();
    EXPECT_EQ(play([&] { script->launchBranchEvent(8); }), (Strings{"showMessage 11", "sortResponder", "enterActiveState"}));
}
