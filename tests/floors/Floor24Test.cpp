// Floor 24: the evidence, the diary's lock and naming the thief, with the names kept in memory.

#include "floors/FloorLoadFixture.h"

#include "events/stages/GameEventStage24.h"

// The recording stage with the hero standing on a cell of his own; its calls are copied to the
// fixture's stage, which the fixture reads.
class HeroStandingStage : public RecordingStage {
public:
    engine::Vec2 heroAddress;

    Kelo::GameObjectStruct getHeroStruct() override
    {
        Kelo::GameObjectStruct hero = RecordingStage::getHeroStruct();
        hero.address = heroAddress;
        return hero;
    }
};

class Floor24Test : public FloorLoadFixture<Kelo::GameEventStage24> {
protected:
    using Floor = Kelo::GameEventStage24;

    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        Floor::selectedPersons = 0;
        standing.heroId = hero;
        standing.heroAddress = {2, 5};
        standing.onCall = [this](const std::string& call) { stage.calls.push_back(call); };
        script->delegate = &standing;
    }

    void TearDown() override
    {
        Floor::selectedPersons = 0;
        FloorScriptFixture::TearDown();
    }

    // Names person n (1 to 8) in the detective's list.
    Strings name(int person)
    {
        return choose([] { Queue::pushShop(3, false); }, 22 + person);
    }

    HeroStandingStage standing;

    static Strings afterTheTrapdoorOpens()
    {
        return {"putObject 99", "changeObjectAddress 99 2 5", "changeObjectZOrder 99 400", "wait 0.5",
                "playSoundEffect se_open.mp3", "changeObjectFrame 99 2", "wait 0.5", "playSoundEffect se_powerdown.mp3",
                "changeObjectZOrder 99 600", "showAdIntersticial", "showAdIntersticial", "showAdIntersticial",
                "txToStage 23", "sortResponder", "enterActiveState"};
    }
};

TEST_F(Floor24Test, LoadRestoresTheEvidenceButNotTheCupboard)
{
    const Strings start = {"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3"};
    expectLoads(start, {
                           {{4}, {"addItem 43"}},
                           {{1, 2, 4}, {"addItem 43", "addItem 44", "removeItem 43", "addItem 45"}},
                           {{1, 2, 3, 4}, {"addItem 43", "addItem 44", "removeItem 43", "addItem 45", "removeItem 44", "removeItem 45", "addItem 46"}},
                           {{5, 6}, {"addItem 48", "removeItem 48", "addItem 47"}},
                           {{7, 8}, {"changeObjectFrame 3 2", "changeObjectPassibility 3 true", "putObject 2"}},
                       });
}

TEST_F(Floor24Test, AWrongNameDropsTheHeroToTheFloorBelowAndForgetsTheFloorAtOnce)
{
    setFlags({1, 4, 5, 6});
    Kelo::GameEventHandler::clearEventSequence();
    Queue::pushShop(3, false);
    script->executeSequence();
    stage.calls.clear();
    script->launchBranchEvent(23);
    // The progress is gone before any of the fall has played.
    EXPECT_EQ(ModelPlayer::find().currentFlags, 0);
    finish();
    EXPECT_EQ(stage.commands(), afterTheTrapdoorOpens());
    EXPECT_EQ(Floor::selectedPersons, 1 << 1);
}

TEST_F(Floor24Test, NamingTheSameWrongPersonAgainOnlyGetsTheDetectivesSighButStillFalls)
{
    const Strings falls = afterTheTrapdoorOpens();
    Strings firstLines = {"showMessage 57", "showMessage 58", "wait 1", "showMessage 59"};
    firstLines.insert(firstLines.end(), falls.begin(), falls.end());
    EXPECT_EQ(name(7), firstLines);
    Strings again = {"showMessage 64"};
    again.insert(again.end(), falls.begin(), falls.end());
    EXPECT_EQ(name(7), again);
}

