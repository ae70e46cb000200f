#include "events/stages/GameEventStage25.h"

#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

std::array<int32_t, 4> GameEventStage25::drawingMark = {91, 92, 93, 90};
uint32_t GameEventStage25::lastAccessDrawing = 0;

namespace {

constexpr int flagDrawingsSolved = 1;
constexpr int flagStairsOpen = 2;

constexpr int eventButtonStand = 10;
constexpr int eventStairs = 19;

constexpr int firstMark = 90;
constexpr int lastMark = 93;
constexpr int objectIdFirstDrawing = 169;
constexpr int objectIdButtonStand = 188;
constexpr int gimicButtonStand = 20;

constexpr std::array<int32_t, 4> startingMarks = {91, 92, 93, 90};
// Each drawing starts on a mark other than its solved one, so at least four changes are needed.
constexpr std::array<int32_t, 4> solvedMarks = {90, 91, 92, 93};

// The frame of a drawing that shows a mark.
int frameOfMark(int mark)
{
    // Frames do not follow the order of the marks: the starting marks 91, 92, 93, 90 give frames
    // 4, 1, 3, 2 and the solved marks give 2, 4, 1, 3.
    switch (mark) {
    case 90: return 2;
    case 91: return 4;
    case 92: return 1;
    case 93: return 3;
    default: return 1;
    }
}

void pushDrawingFrames(const std::array<int32_t, 4>& marks)
{
    // The drawings must keep consecutive object ids, 169 to 172, in the same order as the marks.
    for (int n = 0; n < 4; ++n) {
        GameEventStageAbstract::pushChangeObjectFrame(objectIdFirstDrawing + n, frameOfMark(marks[n]), GameEventStageAbstract::mainSequence);
    }
}

// The mark that branch events 11 to 14 choose; 0 for other events.
int markOfBranch(int branchId)
{
    switch (branchId) {
    case 11: return 91;
    case 12: return 92;
    case 13: return 93;
    case 14: return 90;
    default: return 0;
    }
}

} // namespace

GameEventStage25* GameEventStage25::create()
{
    return engine::createAutoreleased<GameEventStage25>();
}

bool GameEventStage25::init()
{
    floorNumber = 25;
    // The marks are static and would otherwise carry over from an earlier visit, while load shows
    // the starting frames on an unsolved floor.
    drawingMark = startingMarks;
    return true;
}

void GameEventStage25::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(31, mainSequence);
    pushAddItem(3, mainSequence);
    if (ModelPlayer::isFlaged(player, flagDrawingsSolved)) {
        pushAddObject(objectIdButtonStand, mainSequence);
        pushDrawingFrames(solvedMarks);
    } else {
        pushDrawingFrames(startingMarks);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage25::showDrawing(unsigned int n)
{
    lastAccessDrawing = n;
    // An index outside the array yields 0, which fails the range test below, so no picture opens.
    const int mark = n < drawingMark.size() ? drawingMark[n] : 0;
    if (mark >= firstMark && mark <= lastMark) {
        pushAccessibleImage(mark, mainSequence);
    }
}

void GameEventStage25::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();

    switch (eventId) {
    case 1:
    case 2:
    case 3:
    case 4:
        pushMessage(1, mainSequence);
        // Events count from 1 and the array from 0, so event 4 opens drawing 3.
        showDrawing(static_cast<unsigned int>(eventId - 1));
        break;
    case 5:
    case 6:
    case 7:
    case 9:
    case 17:
        pushMessage(4, mainSequence);
        pushMessage(5, mainSequence);
        break;
    case 8:
        pushMessage(4, mainSequence);
        pushMessage(6, mainSequence);
        pushMessage(7, mainSequence);
        break;
    case eventButtonStand:
        if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
            pushMessage(9, mainSequence);
        } else {
            pushMessage(8, mainSequence);
            pushGimicButtonOrder(gimicButtonStand, mainSequence);
        }
        break;
    case eventStairs:
        pushMessage(17, mainSequence);
        pushNextStage(mainSequence);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage25::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{31, 68}, {3, 3}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage25::chooseMark(int mark)
{
    // Once solved, the drawings are fixed: this return keeps both the frames and drawingMark from
    // changing.
    if (ModelPlayer::isFlaged(ModelPlayer::find(), flagDrawingsSolved)) {
        pushMessage(3, branchSequence);
        return;
    }
    // Keeps the array access in range by falling back to the first drawing.
    const unsigned int drawing = lastAccessDrawing < drawingMark.size() ? lastAccessDrawing : 0;
    pushWait(0.1f, branchSequence);
    // The frame changes on branchSequence, while the sound and what follows go on mainSequence,
    // after the close-up.
    pushChangeObjectFrame(objectIdFirstDrawing + static_cast<int>(drawing), frameOfMark(mark), branchSequence);
    pushSE("se_button.mp3", mainSequence);
    drawingMark[drawing] = mark;
    // Needs the new mark already stored. Choosing 90, 91, 92 and 93 for drawings 0 to 3 in turn
    // passes through 90, 92, 93, 90 and matches only at the fourth choice. A mark may stand on two
    // drawings meanwhile.
    if (drawingMark == solvedMarks) {
        pushSimpleImage(mark, mainSequence);
        pushWait(0.5f, mainSequence);
        pushSE("se_heavy.mp3", mainSequence);
        pushAddObject(objectIdButtonStand, mainSequence);
        pushJump(heroObjectId(), 60, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(2, mainSequence);
        pushFlag(flagDrawingsSolved, mainSequence);
    } else {
        // The close-up opens again on the drawing's new mark.
        pushAccessibleImage(mark, mainSequence);
    }
}

void GameEventStage25::launchBranchEvent(int branchId)
{
    // Works because 0 is not a mark: a branch outside 11 to 14 fails this test and falls through
    // to the others.
    if (const int mark = markOfBranch(branchId)) {
        chooseMark(mark);
    } else if (branchId == 15) {
        pushMessage(12, branchSequence);
    } else if (branchId == 16) {
        for (int message = 13; message <= 16; ++message) {
            pushMessage(message, branchSequence);
        }
    } else if (branchId == 18) {
        FloorBlocks::pushStairsAfterMessage(heroObjectId(), floorNumber, 10, 11, flagStairsOpen, branchSequence);
    } else if (branchId == 19) {
        pushMessage(100, branchSequence);
    }
    executeBranchIfAny();
}

void GameEventStage25::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(22, 29, mainSequence);
        // Submitted when a hint is asked for after the stairs have opened, not when the floor is
        // solved.
        OSHandler::gameCenterAchievementSubmit("secret25", 100);
    } else {
        FloorBlocks::pushHintOpening(18, 19, mainSequence);
        pushMessage(ModelPlayer::isFlaged(player, flagDrawingsSolved) ? 21 : 20, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
