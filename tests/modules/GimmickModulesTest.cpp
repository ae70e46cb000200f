// The four gimmicks on the shared shell: presses, dials, panels and pieces, the dates of
// floor 6's gimmick 2, and the two endings.

#include "OverlayFixture.h"

#include "modules/GameEventModuleGimicButtonOrder.h"
#include "modules/GameEventModuleGimicCodeBreak.h"
#include "modules/GameEventModuleGimicInteractiveButtons.h"
#include "modules/GameEventModuleGimicPazzleTile.h"

using Kelo::GameEventModuleGimic;
using Kelo::GameEventModuleGimicButtonOrder;
using Kelo::GameEventModuleGimicCodeBreak;
using Kelo::GameEventModuleGimicInteractiveButtons;
using Kelo::GameEventModuleGimicPazzleTile;

namespace {

using Reports = std::vector<std::string>;
using Ints = std::vector<int>;

constexpr int apart = 12;         // frames between presses that do not count as together (0.2 s)
// Half a second is 30 frames at 60 a second; the extra frame makes sure the branch has been
// reported by the time a test reads the reports.
constexpr int collectFrames = 31; // the 0.5 s from a solving press to the branch

// Gives the gimmick tests one fixed picture place, so that a test can name a point as it lies on
// the picture, in pixels from the left and top edges.
class GimmickTest : public OverlayFixture {
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        // imagePosition is static, so one assignment serves whichever gimmick a test adds; it has
        // to come before show, because the expected places are reckoned from it. With the
        // picture's left edge at 40 and its top at 430, a button at (60, 10) has its left edge at
        // 100 and its top at 420.
        GameEventModuleGimic::imagePosition = engine::Vec2(pictureX, pictureTop);
    }

    // The centre of a 40 × 40 sprite placed at a point of the 240-pixel-wide gimmick picture.
    static engine::Vec2 buttonAt(float x, float y) { return onPicture(x + 20, y + 20, 240); }

    // Where a piece's centre rests on an area whose origin is this picture point.
    static engine::Vec2 areaAt(float x, float y) { return onPicture(x, y, 240); }

    // Buttons, dials, panels and pieces hang in the same layer and are told apart by tag: numbered
    // from 101, while the buttons that move panels are numbered from 501. A tag without a sprite
    // gives null, but the layer itself must exist.
    static engine::Node* sprite(const GameEventModuleGimic& gimmick, int tag)
    {
        return gimmick.getChildByTag(GameEventModuleGimic::tagButtonsLayer)->getChildByTag(tag);
    }

    static engine::Node* closeButton(const GameEventModuleGimic& gimmick)
    {
        return gimmick.getChildByTag(GameEventModuleGimic::tagMenu)->getChildByTag(GameEventModuleGimic::tagClose);
    }

    // Presses at points, each 0.2 s after the one before.
    static void pressInTurn(const std::vector<engine::Vec2>& points)
    {
        // A tap takes one frame itself, so 11 more make up the 12. Presses 50 ms apart or closer
        // would be entered as one combined id instead of two.
        for (const engine::Vec2& point : points) {
            tap(point);
            step(apart - 1);
        }
    }
};

// Button order: buttons 1, 2, 3 on the top row, 4 and 7 below; accepted (1, 2, 3) -> 11 and (407) -> 12.
class ButtonOrderTest : public GimmickTest {
protected:
    void SetUp() override
    {
        GimmickTest::SetUp();
        gimmick = add<GameEventModuleGimicButtonOrder>(script);
    }

    // The step after show lets the gimmick open, so a test that calls this can press straight
    // away.
    void open(int gimicId)
    {
        gimmick->show(1, gimicId);
        step();
    }

    const engine::Vec2 one = buttonAt(10, 10);
    const engine::Vec2 two = buttonAt(60, 10);
    const engine::Vec2 three = buttonAt(110, 10);
    const engine::Vec2 four = buttonAt(10, 60);
    const engine::Vec2 seven = buttonAt(60, 60);
    engine::RefPtr<GameEventModuleGimicButtonOrder> gimmick;
};

