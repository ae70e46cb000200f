// Floor 14: the pieces, the board they are laid on, turning them over, and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage14.h"

class Floor14Test : public FloorScriptFixture<Kelo::GameEventStage14> {};

TEST_F(Floor14Test, TheBoardTakesTheCarriedPiecesOutOfTheStripWhileItIsOpen)
{
    setFlags({2, 4});
    EXPECT_EQ(play([&] { script->launch(5); }),
              (Strings{"showMessage 1", "showMessage 47", "removeItem 70", "removeItem 72", "showGimicPazzleTile 28 [2,4]",
                       "addItem 70", "addItem 72", "enterActiveState"}));
    setFlags({});
    EXPECT_EQ(play([&] { script->launch(5); }),
              (Strings{"showMessage 1", "showMessage 47", "showGimicPazzleTile 28 []", "enterActiveState"}));
}

TEST_F(Floor14Test, SolvingTheBoardLeavesThePiecesInItAfterItCloses)
{
    setFlags({1, 2, 3, 4, 5});
    stage.calls.clear();
    script->launch(5);
    while (stage.commands().back().rfind("showGimicPazzleTile", 0) != 0) {
        script->launchNextEventOrFinish();
    }
    // The board closes and reports the solution; the branch plays, then the rest of the event.
    const Strings after = play([&] { script->launchBranchEvent(34); });
    const auto stairs = std::find(after.begin(), after.end(), "putObject 2");
    const auto piecesBack = std::find(after.begin(), after.end(), "addItem 69");
    const auto piecesGone = std::find(after.begin(), after.end(), "removeItem 69");
    ASSERT_NE(stairs, after.end());
    EXPECT_LT(stairs, piecesBack);
    EXPECT_LT(piecesBack, piecesGone) << "the pieces come back from the board, then stay in it";
    EXPECT_EQ(std::count(after.begin(), after.end(), "removeItem 73"), 1);
    EXPECT_TRUE(flagged(8));
}

TEST_F(Floor14Test, EachPieceIsTakenOnce)
{
    struct Case {
        int event;
        int piece;
        Strings first;
    };
    const std::vector<Case> cases = {
        {1, 1, {"showMessage 17", "addItem 69", "showSimpleImage 125", "showMessage 18", "enterActiveState"}},
        {9, 2, {"showMessage 11", "addItem 70", "showSimpleImage 126", "showMessage 14", "enterActiveState"}},
        {6, 3, {"showMessage 15", "addItem 71", "showSimpleImage 127", "showMessage 16", "enterActiveState"}},
        {4, 4, {"showMessage 1", "addItem 72", "showSimpleImage 128", "showMessage 2", "enterActiveState"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(play([&] { script->launch(c.event); }), c.first);
        EXPECT_TRUE(flagged(c.piece));
        EXPECT_EQ(play([&] { script->launch(c.event); }), (Strings{c.first[0], "showMessage 4", "enterActiveState"}));
    }
    const auto painting = [] { Queue::pushAccessibleImage(135, false); };
    EXPECT_EQ(choose(painting, 33), (Strings{"showMessage 7", "addItem 73", "showSimpleImage 129", "showMessage 8",
                                             "sortResponder", "enterActiveState"}));
    EXPECT_EQ(choose(painting, 33), (Strings{"showMessage 9", "sortResponder", "enterActiveState"}));
}

TEST_F(Floor14Test, TheHammerRingsOnTheAnvilButBreaksThePots)
{
    stage.selectedItem = 3;
    const Strings anvil = play([&] { script->launch(9); });
    EXPECT_EQ(anvil.front(), "showMessage 12");
    EXPECT_EQ(std::count(anvil.begin(), anvil.end(), "addItem 70"), 0);
    EXPECT_FALSE(flagged(2));
    for (const auto& [event, pod, flag] : {std::tuple{7, 3, 6}, std::tuple{8, 9, 7}}) {
        const Strings smash = play([&, event = event] { script->launch(event); });
        EXPECT_NE(std::find(smash.begin(), smash.end(), "changeObjectFrame " + std::to_string(pod) + " 2"), smash.end());
        EXPECT_TRUE(flagged(flag));
        EXPECT_EQ(play([&, event = event] { script->launch(event); }), Strings{"enterActiveState"});
    }
}

TEST_F(Floor14Test, TurningAPieceOverOpensItsOtherSideAfterThePictureCloses)
{
    struct Case {
        int branch;
        int picture;
    };
    for (const Case& c : {Case{13, 130}, Case{21, 134}, Case{23, 125}, Case{31, 129}}) {
        SCOPED_TRACE(c.branch);
        EXPECT_EQ(choose([] { Queue::pushAccessibleImage(125, false); }, c.branch),
                  (Strings{"wait 0.01", "sortResponder", "showAccessibleImage " + std::to_string(c.picture),
                           "enterActiveState"}));
    }
    const std::vector<std::pair<int, int>> marks = {{12, 19}, {22, 19}, {14, 20}, {24, 20}, {16, 21}, {26, 21}, {18, 22}, {28, 22}, {20, 23}, {30, 23}};
    for (const auto& [branch, message] : marks) {
        SCOPED_TRACE(branch);
        EXPECT_EQ(choose([] { Queue::pushAccessibleImage(125, false); }, branch),
                  (Strings{"showMessage " + std::to_string(message), "sortResponder", "enterActiveState"}));
    }
}

TEST_F(Floor14Test, TheHintNamesTheMissingPiecesAndFinallyTheBoard)
{
    const Strings opening = {"showBBA", "showMessage 34", "showAdFullScreen", "showMessage 35"};
    EXPECT_EQ(hintMessages(80, opening), (std::vector<int>{36, 37, 38, 39, 40, 41}));
    setFlags({1, 3, 5});
    EXPECT_EQ(hintMessages(40, opening), (std::vector<int>{36, 39, 41}));
    setFlags({1, 2, 3, 4, 5});
    EXPECT_EQ(hintMessages(20, opening), (std::vector<int>{42}));
    EXPECT_TRUE(achievements.empty());

    setFlags({1, 2, 3, 4, 5, 8});
    EXPECT_EQ(play([&] { script->launchHint(); }), (Strings{"showBBA", "showMessage 43", "showMessage 44",
                                                            "showMessage 45", "hideBBA", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret14"});
}

TEST_F(Floor14Test, LoadRestoresPiecesPotsAndStairs)
{
    setFlags({1, 3, 6, 7, 8});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "addItem 69", "addItem 71", "changeObjectFrame 3 2",
                       "changeObjectPassibility 3 true", "changeObjectFrame 9 2", "changeObjectPassibility 9 true",
                       "putObject 2", "enterActiveState"}));
}
