// Floor 19: laying the medals on the holders, taking them back, the reunion and reloading.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage19.h"

using Floor19 = Kelo::GameEventStage19;

class Floor19Test : public FloorScriptFixture<Floor19> {
protected:
    // Lays (or tries to lay) `medal` by tapping holder event `event` with it selected.
    Strings tapWith(int medal, int event)
    {
        stage.selectedItem = medal;
        return play([&] { script->launch(event); });
    }

    Strings takeBack()
    {
        return choose([] { Queue::pushConfirm(1, false); }, 13);
    }

    static constexpr int gold = 28;
    static constexpr int silver = 29;
};

TEST_F(Floor19Test, ANewScriptForgetsTheMedalsOnTheHolders)
{
    Floor19::goldMedalHolder = 3;
    Floor19::silverMedalHolder = 2;
    Floor19::lastAccessHolder = 2;
    engine::RefPtr<Floor19> fresh = Floor19::create();
    EXPECT_EQ(Floor19::goldMedalHolder, 0);
    EXPECT_EQ(Floor19::silverMedalHolder, 0);
    EXPECT_EQ(Floor19::lastAccessHolder, 0);
}

TEST_F(Floor19Test, TheSixthHolderTakesBothMedalsAndGivesBothBackWithTheSecret)
{
    setFlags({3, 4});
    EXPECT_EQ(tapWith(silver, 1), (Strings{"removeItem 29", "showMessage 29", "enterActiveState"}));
    EXPECT_EQ(tapWith(gold, 1), (Strings{"removeItem 28", "showMessage 29", "enterActiveState"}));
    EXPECT_EQ(Floor19::goldMedalHolder, 6);
    EXPECT_EQ(Floor19::silverMedalHolder, 6);
    EXPECT_EQ(tapWith(0, 1), (Strings{"showMessage 35", "showConfirm 1", "enterActiveState"}));
    EXPECT_EQ(takeBack(), (Strings{"showMessage 30", "addItem 28", "addItem 29", "showMessage 55", "sortResponder",
                                   "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret19"});
    EXPECT_EQ(Floor19::goldMedalHolder, 0);
    EXPECT_EQ(Floor19::silverMedalHolder, 0);
    EXPECT_EQ(tapWith(0, 1), (Strings{"showMessage 1", "showMessage 2", "showMessage 3", "enterActiveState"}));
}

TEST_F(Floor19Test, TheOtherHoldersHoldOneMedalAtATime)
{
    setFlags({3, 4});
    EXPECT_EQ(tapWith(gold, 2), (Strings{"removeItem 28", "showMessage 8", "enterActiveState"}));
    // The silver medal is refused: the holder is looked at and offers its gold medal back.
    EXPECT_EQ(tapWith(silver, 2), (Strings{"showMessage 7", "showMessage 35", "showConfirm 1", "enterActiveState"}));
    EXPECT_EQ(Floor19::lastAccessHolder, 1);
    EXPECT_EQ(takeBack(), (Strings{"showMessage 9", "addItem 28", "showMessage 55", "sortResponder", "enterActiveState"}));
    EXPECT_TRUE(achievements.empty());
    EXPECT_EQ(tapWith(0, 2), (Strings{"showMessage 7", "enterActiveState"}));
}

TEST_F(Floor19Test, TakingBackWithNoHolderOpenedGivesNoMedal)
{
    setFlags({3, 4});
    EXPECT_EQ(takeBack(), (Strings{"showMessage 55", "sortResponder", "enterActiveState"}));
}

TEST_F(Floor19Test, TheReunionPlaysOnceBothMedalsLieRightInEitherOrder)
{
    for (const auto& [first, firstEvent, second, secondEvent] : {std::tuple{gold, 4, silver, 3}, std::tuple{silver, 3, gold, 4}}) {
        SCOPED_TRACE(first);
        setFlags({3, 4});
        script = Floor19::create();
        script->delegate = &stage;
        EXPECT_EQ(tapWith(first, firstEvent).size(), 3u) << "one medal alone changes nothing";
        const Strings reunion = tapWith(second, secondEvent);
        EXPECT_EQ(std::count(reunion.begin(), reunion.end(), "putObject 2"), 1);
        EXPECT_EQ(std::count(reunion.begin(), reunion.end(), "removeObject 77"), 1);
        EXPECT_EQ(reunion[2], "moveTo 7 3 5");
        EXPECT_TRUE(flagged(5));
    }
    EXPECT_EQ(tapWith(0, 4), (Strings{"showMessage 33", "enterActiveState"}));
    EXPECT_EQ(tapWith(0, 1), (Strings{"showMessage 4", "showMessage 5", "showMessage 6", "enterActiveState"}));
}

TEST_F(Floor19Test, LoadRestoresChestsMedalsAndTheReunion)
{
    setFlags({1, 2, 3, 4, 5});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "changeObjectFrame 1 2", "changeObjectFrame 76 2",
                       "addItem 28", "addItem 29", "removeObject 77", "removeItem 28", "removeItem 29", "putObject 2",
                       "moveTo 73 4 5", "moveTo 72 2 5", "turn 73 4", "turn 72 3", "walk 73", "walk 72", "enterActiveState"}));
}

TEST_F(Floor19Test, EachChestOpensThenGivesItsMedal)
{
    for (const auto& [event, chest, medal, picture] : {std::tuple{7, 1, 28, 63}, std::tuple{8, 76, 29, 64}}) {
        SCOPED_TRACE(event);
        EXPECT_EQ(play([&, event = event] { script->launch(event); }),
                  (Strings{"wait 0.5", "playSoundEffect se_open.mp3", "changeObjectFrame " + std::to_string(chest) + " 2",
                           "wait 0.5", "showMessage 22", "enterActiveState"}));
        const Strings taken = play([&, event = event] { script->launch(event); });
        EXPECT_EQ(taken[1], "addItem " + std::to_string(medal));
        EXPECT_EQ(taken[2], "showSimpleImage " + std::to_string(picture));
        EXPECT_EQ(play([&, event = event] { script->launch(event); }), (Strings{"showMessage 23", "showMessage 28", "enterActiveState"}));
    }
}

TEST_F(Floor19Test, TheHintKnowsWhetherBothMedalsAreFound)
{
    const Strings opening = {"showBBA", "showMessage 42", "showAdFullScreen", "showMessage 43"};
    EXPECT_EQ(hintMessages(20, opening), (std::vector<int>{44, 45}));
    setFlags({3});
    EXPECT_EQ(hintMessages(20, opening), (std::vector<int>{44, 45}));
    setFlags({3, 4});
    EXPECT_EQ(hintMessages(60, opening), (std::vector<int>{46, 47, 48, 49}));
    setFlags({5});
    EXPECT_EQ(play([&] { script->launchHint(); }).size(), 8u);
}