TEST_F(ButtonOrderTest, PicturesAndButtonsHangUnderTheHeaderWithTheCloseButtonBelow)
{
    open(1);
    const engine::Node* picture = gimmick->getChildByTag(GameEventModuleGimic::tagImage);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), 200);
    EXPECT_FLOAT_EQ(picture->getBoundingBox().getMaxY(), pictureTop);
    const engine::Node* button = sprite(*gimmick, 102);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getLocalZOrder(), 500);
    EXPECT_FLOAT_EQ(button->getBoundingBox().getMinX(), 100) << "60 pixels right of the picture's left edge at 40";
    EXPECT_FLOAT_EQ(button->getBoundingBox().getMaxY(), 420);
    EXPECT_EQ(shownFrame(button), "gimic_1_2_off.png");
    // The picture is 200 high, so the close button's top edge lies at 230, right at the picture's
    // foot.
    EXPECT_FLOAT_EQ(closeButton(*gimmick)->getBoundingBox().getMaxY(), pictureTop - 200);
    EXPECT_EQ(preloads("se_button.mp3"), 1);
}

// Checks that only the newest presses count, as many as the order is long: a wrong start does no
// harm, but a wrong press in the middle means entering the whole order again.
TEST_F(ButtonOrderTest, LatestPressesAreMatchedAgainstEveryAcceptedOrder)
{
    struct Case {
        const char* what;
        std::vector<engine::Vec2> presses;
        bool solved;
    };
    // The last three presses decide. 3, 1, 2, 3 ends in 1, 2, 3 and solves; 1, 2, 2, 3 ends in 2,
    // 2, 3 and does not, although 1, 2 and 3 occur in it in that order. The third case goes
    // through 2, 3, 1 and 3, 1, 2 before its seventh press completes 1, 2, 3.
    const Case cases[] = {
        {"3, 1, 2, 3 ends in the order", {three, one, two, three}, true},
        {"1, 2, 2, 3 does not", {one, two, two, three}, false},
        {"1, 2, 2, 3 and 1, 2, 3 again", {one, two, two, three, one, two, three}, true},
        {"3, 1, 2 not yet", {three, one, two}, false},
    };
    // The count of played effects is not reset between cases, so the expected number is a running
    // total: 4, 8, 15 and 18.
    int pressed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.reports.clear();
        open(1);
        pressInTurn(c.presses);
        pressed += static_cast<int>(c.presses.size());
        // The unsolved cases wait as long as the solved ones, so a branch that came late and
        // wrongly would still be caught.
        step(collectFrames);
        EXPECT_EQ(script.reports, c.solved ? Reports{"branch 11"} : Reports{});
        EXPECT_EQ(gimmick->isVisible(), !c.solved);
        EXPECT_EQ(effectsPlayed("se_button.mp3"), pressed) << "every press is heard";
    }
}

