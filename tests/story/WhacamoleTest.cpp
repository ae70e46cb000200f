/*
 * Plays the Whacamole fight from first tap to either ending, with simulated time and taps. The
 * fixture starts the scene; hitOnce() waits for the monster and taps its hole, winFight() repeats
 * that until the hit points are gone, and choose() then picks an ending, so it has to follow a won
 * fight. Tests read the scene's own counters and phase, along with the messages, sounds and scene
 * changes recorded by the base fixture. Some tests skip the waiting and call the scene's steps
 * directly after setting its counters.
 */
#include "StoryFixture.h"

#include "scenes/Whacamole.h"

#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Random.h"

#include <algorithm>
#include <set>

class WhacamoleFight : public StoryFixture {
protected:
    void SetUp() override
    {
        StoryFixture::SetUp();
        // The clock is fixed before the scene is created, so that the scene starts from the same
        // time in each run.
        engine::Clock::getInstance().setSimulated(1400000000);
        fight = start<Whacamole>(Whacamole::createScene());
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(fight, nullptr);
    }

    // Gives null when no child has the tag; tests use that to see that a layer is gone, while
    // monsterOut() relies on the monster node being there.
    engine::Node* node(int tag) const { return fight->getChildByTag(tag); }
    bool monsterOut() const { return node(Whacamole::tagKodora)->isVisible(); }

    void tapHole(int hole) { tap(fight->holeCentre(hole)); }

    // Waits for the monster to pop out and taps its hole.
    void hitOnce()
    {
        // A failed assertion leaves only this helper, not the test that called it, so callers that
        // loop must check for the failure themselves.
        ASSERT_TRUE(stepUntil([this] { return monsterOut(); }, 10.0f));
        tapHole(fight->currentHole);
    }

    void winFight()
    {
        // Without the failure check, a monster that never appears would leave the hit points
        // unchanged and the loop running for ever.
        while (fight->hitPoints > 0 && !HasFatalFailure())
            hitOnce();
    }

    int tauntsShown() const
    {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [](int id) { return id > 0; }));
    }

    // Taps the choice with this text once the ending offers it.
    void choose(const std::string& text)
    {
        ASSERT_TRUE(stepUntil([this] { return node(Whacamole::tagConfirmLayer) != nullptr; }, 60.0f));
        seconds(0.5f);
        // The casts expect each menu item to be a label item with a text label; another kind of
        // item in this layer would break them.
        for (engine::Node* child : node(Whacamole::tagConfirmLayer)->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child))
                for (engine::Node* item : menu->getChildren())
                    if (static_cast<engine::Label*>(static_cast<engine::MenuItemLabel*>(item)->getLabel())->getString() == text) {
                        // The search returns right after the tap, because the choice removes the
                        // layer whose children are being walked.
                        tap(item->getPosition());
                        return;
                    }
        FAIL() << "no choice " << text;
    }

    Whacamole* fight = nullptr;
};

TEST_F(WhacamoleFight, HolesSitOnTheirTilesBelowTheTop)
{
    for (std::size_t i = 0; i < Whacamole::holeAddresses.size(); ++i) {
        const engine::Node* hole = node(Whacamole::tagHoleStartFrom + static_cast<int>(i));
        ASSERT_NE(hole, nullptr);
        const engine::Vec2 address = Whacamole::holeAddresses[i];
        // Tile addresses count 32-point tiles down from the top of a 480-point screen, while the
        // box origin is its lower left corner. An address of (2, 5) would give (64, 480 - 160) =
        // (64, 320).
        EXPECT_EQ(hole->getBoundingBox().origin, engine::Vec2(address.x * 32.0f, 480.0f - address.y * 32.0f));
        EXPECT_TRUE(hole->getBoundingBox().containsPoint(fight->holeCentre(static_cast<int>(i))));
    }
    EXPECT_EQ(fight->holeCentre(0), engine::Vec2(96.0f, 480.0f - 128.0f));
    EXPECT_EQ(node(Whacamole::tagHero)->getPosition(), engine::Vec2(144.0f, 480.0f - 272.0f));
}

TEST_F(WhacamoleFight, AHitOnTheMonsterFaintsItForTheNewIntervalThenTheEyesMoveFaster)
{
    hitOnce();
    EXPECT_EQ(fight->hitPoints, 4);
    EXPECT_EQ(fight->escapeCount, 0);
    EXPECT_TRUE(node(Whacamole::tagBlueKodora)->isVisible());
    EXPECT_FALSE(monsterOut());
    EXPECT_FALSE(node(Whacamole::tagEyes)->isVisible());
    EXPECT_FLOAT_EQ(fight->eyeMoveInterval(), 0.6f);

    // The faint should last 0.6 s: at 0.55 s the eyes are still hidden, and they must be back
    // before 0.65 s.
    seconds(0.55f);
    EXPECT_FALSE(node(Whacamole::tagEyes)->isVisible()) << "still fainting";
    ASSERT_TRUE(stepUntil([this] { return node(Whacamole::tagEyes)->isVisible(); }, 0.1f));
    EXPECT_FALSE(node(Whacamole::tagBlueKodora)->isVisible());
    // Counted from the return of the eyes, the checks fall at 0.55, 0.65 and 1.25 s, around moves
    // due at 0.6 and 1.2 s.
    const unsigned moves = fight->eyeMoveCount;
    seconds(0.55f);
    EXPECT_EQ(fight->eyeMoveCount, moves);
    seconds(0.1f);
    EXPECT_EQ(fight->eyeMoveCount, moves + 1) << "the first move 0.6 s after the eyes came back";
    seconds(0.6f);
    EXPECT_EQ(fight->eyeMoveCount, moves + 2);
}

