// Floor 25: the drawings' marks kept in memory, the button stand and the stairs.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage25.h"

class Floor25Test : public FloorScriptFixture<Kelo::GameEventStage25> {
protected:
    using Floor = Kelo::GameEventStage25;

    // Opens drawing `drawing` (0 to 3) and chooses the mark of branch `branchId` in its close-up.
    Strings chooseOn(int drawing, int branchId)
    {
        return choose([&] { script->showDrawing(static_cast<unsigned int>(drawing)); }, branchId);
    }
};

TEST_F(Floor25Test, InitStartsTheMarksAfreshAndLoadShowsThemOrTheSolvedOnes)
{
    Floor::drawingMark = {90, 90, 90, 90};
    engine::RefPtr<Floor> fresh(Floor::create());
    EXPECT_EQ(Floor::drawingMark, (std::array<int32_t, 4>{91, 92, 93, 90}));

    const Strings start = {"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3"};
    const Strings unsolved = {"changeObjectFrame 169 4", "changeObjectFrame 170 1", "changeObjectFrame 171 3",
                              "changeObjectFrame 172 2"};
    const Strings solved = {"putObject 188", "changeObjectFrame 169 2", "changeObjectFrame 170 4",
                            "changeObjectFrame 171 1", "changeObjectFrame 172 3"};
    struct Case {
        std::vector<int> flags;
        Strings restored;
    };
    const std::vector<Case> cases = {{{}, unsolved}, {{1}, solved}, {{1, 2}, solved}};
    for (const auto& c : cases) {
        setFlags(c.flags);
        Strings expected = start;
        expected.insert(expected.end(), c.restored.begin(), c.restored.end());
        if (c.flags.size() == 2) {
            expected.push_back("putObject 2");
        }
        expected.push_back("enterActiveState");
        EXPECT_EQ(play([&] { script->load(); }), expected);
    }
}

TEST_F(Floor25Test, EachDrawingOpensOnItsOwnMark)
{
    const int marks[] = {91, 92, 93, 90};
    for (int drawing = 0; drawing < 4; ++drawing) {
        EXPECT_EQ(play([&] { script->launch(drawing + 1); }),
                  (Strings{"showMessage 1", "showAccessibleImage " + std::to_string(marks[drawing]), "enterActiveState"}));
        EXPECT_EQ(Floor::lastAccessDrawing, static_cast<uint32_t>(drawing));
    }
}

TEST_F(Floor25Test, AChosenMarkChangesTheDrawingAndReopensItsCloseUp)
{
    EXPECT_EQ(chooseOn(0, 14), (Strings{"wait 0.1", "changeObjectFrame 169 2", "sortResponder",
                                        "playSoundEffect se_button.mp3", "showAccessibleImage 90", "enterActiveState"}));
    EXPECT_EQ(Floor::drawingMark[0], 90);
    EXPECT_FALSE(flagged(1));
}

TEST_F(Floor25Test, TheLastRightMarkShowsItsOwnPictureOnWhicheverDrawingItLands)
{
    // Marks 90, 91, 92, 93 on drawings 0 to 3 are right; each case leaves one drawing for last.
    const int branchOfMark[] = {14, 11, 12, 13};
    for (int last = 0; last < 4; ++last) {
        Floor::drawingMark = {90, 91, 92, 93};
        Floor::drawingMark[static_cast<std::size_t>(last)] = last == 0 ? 91 : 90;
        setFlags({});
        const Strings seen = chooseOn(last, branchOfMark[last]);
        const Strings tail = {"playSoundEffect se_button.mp3", "showSimpleImage " + std::to_string(90 + last), "wait 0.5",
                              "playSoundEffect se_heavy.mp3", "putObject 188", "jump 7 60", "wait 0.5",
                              "showMessage 2", "enterActiveState"};
        ASSERT_GE(seen.size(), tail.size());
        EXPECT_EQ(Strings(seen.end() - static_cast<long>(tail.size()), seen.end()), tail) << "last drawing " << last;
        EXPECT_TRUE(flagged(1));
    }
}

TEST_F(Floor25Test, AfterAReloadWithTheDrawingsSolvedTheMarksCannotChange)
{
    setFlags({1});
    engine::RefPtr<Floor> reloaded(Floor::create());
    script = reloaded;
    script->delegate = &stage;
    EXPECT_EQ(play([&] { script->launch(1); }), (Strings{"showMessage 1", "showAccessibleImage 91", "enterActiveState"}));
    EXPECT_EQ(chooseOn(0, 14), (Strings{"showMessage 3", "sortResponder", "enterActiveState"}));
    EXPECT_EQ(Floor::drawingMark[0], 91);
}

TEST_F(Floor25Test, TheButtonStandBringsOutTheStairsOnce)
{
    setFlags({1});
    EXPECT_EQ(play([&] { script->launch(10); }), (Strings{"showMessage 8", "showGimicButtonOrder 20", "enterActiveState"}));
    const Strings opened = choose([] { Queue::pushGimicButtonOrder(20, false); }, 18);
    EXPECT_EQ(Strings(opened.begin(), opened.begin() + 4),
              (Strings{"showMessage 10", "wait 0.5", "playSoundEffect se_heavy.mp3", "putObject 2"}));
    EXPECT_TRUE(flagged(2));
    EXPECT_EQ(play([&] { script->launch(10); }), (Strings{"showMessage 9", "enterActiveState"}));
    stage.calls.clear();
    script->launchBranchEvent(17);
    EXPECT_TRUE(stage.calls.empty());
}

TEST_F(Floor25Test, TheHintAfterTheStairsEarnsTheAchievementEveryTime)
{
    setFlags({});
    EXPECT_EQ(play([&] { script->launchHint(); }), (Strings{"showBBA", "showMessage 18", "showAdFullScreen",
                                                            "showMessage 19", "showMessage 20", "hideBBA",
                                                            "enterActiveState"}));
    setFlags({1});
    EXPECT_EQ(play([&] { script->launchHint(); })[4], "showMessage 21");
    EXPECT_TRUE(achievements.empty());
    setFlags({1, 2});
    for (int press = 0; press < 2; ++press) {
        const Strings after = play([&] { script->launchHint(); });
        ASSERT_EQ(after.size(), 11u);
        EXPECT_EQ(after[1], "showMessage 22");
        EXPECT_EQ(after[8], "showMessage 29");
    }
    EXPECT_EQ(achievements, (Strings{"secret25", "secret25"}));
}
