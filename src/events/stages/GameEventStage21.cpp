#include "events/stages/GameEventStage21.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

// The numbers do not follow the order of play, which is 1, 5, 2, 4, 3, 6: the bottle is filled (3)
// after the puzzle box is opened (4). Test a flag by name and do not infer progress from its size.
constexpr int flagKeyTaken = 1;
constexpr int flagPuzzleBoxTaken = 2;
constexpr int flagBottleFilled = 3;
constexpr int flagPuzzleBoxOpened = 4;
constexpr int flagChestOpened = 5;
constexpr int flagFountainMoved = 6;

constexpr int eventPainting = 1;
constexpr int eventDesk = 2;
constexpr int eventShelf = 3;
constexpr int eventDiary = 4;
constexpr int eventFountain = 5;
constexpr int eventFountainPool = 6;
constexpr int eventStoneLid = 7;
constexpr int eventChest = 8;
constexpr int eventStairs = 9;

constexpr int objectIdFountain = 85;
constexpr int gimicPuzzleBox = 15;

// load and the stone lid event pass the same moved list with the same timing, so the fountain
// looks alike on re-entry and just after it has moved.
const std::vector<int> fountainIdle = {1, 2};
const std::vector<int> fountainMoved = {9, 10};

} // namespace

GameEventStage21* GameEventStage21::create()
{
    return engine::createAutoreleased<GameEventStage21>();
}

bool GameEventStage21::init()
{
    // The stone lid event hands this number to FloorBlocks::pushStairs, so it must be set before
    // events are launched.
    floorNumber = 21;
    return true;
}

void GameEventStage21::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    // Each step hands the previous item on, so the steps are replayed in the order they happen.
    if (has(flagKeyTaken)) {
        pushAddItem(itemSmallKey, mainSequence);
    }
    if (has(flagChestOpened)) {
        pushRemoveItem(itemSmallKey, mainSequence);
        pushChangeObjectFrame(objectIdBox, 2, mainSequence);
    }
    if (has(flagPuzzleBoxTaken)) {
        pushAddItem(itemPuzzleBox, mainSequence);
    }
    if (has(flagPuzzleBoxOpened)) {
        pushRemoveItem(itemPuzzleBox, mainSequence);
        pushAddItem(itemEmptyBottle, mainSequence);
    }
    if (has(flagBottleFilled)) {
        pushRemoveItem(itemEmptyBottle, mainSequence);
        pushAddItem(itemWaterBottle, mainSequence);
    }
    if (has(flagFountainMoved)) {
        pushRemoveItem(itemWaterBottle, mainSequence);
        pushAddObject(objectIdStairs, mainSequence);
        pushAnimateObject(objectIdFountain, fountainMoved, 0.5f, 0, mainSequence);
    } else {
        pushAnimateObject(objectIdFountain, fountainIdle, 0.5f, 0, mainSequence);
    }
    executeSequence();
}