TEST_F(Floor24Test, TheDetectiveNoticesWhenEveryoneAroundHimWasAccused)
{
    setFlags({6});
    const Strings asks = {"showMessage 23", "showShop 3", "enterActiveState"};
    name(6);
    name(8);
    // Each wrong name forgot the floor's progress; the diary is read again.
    setFlags({6});
    EXPECT_EQ(play([&] { script->launch(6); }), asks);
    EXPECT_TRUE(achievements.empty());
    name(7);
    setFlags({6});
    EXPECT_EQ(play([&] { script->launch(6); }),
              (Strings{"showMessage 62", "showMessage 63", "showMessage 23", "showShop 3", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret24"});
}

TEST_F(Floor24Test, TheRightNameBringsOutTheStairsAndRemembersTheFirstTwoGuesses)
{
    setFlags({6});
    const Strings stairs = {"wait 0.5", "showMessage 54", "wait 0.5", "playSoundEffect se_heavy.mp3", "putObject 2"};
    const Strings plain = name(3);
    EXPECT_EQ(Strings(plain.begin(), plain.begin() + 5), stairs);
    EXPECT_TRUE(flagged(8));

    Floor::selectedPersons = (1 << 1) | (1 << 2);
    setFlags({6});
    const Strings third = name(3);
    EXPECT_EQ(Strings(third.begin(), third.begin() + 3), (Strings{"showMessage 67", "showMessage 68", "wait 0.5"}));
    EXPECT_EQ(Floor::selectedPersons, (1 << 1) | (1 << 2) | (1 << 3));
}

TEST_F(Floor24Test, LeavingClearsTheNamesAndThanksOnlyAFirstTimeNameWithoutTheDiary)
{
    const Strings head = {"showMessage 24", "showMessage 25", "showMessage 26", "showMessage 27", "removeItem 48",
                          "removeItem 47", "removeItem 46", "removeItem 44", "removeItem 45", "removeItem 43",
                          "showMessage 28", "showMessage 81"};
    struct Case {
        std::vector<int> flags;
        int32_t named;
        bool thanks;
    };
    const std::vector<Case> cases = {
        {{8}, 1 << 3, true},
        {{6, 8}, 1 << 3, false},
        {{8}, (1 << 3) | (1 << 5), false},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        Floor::selectedPersons = c.named;
        Kelo::GameEventHandler::clearEventSequence();
        const Strings seen = play([&] { script->launch(12); });
        EXPECT_EQ(Strings(seen.begin(), seen.begin() + static_cast<long>(head.size())), head);
        const bool jumped = std::find(seen.begin(), seen.end(), "jump 97 40") != seen.end();
        EXPECT_EQ(jumped, c.thanks) << "named " << c.named;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "jump 97 40"), c.thanks ? 3 : 0);
        EXPECT_EQ(seen.back(), "enterNextStage");
        EXPECT_EQ(Floor::selectedPersons, 0);
    }
}

TEST_F(Floor24Test, TheHammerRingsOnTheBookshelfWhateverHasHappened)
{
    setFlags({5, 6});
    standing.selectedItem = 3;
    const Strings rings = play([&] { script->launch(10); });
    EXPECT_EQ(rings.front(), "showMessage 12");
    EXPECT_NE(std::find(rings.begin(), rings.end(), "playSoundEffect se_button.mp3"), rings.end());
    EXPECT_FALSE(flagged(7));
}

TEST_F(Floor24Test, TheHintNeverComesUpEmpty)
{
    const Strings opening = {"showBBA", "showMessage 90", "showAdFullScreen", "showMessage 91"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {92, 93, 94}},
        {{4}, {92, 93, 95}},
        {{1, 4, 5}, {95}},
        {{1, 2, 4, 5}, {96}},
        {{2, 4, 5}, {92}},
        {{1, 2, 3}, {97, 98}},
        {{3, 6}, {99, 100}},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(40, opening), c.messages);
    }
    setFlags({8});
    const Strings after = play([&] { script->launchHint(); });
    ASSERT_EQ(after.size(), 13u);
    EXPECT_EQ(after[1], "showMessage 101");
    EXPECT_EQ(after[10], "showMessage 110");
}
