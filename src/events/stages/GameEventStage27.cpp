#include "events/stages/GameEventStage27.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

constexpr int flagRodTaken = 1;
constexpr int flagStoneTaken = 2;
// The flags for the stone, the chip, the shuttle and the key mark successive steps, and an earlier
// one stays set when a later one is reached. Code that asks for the current step therefore tests
// the latest first.
constexpr int flagStoneChipped = 3;
constexpr int flagShuttleDone = 4;
constexpr int flagKeyJoined = 5;
constexpr int flagHandleGiven = 6;
constexpr int flagHandleReturned = 7;
constexpr int flagStairsOpen = 8;

constexpr int eventNotice = 1;
constexpr int eventRack = 2;
constexpr int eventWindow = 3;
constexpr int eventHearth = 4;
constexpr int eventBench = 5;
constexpr int eventStranger = 6;
constexpr int eventLock = 7;
constexpr int eventOldMan = 8;
constexpr int eventStairs = 9;

constexpr int objectIdGrindstone = 179;
constexpr int gimicLock = 2;
// Each trip visits both grindstones, so 8 trips make 16 moves.
constexpr int shuttleTrips = 8;

// The hero hops twice on the spot, unsure.
void pushHesitation(int hero)
{
    // This function is outside the class, so the static step functions need the class name in
    // front.
    GameEventStageAbstract::pushWait(0.5f, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushJump(hero, 8, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushWait(0.2f, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushJump(hero, 8, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushWait(0.5f, GameEventStageAbstract::mainSequence);
}

} // namespace

GameEventStage27* GameEventStage27::create()
{
    return engine::createAutoreleased<GameEventStage27>();
}

bool GameEventStage27::init()
{
    floorNumber = 27;
    return true;
}

void GameEventStage27::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    // Each step hands the previous item on, so the steps are replayed in the order they happen.
    if (has(flagRodTaken)) {
        pushAddItem(itemSilverKeyShaft, mainSequence);
    }
    if (has(flagStoneTaken)) {
        pushAddItem(itemHearthStone, mainSequence);
    }
    if (has(flagStoneChipped)) {
        pushRemoveItem(itemHearthStone, mainSequence);
        pushAddItem(itemChippedStone, mainSequence);
    }
    if (has(flagShuttleDone)) {
        pushRemoveItem(itemChippedStone, mainSequence);
        pushAddItem(itemSilverKeyHead, mainSequence);
        pushChangeObjectFrame(objectIdGrindstone, 2, mainSequence);
    }
    if (has(flagKeyJoined)) {
        pushRemoveItem(itemSilverKeyHead, mainSequence);
        pushRemoveItem(itemSilverKeyShaft, mainSequence);
        pushAddItem(itemDateKey, mainSequence);
    }
    if (has(flagHandleGiven)) {
        pushRemoveItem(itemHandle, mainSequence);
    }
    if (has(flagHandleReturned)) {
        pushAddItem(itemHandle, mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage27::launch(int eventId)
{
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (eventId) {
    case eventNotice:
        for (int message = 1; message <= 4; ++message) {
            pushMessage(message, mainSequence);
        }
        break;
    case eventRack:
        pushMessage(1, mainSequence);
        if (has(flagRodTaken)) {
            pushMessage(42, mainSequence);
        } else {
            pushAddItem(itemSilverKeyShaft, mainSequence);
            pushSimpleImage(98, mainSequence);
            pushMessage(5, mainSequence);
            pushFlag(flagRodTaken, mainSequence);
        }
        break;
    case eventWindow:
        pushMessage(1, mainSequence);
        pushMessage(6, mainSequence);
        break;
    case eventHearth:
        pushAccessibleImage(has(flagStoneTaken) ? 99 : 100, mainSequence);
        break;
    case eventBench:
        pushAccessibleImage(103, mainSequence);
        break;
    case eventStranger:
        stranger(player, item);
        break;
    case eventLock:
        if (has(flagStairsOpen)) {
            pushMessage(41, mainSequence);
        } else {
            pushMessage(24, mainSequence);
            pushGimicInteractiveButtons(gimicLock, mainSequence);
        }
        break;
    case eventOldMan:
        pushMessage(21, mainSequence);
        pushMessage(22, mainSequence);
        pushMessage(23, mainSequence);
        break;
    case eventStairs:
        exit(player);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

// The stranger by the grindstones: the rows are tried in this order.
void GameEventStage27::stranger(const PlayerStruct& player, int item)
{
    const int hero = heroObjectId();
    // Tested before the flags, so the hammer gets this scene at any stage and changes no progress.
    if (item == itemHammer) {
        // He flinches, and the hammer only bounces off the stone floor.
        FloorBlocks::pushHammerBlow(hero, 15, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(16, mainSequence);
        pushMessage(17, mainSequence);
    } else if (ModelPlayer::isFlaged(player, flagShuttleDone)) {
        // Standing ahead of the handle's row, this stops the handle from being given once the
        // shuttle is done. The shuttle is the only place that returns it, so a handle given later
        // could not be won back and exit would hold the hero here.
        pushMessage(43, mainSequence);
    } else if (item == itemChippedStone) {
        // Comes before the test of flagHandleGiven, so a hero who has given the handle away can
        // still do the work that brings it back.
        shuttle(player);
    } else if (item == itemHandle) {
        pushMessage(44, mainSequence);
        pushHesitation(hero);
        pushSE("se_drag.mp3", mainSequence);
        pushRemoveItem(itemHandle, mainSequence);
        pushMessage(45, mainSequence);
        pushJump(hero, 60, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(46, mainSequence);
        pushMessage(47, mainSequence);
        // From now on exit turns the hero back, until shuttle sets flagHandleReturned.
        pushFlag(flagHandleGiven, mainSequence);
        OSHandler::gameCenterAchievementSubmit("secret27", 100);
    } else if (ModelPlayer::isFlaged(player, flagHandleGiven)) {
        // The handle is already with him and nothing useful is held out, so only his remarks
        // follow.
        pushHesitation(hero);
        pushMessage(63, mainSequence);
        pushMessage(64, mainSequence);
    } else {
        pushMessage(13, mainSequence);
        pushMessage(14, mainSequence);
    }
}

// The chipped stone is carried between the two grindstones until it is worn into a key head.
void GameEventStage27::shuttle(const PlayerStruct& player)
{
    const int hero = heroObjectId();
    pushRemoveItem(itemChippedStone, mainSequence);
    pushAddItem(itemHearthStone, mainSequence);
    pushMessage(18, mainSequence);
    pushWait(0.5f, mainSequence);
    pushMessage(19, mainSequence);
    pushWait(0.5f, mainSequence);
    for (int trip = 0; trip < shuttleTrips; ++trip) {
        pushMoveTo(hero, engine::Vec2(6, 4), mainSequence);
        pushTurn(hero, directionUp, mainSequence);
        pushRemoveItem(itemHearthStone, mainSequence);
        pushAddItem(itemChippedStone, mainSequence);
        pushMoveTo(hero, engine::Vec2(4, 7), mainSequence);
        pushTurn(hero, directionUp, mainSequence);
        pushRemoveItem(itemChippedStone, mainSequence);
        pushAddItem(itemHearthStone, mainSequence);
    }
    pushRemoveItem(itemHearthStone, mainSequence);
    pushChangeObjectFrame(objectIdGrindstone, 2, mainSequence);
    pushWait(0.5f, mainSequence);
    pushMessage(50, mainSequence);
    pushMessage(20, mainSequence);
    pushAddItem(itemSilverKeyHead, mainSequence);
    pushSimpleImage(104, mainSequence);
    pushMessage(51, mainSequence);
    if (ModelPlayer::isFlaged(player, flagHandleGiven)) {
        // The stranger, fed by the work, hands the handle back.
        pushMessage(48, mainSequence);
        pushAddItem(itemHandle, mainSequence);
        pushSimpleImage(68, mainSequence);
        pushMessage(52, mainSequence);
        pushMessage(49, mainSequence);
        pushFlag(flagHandleReturned, mainSequence);
    }
    pushFlag(flagShuttleDone, mainSequence);
}

void GameEventStage27::exit(const PlayerStruct& player)
{
    const FloorBlocks::Flags has{player};
    if (has(flagHandleGiven) && !has(flagHandleReturned)) {
        // Without the handle the stairs' door will not stay open: the hero is pushed back.
        pushWait(0.5f, mainSequence);
        pushMoveBy(heroObjectId(), engine::Vec2(0, 1), mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(56, mainSequence);
        pushMessage(57, mainSequence);
        pushMessage(58, mainSequence);
        return;
    }
    pushMessage(34, mainSequence);
    pushMessage(35, mainSequence);
    if (has(flagRodTaken) || has(flagStoneTaken)) {
        pushMessage(36, mainSequence);
        pushMessage(37, mainSequence);
        for (int item : {itemChippedStone, itemHearthStone, itemDateKey, itemSilverKeyHead, itemSilverKeyShaft}) {
            pushRemoveItem(item, mainSequence);
        }
        pushMessage(38, mainSequence);
        pushMessage(39, mainSequence);
        pushMessage(40, mainSequence);
    } else {
        for (int message = 59; message <= 62; ++message) {
            pushMessage(message, mainSequence);
        }
    }
    pushNextStage(mainSequence);
}

void GameEventStage27::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId,
                                 {{itemHandle, 68}, {itemHammer, 3}, {itemSilverKeyShaft, 98}, {itemSilverKeyHead, 104}, {itemDateKey, 105}, {itemHearthStone, 101}, {itemChippedStone, 102}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage27::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 10:
        pushMessage(54, branchSequence);
        break;
    case 11:
        pushMessage(55, branchSequence);
        break;
    case 12:
    case 13:
        pushMessage(9, branchSequence);
        break;
    case 14:
        pushAddItem(itemHearthStone, branchSequence);
        pushSimpleImage(101, branchSequence);
        pushMessage(8, branchSequence);
        pushFlag(flagStoneTaken, branchSequence);
        break;
    case 15:
        pushMessage(10, branchSequence);
        break;
    case 16:
        pushMessage(11, branchSequence);
        pushRemoveItem(itemHearthStone, branchSequence);
        pushAddItem(itemChippedStone, branchSequence);
        pushSimpleImage(102, branchSequence);
        pushMessage(12, branchSequence);
        pushFlag(flagStoneChipped, branchSequence);
        break;
    case 17:
        pushMessage(28, branchSequence);
        pushMessage(29, branchSequence);
        break;
    case 18:
        pushMessage(30, branchSequence);
        pushRemoveItem(itemSilverKeyHead, branchSequence);
        pushRemoveItem(itemSilverKeyShaft, branchSequence);
        pushAddItem(itemDateKey, branchSequence);
        pushSimpleImage(105, branchSequence);
        pushMessage(31, branchSequence);
        pushFlag(flagKeyJoined, branchSequence);
        break;
    case 19:
        pushMessage(27, branchSequence);
        break;
    case 20:
        pushMessage(27, branchSequence);
        pushMessage(53, branchSequence);
        break;
    case 21:
        pushMessage(32, branchSequence);
        break;
    case 22:
        FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 25, 26, flagStairsOpen, branchSequence);
        break;
    case 23:
        pushMessage(33, branchSequence);
        break;
    case 24:
        pushMessage(100, branchSequence);
        break;
    case 25:
    case 26:
    case 27:
    case 28: {
        // Tapping a part in the bench's close-up opens that part's own close-up once this one has closed.
        static const int pictures[] = {105, 140, 141, 142};
        pushWait(0.1f, branchSequence);
        pushAccessibleImage(pictures[branchId - 25], mainSequence);
        break;
    }
    default:
        break;
    }
    executeBranchIfAny();
}

void GameEventStage27::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    if (has(flagStairsOpen)) {
        FloorBlocks::pushHintRun(74, 77, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(65, 66, mainSequence);
        std::vector<int> candidates;
        // The rod can be taken at any point, so its hint stands apart from the chain below and may
        // join any of its hints. With the stone chipped and no rod yet, the list is 67, 70.
        if (!has(flagRodTaken)) {
            candidates.push_back(67);
        }
        // Runs from the last step back to the first, since a taken stone keeps its flag and would
        // otherwise hide the later steps. One branch of the chain is always entered and adds a
        // hint, so the list is not empty when pushOneOf gets it.
        if (has(flagKeyJoined)) {
            candidates.insert(candidates.end(), {71, 72, 73});
        } else if (has(flagShuttleDone)) {
            candidates.push_back(78);
        } else if (has(flagStoneChipped)) {
            candidates.push_back(70);
        } else if (has(flagStoneTaken)) {
            candidates.push_back(69);
        } else {
            candidates.push_back(68);
        }
        FloorBlocks::pushOneOf(candidates, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