TEST_F(ButtonOrderTest, LampsUnderTheButtonsShowTheLatestPressesAndAllLightWhenSolved)
{
    auto lamps = [this] {
        std::vector<std::string> shown;
        while (const engine::Node* lamp = sprite(*gimmick, GameEventModuleGimicButtonOrder::tagLampStartFrom +
                                                               static_cast<int>(shown.size())))
            shown.push_back(shownFrame(lamp));
        return shown;
    };
    using Frames = std::vector<std::string>;
    open(1);
    EXPECT_EQ(lamps(), (Frames{"gimic_1_lamp_0.png", "gimic_1_lamp_0.png", "gimic_1_lamp_0.png"}))
        << "as many dark lamps as the longest order";
    const engine::Node* first = sprite(*gimmick, GameEventModuleGimicButtonOrder::tagLampStartFrom);
    EXPECT_FLOAT_EQ(first->getBoundingBox().getMinX(), 40 + 46) << "the row centred under the buttons' span 10..150";
    EXPECT_FLOAT_EQ(first->getBoundingBox().getMaxY(), pictureTop - 106) << "6 below the lowest button";

    struct Case {
        const char* what;
        engine::Vec2 press;
        Frames shown;
    };
    const Case cases[] = {
        {"the first press fills the left lamp", two, {"gimic_1_lamp_2.png", "gimic_1_lamp_0.png", "gimic_1_lamp_0.png"}},
        {"the next one goes beside it", four, {"gimic_1_lamp_2.png", "gimic_1_lamp_4.png", "gimic_1_lamp_0.png"}},
        {"the row fills", one, {"gimic_1_lamp_2.png", "gimic_1_lamp_4.png", "gimic_1_lamp_1.png"}},
        {"a fourth press moves the row along", two, {"gimic_1_lamp_4.png", "gimic_1_lamp_1.png", "gimic_1_lamp_2.png"}},
        {"the solving press lights every lamp", three, Frames(3, "gimic_1_lamp_lit.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tap(c.press);
        EXPECT_EQ(lamps(), c.shown);
        step(apart - 1);
    }
}

TEST_F(ButtonOrderTest, PressesTogetherOrWithinFiftyMillisecondsCombine)
{
    struct Case {
        const char* what;
        int framesBetween; // -1: two fingers in one touch event
        Ints entered;
    };
    const Case cases[] = {
        {"two fingers", -1, {407}},
        {"0.03 s apart", 2, {407}},
        {"0.2 s apart", apart, {4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(1);
        step(apart);
        if (c.framesBetween < 0) {
            touch(engine::TouchPhase::BEGAN, {{1, four}, {2, seven}});
            step();
        } else {
            tap(four);
            step(c.framesBetween - 1);
            tap(seven);
        }
        EXPECT_EQ(gimmick->enteredButtonIds, c.entered);
        EXPECT_EQ(GameEventModuleGimic::succeededEventId, c.entered == Ints{407} ? 12 : 0);
        touch(engine::TouchPhase::ENDED, {{1, four}, {2, seven}});
        step(collectFrames);
    }
}

TEST_F(ButtonOrderTest, FlashingButtonLightsForATenthAndEveryPressCounts)
{
    open(3); // one button, order (1, 1), no sound
    tap(one);
    EXPECT_EQ(shownFrame(sprite(*gimmick, 101)), "gimic_3_1_on.png");
    step(7);
    EXPECT_EQ(shownFrame(sprite(*gimmick, 101)), "gimic_3_1_off.png");
    step(apart);
    tap(one);
    EXPECT_EQ(gimmick->enteredButtonIds, (Ints{1, 1}));
    step(collectFrames);
    EXPECT_EQ(script.reports, Reports{"branch 31"});
    EXPECT_EQ(preloads(""), 0);
    EXPECT_EQ(effectsPlayed(""), 0);
}

// In contrast to a flashing button, a one-way button is still lit 12 frames after its press, and
// from then on pressing it neither enters anything nor plays the sound.
TEST_F(ButtonOrderTest, OneWayButtonsStayLitAndIgnoreFurtherPressesSilently)
{
    open(2);
    tap(one);
    step(apart);
    EXPECT_EQ(shownFrame(sprite(*gimmick, 101)), "gimic_2_1_on.png");
    tap(one);
    EXPECT_EQ(effectsPlayed("se_button.mp3"), 1);
    // A lit button ends the whole touch event: the second finger on 2 is not pressed either.
    touch(engine::TouchPhase::BEGAN, {{1, one}, {2, two}});
    touch(engine::TouchPhase::ENDED, {{1, one}, {2, two}});
    step(apart);
    EXPECT_EQ(gimmick->enteredButtonIds, Ints{1});
    EXPECT_EQ(effectsPlayed("se_button.mp3"), 1);
    // The ignored presses left the entries at just 1, so 2 and 3 complete the order. An entry
    // added by any of them would have put the last three presses out of order.
    pressInTurn({two, three});
    step(collectFrames);
    EXPECT_EQ(script.reports, Reports{"branch 21"});
}

TEST_F(ButtonOrderTest, TapsInTheHalfSecondBeforeASolvedGimmickClosesAreIgnored)
{
    open(1);
    pressInTurn({one, two});
    tap(three);
    EXPECT_FALSE(gimmick->isTouchEnabled());
    const engine::Vec2 close = centreOf(closeButton(*gimmick));
    tap(one);
    tap(close);
    step(26); // 28 steps, 0.47 s, since the solving press
    EXPECT_EQ(gimmick->enteredButtonIds, (Ints{1, 2, 3}));
    EXPECT_EQ(script.reports, Reports{});
    step(2);
    EXPECT_EQ(script.reports, Reports{"branch 11"}) << "closed, then the branch: no give-up in between";
    EXPECT_EQ(gimmick->gimic.gimicId, 0);
    EXPECT_EQ(GameEventModuleGimic::succeededEventId, 0);
    EXPECT_EQ(gimmick->getChildByTag(GameEventModuleGimic::tagButtonsLayer)->getChildrenCount(), 0u);
}

TEST_F(ButtonOrderTest, CloseButtonGivesUpAndMissingGimmicksCloseAtOnce)
{
    open(1);
    tap(centreOf(closeButton(*gimmick)));
    EXPECT_EQ(script.reports, Reports{"next"});
    EXPECT_EQ(gimmick->gimic.gimicId, -1);
    EXPECT_FALSE(gimmick->isVisible());
    EXPECT_EQ(gimmick->getChildByTag(GameEventModuleGimic::tagImage), nullptr);

    // A gimmick that is not in the table reports "next" inside show, before a frame has passed, so
    // the queue is not held up. The step after it checks that no late opening makes the gimmick
    // visible.
    gimmick->show(1, 99);
    EXPECT_EQ(script.reports, (Reports{"next", "next"}));
    step();
    EXPECT_FALSE(gimmick->isVisible());
}

// Code break: dials 1 (four faces, at 3), 2 (three faces, at 0) and 3 (two faces, at 1); code (0, 1) -> 51.
TEST_F(GimmickTest, DialsWrapAndCodesAreComparedUpToTheirLength)
{
    auto dials = add<GameEventModuleGimicCodeBreak>(script);
    dials->show(1, 5);
    step();
    EXPECT_EQ(shownFrame(sprite(*dials, 101)), "gimic_5_1_3.png");
    // Dial 1 stands on the last of its four faces, so one turn takes it from 3 round to 0. The
    // faces are then 0, 0, 1, and the second one still differs from the code.
    tap(buttonAt(10, 10));
    EXPECT_EQ(dials->dialFaces, (Ints{0, 0, 1}));
    EXPECT_EQ(shownFrame(sprite(*dials, 101)), "gimic_5_1_0.png");
    EXPECT_TRUE(dials->isTouchEnabled());
    tap(buttonAt(60, 10));
    EXPECT_EQ(dials->dialFaces, (Ints{0, 1, 1}));
    EXPECT_FALSE(dials->isTouchEnabled()) << "the third dial is not part of the code";
    EXPECT_EQ(effectsPlayed("se_dial.mp3"), 2);
    step(collectFrames);
    EXPECT_EQ(script.reports, Reports{"branch 51"});
}

TEST_F(GimmickTest, FloorSixGimmickTwoTakesTodaysDateAsItsCode)
{
    struct Case {
        int month;
        int day;
        int gimicId;
        Ints code;
    };
    const Case cases[] = {{7, 3, 2, {0, 7, 0, 3}}, {12, 25, 2, {1, 2, 2, 5}}, {7, 3, 3, {9, 9, 9, 9}}};
    auto dials = add<GameEventModuleGimicCodeBreak>(script);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gimicId * 10000 + c.month * 100 + c.day);
        setDate(2014, c.month, c.day);
        dials->show(6, c.gimicId);
        ASSERT_FALSE(dials->gimic.codes.empty());
        EXPECT_EQ(dials->gimic.codes.front().code, c.code);
        dials->dismiss(nullptr);
    }

    setDate(2014, 7, 3);
    script.reports.clear();
    dials->show(6, 2);
    step();
    const std::pair<float, int> turns[] = {{60, 7}, {160, 3}}; // dial 2 seven times, dial 4 three times
    for (const auto& [x, times] : turns)
        for (int i = 0; i < times; ++i) {
            EXPECT_TRUE(dials->isTouchEnabled());
            tap(buttonAt(x, 10));
        }
    EXPECT_FALSE(dials->isTouchEnabled());
    step(collectFrames);
    EXPECT_EQ(script.reports, Reports{"branch 61"});
}

// Panel switch: panels 1 (three states, at 2) and 2 (two states, at 0); buttons 1 (2, 0),
// 2 (0, 1) and 3 (5, -1); pattern (0, 0) -> 71.
TEST_F(GimmickTest, PanelsMoveByTheirDistancesModuloTheirStates)
{
    auto panels = add<GameEventModuleGimicInteractiveButtons>(script);
    panels->show(1, 7);
    step();
    EXPECT_EQ(shownFrame(sprite(*panels, 501)), "gimic_7_1_off.png");
    EXPECT_EQ(shownFrame(sprite(*panels, 101)), "gimic_7_1_2.png");
    struct Press {
        float x;
        Ints states;
        const char* panel1;
        const char* panel2;
    };
    const Press presses[] = {
        {10, {1, 0}, "gimic_7_1_1.png", "gimic_7_2_0.png"},  // 2 + 2 wraps to 1; distance 0 leaves panel 2
        {110, {0, 1}, "gimic_7_1_0.png", "gimic_7_2_1.png"}, // 1 + 5 and 0 - 1, each kept within the states
        {60, {0, 0}, "gimic_7_1_0.png", "gimic_7_2_0.png"},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.x);
        EXPECT_TRUE(panels->isTouchEnabled());
        tap(buttonAt(press.x, 110));
        EXPECT_EQ(panels->panelStates, press.states);
        EXPECT_EQ(shownFrame(sprite(*panels, 101)), press.panel1);
        EXPECT_EQ(shownFrame(sprite(*panels, 102)), press.panel2);
        step(apart);
    }
    step(collectFrames);
    EXPECT_EQ(script.reports, Reports{"branch 71"});
    EXPECT_EQ(effectsPlayed("se_switch.mp3"), 3);
}

TEST_F(GimmickTest, FloorSixGimmickTwoPanelsTakeTodaysDate)
{
    setDate(2014, 2, 14);
    auto panels = add<GameEventModuleGimicInteractiveButtons>(script);
    panels->show(6, 2);
    step();
    EXPECT_EQ(panels->gimic.patterns.front().pattern, (Ints{0, 2, 1, 4}));
    // The first digit is 0, where panel 1 already stands, so its button is left alone; the other
    // three buttons are pressed as often as their digits say, 2, 1 and 4 times.
    const std::pair<float, int> presses[] = {{60, 2}, {110, 1}, {160, 4}};
    for (const auto& [x, times] : presses)
        for (int i = 0; i < times; ++i)
            tap(buttonAt(x, 110));
    EXPECT_EQ(panels->panelStates, (Ints{0, 2, 1, 4}));
    step(collectFrames);
    EXPECT_EQ(script.reports, Reports{"branch 62"});
}

// Sliding pieces: five areas, three on top (origins 40, 100, 160 across, 40 down) and two
// below (70 and 130 across, 100 down); pattern (0, 1, 2, 3, 4) -> 91.
class PazzleTileTest : public GimmickTest {
protected:
    void SetUp() override
    {
        GimmickTest::SetUp();
        board = add<GameEventModuleGimicPazzleTile>(script);
    }

    // A named piece starts on the area one below its id, so {2, 4} fills areas 1 and 3 and leaves
    // 0, 2 and 4 empty.
    void open(Ints pieceIds)
    {
        board->show(1, 9, std::move(pieceIds));
        step();
    }

    // Picks a piece up at `from` and lets it go with its centre at `to`.
    static void drag(engine::Vec2 from, engine::Vec2 to)
    {
        const engine::Vec2 finger = to - engine::Vec2(0, 15); // the 30-high piece rides above the finger
        touch(engine::TouchPhase::BEGAN, {{1, from}});
        step();
        touch(engine::TouchPhase::MOVED, {{1, finger}});
        step();
        touch(engine::TouchPhase::ENDED, {{1, finger}});
        step();
    }

    // For pieces on the board only: a piece that was not named in open has no sprite, and the null
    // would be dereferenced.
    engine::Vec2 pieceAt(int pieceId) const { return sprite(*board, 100 + pieceId)->getPosition(); }

    // Indexed like areaContents, where 0 stands for an empty area. A piece at rest has its centre
    // exactly on one of these points, so positions can be compared for equality.
    const std::vector<engine::Vec2> areas = {areaAt(40, 40), areaAt(100, 40), areaAt(160, 40), areaAt(70, 100),
                                             areaAt(130, 100)};
    engine::RefPtr<GameEventModuleGimicPazzleTile> board;
};

TEST_F(PazzleTileTest, OnlyTheNamedPiecesLieOnTheirAreas)
{
    open({2, 4});
    EXPECT_EQ(board->areaContents, (Ints{0, 2, 0, 4, 0}));
    EXPECT_EQ(sprite(*board, 101), nullptr);
    EXPECT_EQ(sprite(*board, 103), nullptr);
    EXPECT_EQ(pieceAt(2), areas[1]);
    EXPECT_EQ(pieceAt(4), areas[3]);
    EXPECT_EQ(shownFrame(sprite(*board, 102)), "gimic_9_2.png");
    EXPECT_EQ(board->getPatternIndexOfPieceId(4), 3);
    // A piece that is not on the board has no area, which shows as index -1 here and as (-1, -1)
    // for its position.
    EXPECT_EQ(board->getPatternIndexOfPieceId(1), -1);
    EXPECT_EQ(board->getRelativePositionByPieceId(1), engine::Vec2(-1, -1));
    EXPECT_EQ(preloads("se_slide.mp3"), 1);
}

TEST_F(PazzleTileTest, DropsSwapMoveReturnOrChangeNothing)
{
    struct Case {
        const char* what;
        engine::Vec2 to;
        Ints contents;
        engine::Vec2 piece2;
        engine::Vec2 piece4;
        int z2;
    };
    // A resting piece has z order 500 and a lifted one 510. Landing on an area brings it back to
    // 500, even if that is the area it came from; a drop outside them all returns it without
    // lowering it. The last case lands 20 pixels off in both directions and still settles on the
    // exact point.
    const Case cases[] = {
        {"onto the area of piece 4: they swap", areas[3], {0, 4, 0, 2, 0}, areas[3], areas[1], 500},
        {"onto an empty area", areas[0], {2, 0, 0, 4, 0}, areas[0], areas[3], 500},
        {"back onto its own area", areas[1], {0, 2, 0, 4, 0}, areas[1], areas[3], 500},
        {"outside every area: back, still raised", engine::Vec2(300, 60), {0, 2, 0, 4, 0}, areas[1], areas[3], 510},
        {"near an area, inside its drop rectangle", areas[2] + engine::Vec2(20, 20), {0, 0, 2, 4, 0}, areas[2], areas[3], 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Showing the board again puts the pieces back, so a drag from area 1 picks up piece 2 in
        // each case, even after the first case has left piece 4 there.
        open({2, 4});
        drag(areas[1], c.to);
        EXPECT_EQ(board->draggedPieceId, 0);
        EXPECT_EQ(board->areaContents, c.contents);
        EXPECT_EQ(pieceAt(2), c.piece2);
        EXPECT_EQ(pieceAt(4), c.piece4);
        EXPECT_EQ(sprite(*board, 102)->getLocalZOrder(), c.z2);
    }
    EXPECT_TRUE(script.reports.empty());
    EXPECT_EQ(effectsPlayed("se_slide.mp3"), 0) << "dragging makes no sound";
}

TEST_F(PazzleTileTest, PieceRidesAboveTheFingerAndASecondFingerCannotStartADrag)
{
    open({2, 4});
    touch(engine::TouchPhase::BEGAN, {{1, areas[1]}});
    step();
    EXPECT_EQ(board->draggedPieceId, 2);
    EXPECT_EQ(sprite(*board, 102)->getLocalZOrder(), 510);
    touch(engine::TouchPhase::BEGAN, {{2, areas[3]}});
    touch(engine::TouchPhase::MOVED, {{1, engine::Vec2(200, 200)}});
    step();
    EXPECT_EQ(board->draggedPieceId, 2);
    EXPECT_EQ(pieceAt(2), engine::Vec2(200, 215));
    EXPECT_EQ(pieceAt(4), areas[3]) << "the second finger moves nothing";
    // Cancelling ends the drag as lifting the finger does: let go far from the areas, the piece
    // goes home to area 1.
    touch(engine::TouchPhase::CANCELLED, {{1, engine::Vec2(200, 200)}, {2, areas[3]}});
    step();
    EXPECT_EQ(board->draggedPieceId, 0);
    EXPECT_EQ(pieceAt(2), areas[1]);
}

TEST_F(PazzleTileTest, PatternWithAnEmptyFirstAreaSolvesOnlyWhenItIsEmpty)
{
    open({1, 2, 3, 4});
    EXPECT_EQ(board->areaContents, (Ints{1, 2, 3, 4, 0}));
    const std::pair<int, int> moves[] = {{3, 4}, {2, 3}, {1, 2}, {0, 1}}; // from area, to area
    for (const auto& [from, to] : moves) {
        EXPECT_TRUE(board->isTouchEnabled()) << "not solved before the last move";
        drag(areas[static_cast<std::size_t>(from)], areas[static_cast<std::size_t>(to)]);
    }
    EXPECT_EQ(board->areaContents, (Ints{0, 1, 2, 3, 4}));
    EXPECT_FALSE(board->isTouchEnabled());
    drag(areas[1], areas[0]); // ignored while the solved board waits to close
    EXPECT_EQ(board->areaContents, (Ints{0, 1, 2, 3, 4}));
    step(collectFrames);
    EXPECT_EQ(script.reports, Reports{"branch 91"});
    EXPECT_FALSE(board->isVisible());
}

} // namespace