TEST_F(WhacamoleFight, TheMonsterStaysOutLongerAfterEachEscapeAndShorterAfterEachHit)
{
    struct Case {
        int hitPoints;
        int escapes;
        float out;
    };
    // From 0.7 s at five hit points, each hit takes off 0.1 s and each escape adds 0.02 s: three
    // escapes give 0.76 s, four hits 0.3 s. Forty escapes would come to 1.5 s, but the time is
    // capped at 1.0 s.
    const Case cases[] = {{5, 0, 0.7f}, {5, 3, 0.76f}, {4, 0, 0.6f}, {1, 0, 0.3f}, {5, 40, 1.0f}};
    for (const Case& c : cases) {
        // The timer is stopped anew in each case, so that scheduled eye moves cannot pop the
        // monster while its time out is being measured.
        fight->unschedule("moveEyes");
        fight->hitPoints = c.hitPoints;
        fight->escapeCount = c.escapes;
        fight->popKodora();
        int frames = 0;
        // The limit of 600 frames, ten seconds, ends the loop if the monster never hides; the time
        // check then fails.
        while (monsterOut() && frames < 600) {
            step();
            ++frames;
        }
        EXPECT_NEAR(static_cast<float>(frames) / 60.0f, c.out, 1.5f / 60.0f) << c.hitPoints << " hit points, " << c.escapes << " escapes";
        EXPECT_EQ(fight->escapeCount, c.escapes + 1);
    }
}

TEST_F(WhacamoleFight, TheFirstPopNeedsFourEyeMovesAndLaterOnesThree)
{
    fight->unschedule("moveEyes");
    // Sets keep the distinct counts over all seeds, so the final comparison demands that both
    // values turn up and that no other does.
    std::set<int> firstRounds, laterRounds;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        auto movesUntilPop = [this] {
            int moves = 0;
            // A monster that never pops stops the count at 20, which lands in the set and fails
            // the test.
            while (!monsterOut() && moves < 20) {
                fight->moveEyes(0.0f);
                ++moves;
            }
            // Stopping the actions cancels the pending escape, and hiding the monster by hand lets
            // the next round start at once. The move counter is left alone, so the second call
            // measures a later round.
            node(Whacamole::tagKodora)->stopAllActions();
            node(Whacamole::tagKodora)->setVisible(false);
            return moves;
        };
        // Zero puts the fight back to its start for each seed; otherwise only the first seed would
        // measure a first round.
        fight->eyeMoveCount = 0;
        firstRounds.insert(movesUntilPop());
        laterRounds.insert(movesUntilPop());
        EXPECT_GE(fight->currentHole, 0);
        EXPECT_LT(fight->currentHole, 7);
    }
    EXPECT_EQ(firstRounds, (std::set<int>{4, 5}));
    EXPECT_EQ(laterRounds, (std::set<int>{3, 4}));
}

TEST_F(WhacamoleFight, ATapOnTheEyesOrOnTheFaintingMonsterIsAMissWithATauntALeapAndTheSound)
{
    ASSERT_FALSE(monsterOut());
    tapHole(fight->currentHole);
    EXPECT_EQ(fight->hitPoints, 5);
    EXPECT_EQ(tauntsShown(), 1);
    EXPECT_EQ(effects("se_whacamole.mp3"), 1);
    // The hero leaps one 32-point tile up, from 272 to 240 points below the top, and must be back
    // within 0.2 s.
    EXPECT_EQ(node(Whacamole::tagHero)->getPosition(), engine::Vec2(144.0f, 480.0f - 240.0f));
    seconds(0.2f);
    EXPECT_EQ(node(Whacamole::tagHero)->getPosition(), engine::Vec2(144.0f, 480.0f - 272.0f));

    hitOnce();
    ASSERT_EQ(fight->hitPoints, 4);
    tapHole(fight->currentHole);
    EXPECT_EQ(fight->hitPoints, 4) << "the hurt monster cannot be hit";
    // The sound plays on hits and misses alike: the tap on the eyes, the hit, and the tap on the
    // fainting monster make three.
    EXPECT_EQ(effects("se_whacamole.mp3"), 3);
}