void GameEventStage21::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (eventId) {
    case eventPainting:
        pushMessage(1, mainSequence);
        pushMessage(2, mainSequence);
        break;
    case eventDesk:
        if (has(flagKeyTaken)) {
            pushMessage(39, mainSequence);
        } else {
            pushMessage(3, mainSequence);
            pushAddItem(itemSmallKey, mainSequence);
            pushSimpleImage(69, mainSequence);
            pushMessage(4, mainSequence);
            pushFlag(flagKeyTaken, mainSequence);
        }
        break;
    case eventShelf:
        pushMessage(5, mainSequence);
        pushMessage(6, mainSequence);
        pushMessage(7, mainSequence);
        break;
    case eventDiary:
        pushMessage(8, mainSequence);
        pushMessage(9, mainSequence);
        pushMessage(10, mainSequence);
        break;
    case eventFountain:
        pushMessage(16, mainSequence);
        pushSpecificEffect(effectFountain, objectIdFountain, mainSequence);
        break;
    case eventFountainPool:
        // Every look at the pool sets the fountain playing first.
        pushSpecificEffect(effectFountain, objectIdFountain, mainSequence);
        if (has(flagBottleFilled)) {
            pushMessage(15, mainSequence);
        } else if (item == itemEmptyBottle) {
            pushMessage(12, mainSequence);
            pushMessage(13, mainSequence);
            pushWait(1, mainSequence);
            pushMessage(14, mainSequence);
            pushRemoveItem(itemEmptyBottle, mainSequence);
            pushAddItem(itemWaterBottle, mainSequence);
            pushSimpleImage(72, mainSequence);
            pushMessage(40, mainSequence);
            pushFlag(flagBottleFilled, mainSequence);
        } else {
            pushMessage(11, mainSequence);
        }
        break;
    case eventStoneLid:
        pushSpecificEffect(effectFountain, objectIdFountain, mainSequence);
        // Once the fountain has moved the water has done its work, whatever is selected.
        if (has(flagFountainMoved)) {
            pushMessage(38, mainSequence);
        } else if (item == itemWaterBottle) {
            pushMessage(18, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_drag.mp3", mainSequence);
            pushRemoveItem(itemWaterBottle, mainSequence);
            pushAnimateObject(objectIdFountain, fountainMoved, 0.5f, 0, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(27, mainSequence);
            pushWait(1, mainSequence);
            pushSE("se_heavy.mp3", mainSequence);
            FloorBlocks::pushStairs(heroObjectId(), floorNumber, 28, mainSequence);
            pushFlag(flagFountainMoved, mainSequence);
        } else {
            pushMessage(17, mainSequence);
        }
        break;
    case eventChest:
        if (has(flagPuzzleBoxTaken)) {
            pushMessage(20, mainSequence);
            pushMessage(41, mainSequence);
        } else if (has(flagChestOpened)) {
            pushMessage(20, mainSequence);
            pushAddItem(itemPuzzleBox, mainSequence);
            pushSimpleImage(138, mainSequence);
            pushMessage(24, mainSequence);
            pushFlag(flagPuzzleBoxTaken, mainSequence);
        } else if (item == itemSmallKey) {
            pushMessage(22, mainSequence);
            pushRemoveItem(itemSmallKey, mainSequence);
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdBox, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(23, mainSequence);
            pushFlag(flagChestOpened, mainSequence);
        } else {
            pushMessage(20, mainSequence);
            pushMessage(21, mainSequence);
        }
        break;
    case eventStairs:
        pushMessage(29, mainSequence);
        pushMessage(30, mainSequence);
        pushNextStage(mainSequence);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage21::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    if (itemId == itemPuzzleBox) {
        pushGimicButtonOrder(gimicPuzzleBox, mainSequence);
    } else {
        FloorBlocks::pushItemPicture(itemId,
                                     {{itemHandle, 68},
                                      {itemHammer, 3},
                                      {itemSmallKey, 69},
                                      {itemEmptyBottle, 71},
                                      {itemWaterBottle, 72}},
                                     mainSequence);
    }
    executeOrReturnControl();
}

// Everything here goes to branchSequence, which executeBranchIfAny deals with at the end; a step
// pushed to mainSequence by mistake would not belong to that run.
void GameEventStage21::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 10: pushMessage(42, branchSequence); break;
    case 11:
        pushMessage(49, branchSequence);
        pushMessage(50, branchSequence);
        break;
    case 12: pushMessage(31, branchSequence); break;
    case 13: pushMessage(32, branchSequence); break;
    case 14:
        pushMessage(33, branchSequence);
        pushMessage(34, branchSequence);
        break;
    case 15:
        pushMessage(35, branchSequence);
        pushMessage(36, branchSequence);
        break;
    // Swaps the puzzle box for the empty bottle, the item the fountain pool looks for in launch.
    // The flag makes load repeat the swap; without it the box would return unopened.
    case 16:
        pushSE("se_open.mp3", branchSequence);
        pushRemoveItem(itemPuzzleBox, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(25, branchSequence);
        pushMessage(26, branchSequence);
        pushAddItem(itemEmptyBottle, branchSequence);
        pushSimpleImage(71, branchSequence);
        pushMessage(51, branchSequence);
        pushFlag(flagPuzzleBoxOpened, branchSequence);
        break;
    case 17:
        pushMessage(100, branchSequence);
        // A direct call, not a queued step: it is made while the branch is being built, before the
        // queue is executed.
        OSHandler::gameCenterAchievementSubmit("secret21", 100);
        break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage21::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    // Goes from the latest progress back to the earliest, since older flags remain set; reversed,
    // the key's hint would hide the later ones.
    if (has(flagFountainMoved)) {
        FloorBlocks::pushHintRun(60, 65, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(52, 53, mainSequence);
        if (has(flagBottleFilled)) {
            pushMessage(59, mainSequence);
        } else if (has(flagPuzzleBoxOpened)) {
            pushMessage(58, mainSequence);
        } else if (has(flagPuzzleBoxTaken)) {
            FloorBlocks::pushOneOf({56, 57}, mainSequence);
        } else if (has(flagKeyTaken)) {
            pushMessage(55, mainSequence);
        } else {
            pushMessage(54, mainSequence);
        }
    }
    // Pushed on both paths, so the queue is not empty here and executeSequence is enough.
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
