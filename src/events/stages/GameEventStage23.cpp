#include "events/stages/GameEventStage23.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

namespace {

// Each lock has two flags, solved and half taken, because the half is handed over on a later touch
// than the one that opens the panel.
constexpr int flagLeftLockSolved = 1;
constexpr int flagRightLockSolved = 2;
constexpr int flagLeftHalfTaken = 3;
constexpr int flagRightHalfTaken = 4;
constexpr int flagEmblemJoined = 5;
constexpr int flagTabletRead = 6;
constexpr int flagStairsOpen = 7;

constexpr int eventLeftLock = 1;
constexpr int eventRightLock = 2;
constexpr int eventMural = 3;
constexpr int eventPedestal = 5;
constexpr int eventBookcase = 6;
constexpr int eventStairs = 7;

constexpr int objectIdPedestal = 23;
constexpr int objectIdLeftDoor = 2301;
constexpr int objectIdRightDoor = 2302;
// A panel door that has opened is drawn open; nothing else on the floor reads its frame.
constexpr int framePedestalWithEmblem = 5;

// A panel lock: solved, it gives up its half of the emblem; before that it opens.
void pushLock(bool halfTaken, bool solved, int gimicId, int half, int imageId, int messageId, int flagTaken)
{
    // Tested before solved because the solved flag stays set after the half is taken; the other
    // order would hand the half out again on each touch.
    if (halfTaken) {
        GameEventStageAbstract::pushMessage(25, GameEventStageAbstract::mainSequence);
        GameEventStageAbstract::pushMessage(5, GameEventStageAbstract::mainSequence);
    } else if (solved) {
        GameEventStageAbstract::pushMessage(25, GameEventStageAbstract::mainSequence);
        // For the left lock this adds item 40, shows picture 79, gives message 3 and sets flag 3.
        // load reads that flag to restore the half.
        GameEventStageAbstract::pushAddItem(half, GameEventStageAbstract::mainSequence);
        GameEventStageAbstract::pushSimpleImage(imageId, GameEventStageAbstract::mainSequence);
        GameEventStageAbstract::pushMessage(messageId, GameEventStageAbstract::mainSequence);
        GameEventStageAbstract::pushFlag(flagTaken, GameEventStageAbstract::mainSequence);
    } else {
        GameEventStageAbstract::pushMessage(1, GameEventStageAbstract::mainSequence);
        // Setting the solved flag is left to branches 13 and 14. Until one of them has run for
        // this lock, a touch leads back here.
        GameEventStageAbstract::pushGimicInteractiveButtons(gimicId, GameEventStageAbstract::mainSequence);
    }
}

void pushLockOpens(int flag, int doorObjectId)
{
    GameEventStageAbstract::pushSE("se_open.mp3", GameEventStageAbstract::branchSequence);
    GameEventStageAbstract::pushChangeObjectFrame(doorObjectId, frameOpen, GameEventStageAbstract::branchSequence);
    GameEventStageAbstract::pushWait(0.5f, GameEventStageAbstract::branchSequence);
    GameEventStageAbstract::pushMessage(2, GameEventStageAbstract::branchSequence);
    GameEventStageAbstract::pushFlag(flag, GameEventStageAbstract::branchSequence);
}

} // namespace

GameEventStage23* GameEventStage23::create()
{
    return engine::createAutoreleased<GameEventStage23>();
}

bool GameEventStage23::init()
{
    floorNumber = 23;
    return true;
}

void GameEventStage23::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    if (has(flagLeftLockSolved)) {
        pushChangeObjectFrame(objectIdLeftDoor, frameOpen, mainSequence);
    }
    if (has(flagRightLockSolved)) {
        pushChangeObjectFrame(objectIdRightDoor, frameOpen, mainSequence);
    }
    if (has(flagLeftHalfTaken)) {
        pushAddItem(itemEmblemLeftHalf, mainSequence);
    }
    if (has(flagRightHalfTaken)) {
        pushAddItem(itemEmblemRightHalf, mainSequence);
    }
    if (has(flagEmblemJoined)) {
        pushRemoveItem(itemEmblemLeftHalf, mainSequence);
        pushRemoveItem(itemEmblemRightHalf, mainSequence);
        pushAddItem(itemEmblem, mainSequence);
    }
    if (has(flagStairsOpen)) {
        pushChangeObjectFrame(objectIdPedestal, framePedestalWithEmblem, mainSequence);
        pushRemoveItem(itemEmblem, mainSequence);
        pushAddObject(objectIdStairs, mainSequence);
    }
    executeSequence();
}

