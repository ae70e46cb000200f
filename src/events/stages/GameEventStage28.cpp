#include "events/stages/GameEventStage28.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "engine/Random.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

namespace {

// load() rebuilds the floor from these flag numbers, so renumbering one would make stored progress
// read as a different step. They are separate from the event and item numbers: 3 is the case flag
// here, the box as an event and the hammer as an item.
constexpr int flagCrateBroken = 1;
// The one flag here that is cleared again, by chase(). The others stay set after their item is
// used up, so whether something is still held has to be worked out from pairs of flags, as exit()
// does.
constexpr int flagYarnHeld = 2;
constexpr int flagCaseTaken = 3;
constexpr int flagCaseOpened = 4;
constexpr int flagBoxOpened = 5;
constexpr int flagChasePlayed = 6;
constexpr int flagStairsOpen = 7;

constexpr int eventNotice = 1;
constexpr int eventCrate = 2;
constexpr int eventBox = 3;
constexpr int eventWindow = 4;
constexpr int eventButtonStand = 5;
constexpr int eventShelf = 6;
constexpr int eventStairs = 7;

constexpr int objectIdTable = 5;
constexpr int objectIdCrate = 118;
constexpr int objectIdCat = 120;
constexpr int objectIdYarn = 121;

constexpr int gimicCase = 23;
constexpr int gimicButtonStand = 20;

// The table and the box are drawn over the cat that runs behind them.
constexpr int zOrderFront = 600;
// Above zOrderFront, so the yarn dropped in exit() is drawn over the table and the box too.
constexpr int zOrderYarn = 610;

constexpr int chaseRow = 3;

// One move of the running cat: a step to a column (with a short pause), a leap to it (no
// pause), or the yarn rolling out of sight.
struct ChaseMove {
    enum Kind { step,
                jump,
                yarnGone } kind;
    // Target column in chaseRow; yarnGone doesn't use it, hence the 0 in its entry.
    int column;
};

constexpr ChaseMove chaseMoves[] = {
    {ChaseMove::step, 6},
    {ChaseMove::step, 5},
    {ChaseMove::step, 4},
    {ChaseMove::step, 3},
    {ChaseMove::step, 2},
    {ChaseMove::step, 1},
    {ChaseMove::jump, 7},
    {ChaseMove::step, 6},
    {ChaseMove::step, 5},
    {ChaseMove::step, 6},
    {ChaseMove::step, 7},
    {ChaseMove::step, 6},
    {ChaseMove::step, 5},
    {ChaseMove::step, 4},
    {ChaseMove::step, 3},
    {ChaseMove::step, 4},
    {ChaseMove::step, 5},
    {ChaseMove::step, 4},
    {ChaseMove::step, 3},
    {ChaseMove::step, 2},
    {ChaseMove::step, 1},
    {ChaseMove::jump, 7},
    {ChaseMove::step, 6},
    {ChaseMove::step, 5},
    {ChaseMove::step, 6},
    {ChaseMove::step, 7},
    {ChaseMove::jump, 1},
    {ChaseMove::step, 2},
    {ChaseMove::step, 3},
    {ChaseMove::step, 4},
    {ChaseMove::yarnGone, 0},
    {ChaseMove::step, 3},
    {ChaseMove::step, 4},
    {ChaseMove::step, 5},
    {ChaseMove::step, 6},
};

} // namespace

GameEventStage28* GameEventStage28::create()
{
    return engine::createAutoreleased<GameEventStage28>();
}

bool GameEventStage28::init()
{
    floorNumber = 28;
    return true;
}

