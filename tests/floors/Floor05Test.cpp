// Floor 5: the three cards, the sign buttons, the exit with or without cards, and the hints.

#include "floors/FloorLoadFixture.h"

#include "engine/Random.h"

#include <set>

class Floor5Test : public FloorLoadFixture<> {
protected:
    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        enterFloor(5);
    }

    // Every message the hint can say in the present flag state, over enough draws.
    std::set<std::string> hintMessages()
    {
        std::set<std::string> said;
        for (int draw = 0; draw < 60; ++draw) {
            for (const auto& command : play([&] { script->launchHint(); })) {
                if (command.rfind("showMessage", 0) == 0) {
                    said.insert(command);
                }
            }
        }
        return said;
    }
};

TEST_F(Floor5Test, LoadRestoresTheCardsThePotsAndTheStairs)
{
    expectLoads(5, {
                       {{}, {"addItem 3"}},
                       {{5, 3}, {"addItem 3", "changeObjectFrame 9 2", "changeObjectPassibility 9 true", "addItem 6"}},
                       {{1, 2, 3, 4, 6, 7},
                        {"addItem 3", "changeObjectFrame 3 2", "changeObjectPassibility 3 true", "changeObjectFrame 10 2",
                         "changeObjectPassibility 10 true", "addItem 4", "changeObjectFrame 142 2", "addItem 5", "addItem 6",
                         "putObject 2"}},
                   });
}

TEST_F(Floor5Test, LeavingWithoutEverTakingACardEarnsTheSecret)
{
    setFlags({4, 5, 6, 7}); // every pot smashed and the stairs out, no card taken
    const Strings seen = tap(9);
    EXPECT_EQ(seen, (Strings{"showMessage 12", "showMessage 17", "enterNextStage"}));
    EXPECT_EQ(achievements, Strings{"secret5"});
}

TEST_F(Floor5Test, LeavingWithAnyCardGivesAllThreeBack)
{
    for (int card : {1, 2, 3}) {
        SCOPED_TRACE(card);
        setFlags({card, 7});
        const Strings seen = tap(9);
        EXPECT_EQ(seen, (Strings{"showMessage 12", "showMessage 13", "showMessage 14", "showMessage 15", "removeItem 4",
                                 "removeItem 5", "removeItem 6", "showMessage 16", "enterNextStage"}));
    }
    EXPECT_TRUE(achievements.empty());
}

TEST_F(Floor5Test, TheCentrePotHoldsTheSquareCardOnceBroken)
{
    EXPECT_TRUE(contains(tap(7, 3), "changeObjectFrame 9 2"));
    EXPECT_TRUE(flagged(5));
    const Strings card = tap(7);
    EXPECT_EQ(card, (Strings{"showMessage 6", "showSimpleImage 6", "addItem 6", "showMessage 21", "enterActiveState"}));
    EXPECT_TRUE(flagged(3));
    EXPECT_EQ(tap(7, 3), Strings{"enterActiveState"}) << "nothing more inside";
    EXPECT_EQ(tap(6), (Strings{"showMessage 8", "showMessage 9", "enterActiveState"})) << "the left pot still whole";
}

TEST_F(Floor5Test, TheHintNamesWhatIsLeftToDo)
{
    struct Case {
        std::vector<int> flags;
        std::set<std::string> said; // besides the greeting (29) and the line after the ad (30)
    };
    const auto messages = [](std::initializer_list<int> ids) {
        std::set<std::string> said = {"showMessage 29", "showMessage 30"};
        for (int id : ids) {
            said.insert("showMessage " + std::to_string(id));
        }
        return said;
    };
    const std::vector<Case> cases = {
        {{}, messages({31, 32, 33})},
        {{5}, messages({32, 33, 34})},
        {{1, 2, 5}, messages({34})},
        {{1, 2, 3, 4, 5, 6}, messages({35, 36, 37})},
        {{1, 2, 3, 5}, messages({35, 36, 37})},
        {{7}, {"showMessage 38", "showMessage 39"}},
    };
    engine::Random::seed(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.size());
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(), c.said);
    }
}

TEST_F(Floor5Test, TheHintWithTheStairsOutShowsNoAd)
{
    setFlags({7});
    EXPECT_EQ(play([&] { script->launchHint(); }),
              (Strings{"showBBA", "showMessage 38", "showMessage 39", "hideBBA", "enterActiveState"}));
}