TEST_F(WhacamoleFight, AnEscapeKeepsTheTauntOnScreenButAMissReplacesIt)
{
    // The next hole, wrapping from 6 to 0, is never the current one, so this tap misses whether or
    // not the monster is out.
    tapHole((fight->currentHole + 1) % 7);
    ASSERT_EQ(tauntsShown(), 1);
    const engine::Node* first = node(Whacamole::tagMessageLayer);
    ASSERT_NE(first, nullptr);
    // The escape is called directly instead of waited for, so the taunt has no time to close by
    // itself first.
    fight->hideKodora(nullptr);
    EXPECT_EQ(tauntsShown(), 1);
    EXPECT_EQ(node(Whacamole::tagMessageLayer), first);
    tapHole((fight->currentHole + 1) % 7);
    // The count shows the replacement; comparing layer pointers would not, since a new layer may
    // reuse the old one's address.
    EXPECT_EQ(tauntsShown(), 2);
    EXPECT_NE(node(Whacamole::tagMessageLayer), nullptr);
    seconds(6.0f);
    EXPECT_EQ(node(Whacamole::tagMessageLayer), nullptr) << "fight messages close by themselves";
}

TEST_F(WhacamoleFight, TheFightIsSilentAndTheEndingSpeaks)
{
    winFight();
    ASSERT_EQ(fight->hitPoints, 0);
    EXPECT_EQ(effects("se_message.mp3"), 0);
    const std::size_t before = messages.size();
    tapHole(fight->currentHole);
    // One sound for each of the five hits; the sixth tap adds neither a sound nor a message.
    EXPECT_EQ(effects("se_whacamole.mp3"), 5) << "taps do nothing after the fifth hit";
    EXPECT_EQ(messages.size(), before);

    seconds(3.0f);
    EXPECT_TRUE(called("stopBackgroundMusic")) << "the battle music fades out";
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getBackgroundMusicVolume(), 0.5f);
    ASSERT_TRUE(stepUntil([this] { return fight->phase == 2; }, 10.0f));
    seconds(1.0f);
    EXPECT_GT(effects("se_message.mp3"), 0);
}

TEST_F(WhacamoleFight, SparingTheMonsterLeadsToAfterBoss)
{
    winFight();
    choose("みのがす");
    EXPECT_EQ(fight->phase, 7);
    EXPECT_EQ(node(Whacamole::tagConfirmLayer), nullptr);
    ASSERT_TRUE(stepUntil([this] { return lastScene() == "AfterBoss"; }, 20.0f));
    EXPECT_NE(std::find(osCalls.begin(), osCalls.end(), "gameCenterAchievementSubmit"), osCalls.end());
    // The cast relies on the transition still being the running scene, so the duration is read
    // right after the wait ends.
    EXPECT_FLOAT_EQ(static_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene())->getDuration(), 4.0f);
    EXPECT_EQ(saves, 0);
}

TEST_F(WhacamoleFight, FinishingTheMonsterEndsTheWorldAndTheGame)
{
    winFight();
    choose("トドメ");
    EXPECT_EQ(fight->phase, 8);
    EXPECT_TRUE(called("playBackgroundMusic", "bgm_0.mp3"));
    ASSERT_TRUE(stepUntil([this] { return fight->phase == 81; }, 20.0f));
    // The blows repeat by themselves in this phase: at least four more must sound within a second.
    // Once the white node exists, the count must stand still for as long.
    const int blows = effects("se_open.mp3");
    seconds(1.0f);
    EXPECT_GT(effects("se_open.mp3"), blows + 3);
    ASSERT_TRUE(stepUntil([this] { return node(Whacamole::tagWhite) != nullptr; }, 20.0f));
    const int blowsAtTheEnd = effects("se_open.mp3");
    seconds(1.0f);
    EXPECT_EQ(effects("se_open.mp3"), blowsAtTheEnd) << "the hero stops";
    ASSERT_TRUE(stepUntil([this] { return lastScene() == "GameOver"; }, 20.0f));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "AfterBoss"), 0);
    EXPECT_EQ(saves, 0);
}

class WhacamoleWithoutTaunts : public WhacamoleFight {
protected:
    // The folder with the empty taunt table comes first and hides the real table; other files are
    // still found in the asset folder.
    std::vector<std::string> searchPaths() const override { return {VORTALIS_TEST_DATA_DIR "/no_taunts", VORTALIS_ASSET_DIR}; }
};

TEST_F(WhacamoleWithoutTaunts, AMissWithAnEmptyTauntTableShowsNothing)
{
    tapHole((fight->currentHole + 1) % 7);
    EXPECT_EQ(tauntsShown(), 0);
    EXPECT_TRUE(engine::AssetReport::wasReported(Whacamole::tauntTable));
    hitOnce();
    EXPECT_EQ(fight->hitPoints, 4) << "the fight goes on";
}