void GameEventStage28::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    pushChangeObjectZOrder(objectIdTable, zOrderFront, mainSequence);
    pushChangeObjectZOrder(objectIdCupboard, zOrderFront, mainSequence);
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    if (has(flagCrateBroken)) {
        pushChangeObjectFrame(objectIdCrate, 2, mainSequence);
    }
    // Each step hands the previous item on, so the steps are replayed in the order they happen.
    if (has(flagCaseTaken)) {
        pushAddItem(itemDialCase, mainSequence);
    }
    if (has(flagCaseOpened)) {
        pushRemoveItem(itemDialCase, mainSequence);
        pushAddItem(itemBoxKey, mainSequence);
    }
    if (has(flagBoxOpened)) {
        pushRemoveItem(itemBoxKey, mainSequence);
        pushChangeObjectFrame(objectIdCupboard, 2, mainSequence);
    }
    if (has(flagYarnHeld)) {
        pushAddItem(itemYarn, mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage28::launch(int eventId)
{
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (eventId) {
    case eventNotice:
        pushMessage(8, mainSequence);
        pushAccessibleImage(106, mainSequence);
        break;
    case eventCrate:
        pushAccessibleImage(has(flagCrateBroken) ? 144 : 143, mainSequence);
        break;
    case eventBox:
        if (has(flagBoxOpened) && has(flagYarnHeld)) {
            pushMessage(12, mainSequence);
            pushMessage(24, mainSequence);
            pushMessage(25, mainSequence);
        } else if (has(flagBoxOpened)) {
            pushMessage(12, mainSequence);
            pushAddItem(itemYarn, mainSequence);
            pushSimpleImage(108, mainSequence);
            pushMessage(24, mainSequence);
            pushMessage(16, mainSequence);
            pushFlag(flagYarnHeld, mainSequence);
        } else if (item == itemBoxKey) {
            pushMessage(14, mainSequence);
            pushRemoveItem(itemBoxKey, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdCupboard, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(15, mainSequence);
            pushFlag(flagBoxOpened, mainSequence);
        } else {
            pushMessage(12, mainSequence);
            pushMessage(13, mainSequence);
        }
        break;
    case eventWindow:
        pushMessage(10, mainSequence);
        pushMessage(11, mainSequence);
        break;
    case eventButtonStand:
        if (has(flagStairsOpen)) {
            pushMessage(26, mainSequence);
        } else {
            pushMessage(17, mainSequence);
            pushGimicButtonOrder(gimicButtonStand, mainSequence);
        }
        break;
    case eventShelf:
        pushMessage(20, mainSequence);
        if (has(flagCaseTaken)) {
            pushMessage(27, mainSequence);
        } else {
            pushAddItem(itemDialCase, mainSequence);
            pushSimpleImage(139, mainSequence);
            pushMessage(21, mainSequence);
            pushFlag(flagCaseTaken, mainSequence);
        }
        break;
    case eventStairs:
        exit(player);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage28::exit(const PlayerStruct& player)
{
    const FloorBlocks::Flags has{player};
    pushMessage(22, mainSequence);
    pushMessage(23, mainSequence);
    const bool yarnHeld = has(flagYarnHeld);
    const bool caseHeld = has(flagCaseTaken) && !has(flagCaseOpened);
    const bool keyHeld = has(flagCaseOpened) && !has(flagBoxOpened);
    if (yarnHeld || caseHeld || keyHeld) {
        pushMessage(36, mainSequence);
        pushMessage(37, mainSequence);
        pushRemoveItem(itemYarn, mainSequence);
        pushRemoveItem(itemDialCase, mainSequence);
        pushRemoveItem(itemBoxKey, mainSequence);
        pushMessage(38, mainSequence);
        pushMessage(39, mainSequence);
        pushMessage(40, mainSequence);
    }
    if (yarnHeld) {
        // The hero slips away upstairs and drops the yarn; the cat comes, looks about, finds it.
        pushAddObject(objectIdYarn, mainSequence);
        pushChangeObjectAddress(objectIdYarn, engine::Vec2(8, 3), mainSequence);
        pushRemoveObject(heroObjectId(), mainSequence);
        pushChangeObjectZOrder(objectIdYarn, zOrderYarn, mainSequence);
        pushWait(1, mainSequence);
        pushAddObject(objectIdCat, mainSequence);
        pushMoveTo(objectIdCat, engine::Vec2(4, 6), mainSequence);
        pushTurn(objectIdCat, directionDown, mainSequence);
        pushWait(0.5f, mainSequence);
        pushTurn(objectIdCat, directionLeft, mainSequence);
        pushWait(0.2f, mainSequence);
        pushTurn(objectIdCat, directionDown, mainSequence);
        pushWait(0.2f, mainSequence);
        pushTurn(objectIdCat, directionRight, mainSequence);
        pushWait(0.2f, mainSequence);
        pushTurn(objectIdCat, directionDown, mainSequence);
        pushWait(0.2f, mainSequence);
        pushTurn(objectIdCat, directionRight, mainSequence);
        pushWait(0.5f, mainSequence);
        pushJump(objectIdCat, 60, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMoveTo(objectIdCat, engine::Vec2(8, 4), mainSequence);
        pushTurn(objectIdCat, directionUp, mainSequence);
        pushWait(0.5f, mainSequence);
        pushRemoveObject(objectIdYarn, mainSequence);
        for (int hop = 0; hop < 3; ++hop) {
            pushJump(objectIdCat, 60, mainSequence);
            pushWait(0.4f, mainSequence);
        }
        OSHandler::gameCenterAchievementSubmit("secret28", 100);
    }
    pushNextStage(mainSequence);
}

// The yarn thrown into the cat's den: the cat chases it up and down row 3, through the table and
// the box, until both are gone.
void GameEventStage28::chase()
{
    const int hero = heroObjectId();
    pushRemoveItem(itemYarn, branchSequence);
    pushMessage(6, branchSequence);
    pushChangeObjectPassibility(objectIdTable, true, branchSequence);
    pushChangeObjectPassibility(objectIdCupboard, true, branchSequence);
    pushAddObject(objectIdCat, branchSequence);
    pushAddObject(objectIdYarn, branchSequence);
    pushMoveTo(hero, engine::Vec2(4, 5), branchSequence);
    pushTurn(hero, directionUp, branchSequence);
    pushWait(1, branchSequence);
    for (const ChaseMove& move : chaseMoves) {
        const engine::Vec2 address(static_cast<float>(move.column), chaseRow);
        if (move.kind == ChaseMove::step) {
            pushMoveTo(objectIdCat, address, branchSequence);
            pushWait(0.02f, branchSequence);
        } else if (move.kind == ChaseMove::jump) {
            pushChangeObjectAddress(objectIdCat, address, branchSequence);
        } else {
            pushRemoveObject(objectIdYarn, branchSequence);
        }
    }
    pushMoveTo(objectIdCat, engine::Vec2(7, chaseRow), branchSequence);
    pushRemoveObject(objectIdCat, branchSequence);
    pushChangeObjectPassibility(objectIdTable, false, branchSequence);
    pushChangeObjectPassibility(objectIdCupboard, false, branchSequence);
    pushMessage(7, branchSequence);
    pushDeflag(flagYarnHeld, branchSequence);
    pushFlag(flagChasePlayed, branchSequence);
}

void GameEventStage28::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    if (itemId == itemDialCase) {
        pushGimicCodeBreak(gimicCase, mainSequence);
    } else {
        FloorBlocks::pushItemPicture(itemId, {{itemHandle, 68}, {itemHammer, 3}, {itemBoxKey, 107}, {itemYarn, 108}},
                                     mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage28::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 8:
        pushMessage(30, branchSequence);
        break;
    case 9:
        pushMessage(31, branchSequence);
        pushMessage(32, branchSequence);
        break;
    case 10:
        pushMessage(9, branchSequence);
        break;
    case 11:
        pushMessage(28, branchSequence);
        break;
    case 12:
        pushMessage(29, branchSequence);
        break;
    case 13:
        pushSE("se_open.mp3", branchSequence);
        pushRemoveItem(itemDialCase, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(33, branchSequence);
        pushAddItem(itemBoxKey, branchSequence);
        pushSimpleImage(107, branchSequence);
        pushMessage(34, branchSequence);
        pushMessage(35, branchSequence);
        pushFlag(flagCaseOpened, branchSequence);
        break;
    case 14:
        FloorBlocks::pushStairsAfterMessage(heroObjectId(), floorNumber, 18, 19, flagStairsOpen, branchSequence);
        break;
    case 15:
        pushMessage(100, branchSequence);
        break;
    case 16:
        pushMessage(1, branchSequence);
        break;
    case 17:
        FloorBlocks::pushHammerBlow(heroObjectId(), 2, branchSequence);
        pushChangeObjectFrame(objectIdCrate, 2, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(3, branchSequence);
        pushFlag(flagCrateBroken, branchSequence);
        break;
    case 18:
        pushMessage(4, branchSequence);
        pushMessage(5, branchSequence);
        break;
    case 19:
        chase();
        break;
    default:
        break;
    }
    executeBranchIfAny();
}

void GameEventStage28::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    if (has(flagStairsOpen)) {
        FloorBlocks::pushHintRun(50, 54, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(41, 42, mainSequence);
        // Tested first because the chase clears flagYarnHeld but leaves the case flags set; lower
        // down, a finished chase would fall through to message 47.
        if (has(flagChasePlayed)) {
            pushMessage(49, mainSequence);
        } else if (!has(flagCrateBroken)) {
            // An unbroken crate outranks the yarn and the case, so this hint also comes up for a
            // player who already holds the yarn.
            pushMessage(46, mainSequence);
        } else if (has(flagYarnHeld)) {
            pushMessage(48, mainSequence);
        } else if (has(flagCaseOpened)) {
            pushMessage(47, mainSequence);
        } else if (has(flagCaseTaken)) {
            // The lowest random bit picks message 44 or 45.
            pushMessage(44 + (engine::Random::next() & 1), mainSequence);
        } else {
            pushMessage(43, mainSequence);
        }
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
