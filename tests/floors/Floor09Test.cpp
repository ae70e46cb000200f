// Floor 9 against a recording stage: the crates, the pots, the exit that earns the secret and
// the hint.

#include "common/FloorScriptFixture.h"

#include "engine/Random.h"

#include <set>

class Floor9Test : public FloorScriptFixture<> {
protected:
    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        enterFloor(9);
    }
};

TEST_F(Floor9Test, CratesArePushedOnceAndTheFourthScrapesBeforeTheHeroSteps)
{
    EXPECT_EQ(tap(2), (Strings{"wait 0.1", "moveTo 7 2 5", "playSoundEffect se_drag.mp3", "moveBy 30 0 -1", "moveBy 7 0 -1",
                               "enterActiveState"}));
    EXPECT_TRUE(flagged(2));
    EXPECT_EQ(tap(2), Strings{"enterActiveState"});
    EXPECT_EQ(tap(4), (Strings{"wait 0.1", "playSoundEffect se_drag.mp3", "moveTo 7 4 5", "moveBy 32 0 -1", "moveBy 7 0 -1",
                               "enterActiveState"}));
}

TEST_F(Floor9Test, LoadPutsPushedCratesAndSmashedPotsBack)
{
    setFlags({1, 6, 9, 10});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "moveBy 29 0 -1", "moveBy 34 0 -1", "changeObjectFrame 35 2",
                       "changeObjectPassibility 35 true", "putObject 2", "enterActiveState"}));
}

TEST_F(Floor9Test, PotsNeedTheHammerAndOnlyTheThirdKeepsItsNote)
{
    struct Case {
        int eventId;
        int item;
        std::vector<int> flags;
        Strings commands;
    };
    const std::vector<Case> cases = {
        {7, 0, {}, {"showMessage 1", "showMessage 2", "enterActiveState"}},
        {7, 3, {7}, {"enterActiveState"}},
        {8, 3, {8}, {"enterActiveState"}},
        {9, 0, {9}, {"showAccessibleImage 136", "enterActiveState"}},
        {9, 3, {9}, {"showAccessibleImage 136", "enterActiveState"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eventId);
        setFlags(c.flags);
        EXPECT_EQ(tap(c.eventId, c.item), c.commands);
    }
    setFlags({});
    EXPECT_TRUE(contains(tap(9, 3), "changeObjectFrame 35 2"));
    EXPECT_TRUE(flagged(9));
}

TEST_F(Floor9Test, LeavingWithoutPushingACrateEarnsTheSecret)
{
    setFlags({7, 8, 9, 10});
    EXPECT_EQ(tap(11), (Strings{"showMessage 11", "enterNextStage"}));
    EXPECT_EQ(achievements, Strings{"secret9"});
    setFlags({5, 10});
    EXPECT_EQ(tap(11), (Strings{"showMessage 8", "enterNextStage"}));
    EXPECT_EQ(achievements.size(), 1u);
}

TEST_F(Floor9Test, TheHintSuggestsThePotsAndTheCratesLeft)
{
    struct Case {
        std::vector<int> flags;
        std::set<int> choices;
    };
    const std::vector<Case> cases = {
        {{}, {15, 17}},
        {{9}, {16, 17}},
        {{1, 2, 3, 4, 5, 6}, {15}},
        {{1, 2, 3, 4, 5, 6, 9}, {16}},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            engine::Random::seed(seed);
            const std::string pick = play([&] { script->launchHint(); }).at(4);
            seen.insert(std::stoi(pick.substr(pick.rfind(' ') + 1)));
        }
        EXPECT_EQ(seen, c.choices);
    }
}
