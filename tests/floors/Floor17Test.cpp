// Floor 17: the halves of the letter, fitting them together, the bells' jackpot and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage17.h"

class Floor17Test : public FloorScriptFixture<Kelo::GameEventStage17> {};

TEST_F(Floor17Test, TheSafeGivesItsHalfOnlyAfterTheDialsOpenIt)
{
    // Closed unsolved, the dials leave the safe shut.
    EXPECT_EQ(play([&] { script->launch(3); }), (Strings{"showMessage 4", "showGimicCodeBreak 6", "enterActiveState"}));
    EXPECT_EQ(choose([] { Queue::pushGimicCodeBreak(6, false); }, 11),
              (Strings{"playSoundEffect se_open.mp3", "changeObjectFrame 1703 2", "wait 0.5", "showMessage 5",
                       "sortResponder", "enterActiveState"}));
    EXPECT_TRUE(contains(play([&] { script->load(); }), "changeObjectFrame 1703 2")) << "the safe stays drawn open";
    EXPECT_EQ(play([&] { script->launch(3); }),
              (Strings{"showMessage 6", "addItem 26", "showSimpleImage 60", "showMessage 7", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(3); }), (Strings{"showMessage 6", "showMessage 8", "enterActiveState"}));
}

TEST_F(Floor17Test, FittingTheHalvesWorksFromEitherPictureAndSurvivesAReload)
{
    for (int branch : {13, 14}) {
        SCOPED_TRACE(branch);
        setFlags({1, 2});
        EXPECT_EQ(choose([&] { Queue::pushAccessibleImage(branch == 13 ? 59 : 60, false); }, branch),
                  (Strings{"showMessage 20", "sortResponder", "removeItem 25", "removeItem 26", "addItem 27",
                           "showSimpleImage 61", "showMessage 21", "enterActiveState"}));
        EXPECT_TRUE(flagged(3));
    }
    setFlags({1, 2, 3, 5});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "addItem 25", "changeObjectFrame 162 2", "addItem 26",
                       "removeItem 25", "removeItem 26", "addItem 27", "putObject 2", "enterActiveState"}));
}

TEST_F(Floor17Test, TheBellsJackpotSubmitsItsAchievement)
{
    const Strings jackpot = choose([] { Queue::pushGimicButtonOrder(12, false); }, 18);
    EXPECT_EQ(jackpot.front(), "playSoundEffect se_slot_success.mp3");
    EXPECT_EQ(achievements, Strings{"secret17"});
    EXPECT_FALSE(flagged(5));
    const Strings stairs = choose([] { Queue::pushGimicButtonOrder(12, false); }, 12);
    EXPECT_NE(std::find(stairs.begin(), stairs.end(), "putObject 2"), stairs.end());
    EXPECT_TRUE(flagged(5));
}

TEST_F(Floor17Test, TheStairsReturnTheLetterOnlyWhenAPartOfItWasTaken)
{
    setFlags({5});
    EXPECT_EQ(play([&] { script->launch(7); }), (Strings{"showMessage 13", "showMessage 27", "enterNextStage"}));
    Kelo::GameEventHandler::clearEventSequence();
    setFlags({3, 5});
    const Strings returned = play([&] { script->launch(7); });
    EXPECT_EQ(returned.size(), 9u);
    EXPECT_EQ(returned[3], "removeItem 25");
}

TEST_F(Floor17Test, TheHintNamesWhatIsStillMissing)
{
    const Strings opening = {"showBBA", "showMessage 37", "showAdFullScreen", "showMessage 38"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {39, 40, 41}},
        {{1}, {40, 41}},
        {{2, 4}, {39}},
        {{1, 2, 4}, {42}},
        {{1, 2, 3, 4}, {43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(40, opening), c.messages);
    }
    setFlags({5});
    const Strings after = play([&] { script->launchHint(); });
    EXPECT_EQ(after.size(), 8u);
    EXPECT_EQ(after[1], "showMessage 44");
    EXPECT_EQ(after[5], "showMessage 48");
}