void GameEventStage23::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (eventId) {
    case eventLeftLock:
        pushLock(has(flagLeftHalfTaken), has(flagLeftLockSolved), 17, itemEmblemLeftHalf, 79, 3, flagLeftHalfTaken);
        break;
    case eventRightLock:
        pushLock(has(flagRightHalfTaken), has(flagRightLockSolved), 18, itemEmblemRightHalf, 80, 4, flagRightHalfTaken);
        break;
    case eventMural:
        pushMessage(6, mainSequence);
        pushAccessibleImage(78, mainSequence);
        break;
    case eventPedestal:
        pushAccessibleImage(has(flagStairsOpen) ? 83 : 82, mainSequence);
        break;
    case eventBookcase:
        pushMessage(12, mainSequence);
        pushMessage(13, mainSequence);
        break;
    case eventStairs:
        pushMessage(15, mainSequence);
        pushMessage(16, mainSequence);
        pushNextStage(mainSequence);
        break;
    default:
        // Event 4, the cracked wall, has nothing to say.
        break;
    }
    executeOrReturnControl();
}

void GameEventStage23::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId,
                                 {{itemHandle, 68},
                                  {itemHammer, 3},
                                  {itemEmblemLeftHalf, 79},
                                  {itemEmblemRightHalf, 80},
                                  {itemEmblem, 81}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage23::launchBranchEvent(int branchId)
{
    const PlayerStruct player = ModelPlayer::find();
    const bool tabletRead = ModelPlayer::isFlaged(player, flagTabletRead);

    switch (branchId) {
    case 8:
        pushMessage(26, branchSequence);
        pushMessage(27, branchSequence);
        break;
    case 9:
        pushMessage(28, branchSequence);
        pushMessage(29, branchSequence);
        pushMessage(30, branchSequence);
        break;
    case 10: pushMessage(17, branchSequence); break;
    case 11: pushMessage(18, branchSequence); break;
    case 12: pushMessage(19, branchSequence); break;
    case 13: pushLockOpens(flagLeftLockSolved, objectIdLeftDoor); break;
    case 14: pushLockOpens(flagRightLockSolved, objectIdRightDoor); break;
    case 15: pushMessage(20, branchSequence); break;
    case 16: pushMessage(7, branchSequence); break;
    case 17: pushMessage(11, branchSequence); break;
    case 18:
        if (tabletRead) {
            pushMessage(40, branchSequence);
        } else {
            for (int message : {21, 22, 23, 24, 31}) {
                pushMessage(message, branchSequence);
            }
            pushFlag(flagTabletRead, branchSequence);
        }
        break;
    case 19:
        pushRemoveItem(itemEmblem, branchSequence);
        pushChangeObjectFrame(objectIdPedestal, framePedestalWithEmblem, branchSequence);
        pushWait(0.5f, branchSequence);
        FloorBlocks::pushStairsAfterMessage(heroObjectId(), floorNumber, 14, 41, flagStairsOpen, branchSequence);
        if (tabletRead) {
            for (int message : {32, 33, 34}) {
                pushMessage(message, branchSequence);
            }
            pushConfirm(1, branchSequence);
            for (int message : {35, 36, 32}) {
                pushMessage(message, branchSequence);
            }
            OSHandler::gameCenterAchievementSubmit("secret23", 100);
        }
        break;
    case 20:
        pushMessage(37, branchSequence);
        pushRemoveItem(itemEmblemLeftHalf, branchSequence);
        pushRemoveItem(itemEmblemRightHalf, branchSequence);
        pushAddItem(itemEmblem, branchSequence);
        pushSimpleImage(81, branchSequence);
        pushMessage(38, branchSequence);
        pushMessage(39, branchSequence);
        pushFlag(flagEmblemJoined, branchSequence);
        break;
    case 21: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage23::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    if (has(flagStairsOpen)) {
        FloorBlocks::pushHintRun(48, 55, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(42, 43, mainSequence);
        // Tested before the halves, whose flags stay set after joining. With flags 3, 4 and 5 set
        // the hint is 47; with only 3 and 4 it is 46; with one half or none it comes from 44 and
        // 45.
        if (has(flagEmblemJoined)) {
            pushMessage(47, mainSequence);
        } else if (has(flagLeftHalfTaken) && has(flagRightHalfTaken)) {
            pushMessage(46, mainSequence);
        } else {
            FloorBlocks::pushOneOf({44, 45}, mainSequence);
        }
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
