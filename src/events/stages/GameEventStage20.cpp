#include "events/stages/GameEventStage20.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

constexpr int flagLeftPotSmashed = 1;
constexpr int flagRightPotSmashed = 2;
constexpr int flagBarrelSmashed = 3;
constexpr int flagChestOpen = 4;
constexpr int flagHandleTaken = 5;
constexpr int flagKeyTaken = 6;
constexpr int flagHandleInLever = 7;
// Unlocked means the buttons have been solved, celebrated means the stairs have been brought out
// with their full scene. The two are kept apart because the buttons can be solved while the handle
// is in the lever, and the scene then has to wait.
constexpr int flagStairsUnlocked = 8;
constexpr int flagStairsCelebrated = 9;

constexpr int eventLever = 1;
constexpr int eventGate = 2;
constexpr int eventKeeper = 3;
constexpr int eventHardPot = 6;
constexpr int eventButtons = 8;
constexpr int eventStairs = 9;
constexpr int eventChest = 16;

constexpr int objectIdLever = 78;
constexpr int objectIdGate = 167;
constexpr int frameRest = 1;   // lever empty, gate shut
constexpr int frameWorked = 2; // handle in the lever, gate open

constexpr int gimicButtons = 1;

// Each row gives the event id, the object id and the flag of something the hammer can smash. Event
// 6, the hard pot, is left out on purpose of the table's use: it never breaks and has its own
// cases in launch.
const std::vector<FloorBlocks::Pod> pods = {
    {4, 3, flagLeftPotSmashed},
    {5, 9, flagRightPotSmashed},
    {7, 39, flagBarrelSmashed},
};

} // namespace

GameEventStage20* GameEventStage20::create()
{
    return engine::createAutoreleased<GameEventStage20>();
}

bool GameEventStage20::init()
{
    floorNumber = 20;
    return true;
}

void GameEventStage20::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    if (has(flagKeyTaken)) {
        pushAddItem(itemSmallSilverKey, mainSequence);
    }
    if (has(flagChestOpen)) {
        pushRemoveItem(itemSmallSilverKey, mainSequence);
        pushChangeObjectFrame(objectIdBox, 2, mainSequence);
    }
    if (has(flagHandleInLever)) {
        pushRemoveItem(itemHandle, mainSequence);
        pushChangeObjectFrame(objectIdLever, frameWorked, mainSequence);
        pushChangeObjectFrame(objectIdGate, frameWorked, mainSequence);
    } else {
        if (has(flagHandleTaken)) {
            pushAddItem(itemHandle, mainSequence);
        }
        if (has(flagStairsCelebrated)) {
            pushAddObject(objectIdStairs, mainSequence);
        }
    }
    executeSequence();
}

void GameEventStage20::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    const int hero = heroObjectId();

    if (eventId == eventLever && has(flagHandleInLever)) {
        // The handle comes out: the gate falls shut, and unlocked stairs come back.
        pushSE("se_drag.mp3", mainSequence);
        pushChangeObjectFrame(objectIdLever, frameRest, mainSequence);
        pushAddItem(itemHandle, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(22, mainSequence);
        pushWait(0.5f, mainSequence);
        pushSE("se_heavy.mp3", mainSequence);
        pushChangeObjectFrame(objectIdGate, frameRest, mainSequence);
        pushJump(hero, 60, mainSequence);
        if (has(flagStairsUnlocked) && !has(flagStairsCelebrated)) {
            FloorBlocks::pushStairs(hero, floorNumber, 13, mainSequence);
            pushFlag(flagStairsCelebrated, mainSequence);
        } else {
            if (has(flagStairsUnlocked)) {
                pushAddObject(objectIdStairs, mainSequence);
            }
            pushWait(0.5f, mainSequence);
            pushMessage(16, mainSequence);
        }
        pushDeflag(flagHandleInLever, mainSequence);
    } else if (eventId == eventLever && item == itemHandle) {
        // The handle goes in: the gate opens, and the stairs sink away while it stays in.
        pushSE("se_drag.mp3", mainSequence);
        pushChangeObjectFrame(objectIdLever, frameWorked, mainSequence);
        pushRemoveItem(itemHandle, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(15, mainSequence);
        pushWait(0.5f, mainSequence);
        pushSE("se_heavy.mp3", mainSequence);
        pushChangeObjectFrame(objectIdGate, frameWorked, mainSequence);
        pushJump(hero, 60, mainSequence);
        if (has(flagStairsUnlocked)) {
            pushRemoveObject(objectIdStairs, mainSequence);
        }
        pushWait(0.5f, mainSequence);
        pushMessage(16, mainSequence);
        pushFlag(flagHandleInLever, mainSequence);
    } else if (eventId == eventLever) {
        pushMessage(8, mainSequence);
    } else if (eventId == eventGate) {
        pushMessage(7, mainSequence);
        pushAccessibleImage(has(flagHandleInLever) ? 66 : 65, mainSequence);
    } else if (eventId == eventKeeper) {
        for (int message : {4, 5, 6, 36}) {
            pushMessage(message, mainSequence);
        }
    } else if (eventId == eventHardPot && item == itemHammer) {
        // This pot does not break: the hammer only jars the hero's hands.
        pushMessage(10, mainSequence);
        pushWait(0.5f, mainSequence);
        pushJump(hero, 40, mainSequence);
        pushWait(0.2f, mainSequence);
        pushSE("se_damage.mp3", mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(23, mainSequence);
        pushMessage(24, mainSequence);
    } else if (eventId == eventHardPot && !has(flagKeyTaken)) {
        pushMessage(1, mainSequence);
        pushAddItem(itemSmallSilverKey, mainSequence);
        pushSimpleImage(67, mainSequence);
        pushMessage(3, mainSequence);
        pushFlag(flagKeyTaken, mainSequence);
    } else if (eventId == eventHardPot) {
        pushMessage(1, mainSequence);
        pushMessage(2, mainSequence);
    } else if (const FloorBlocks::Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        if (has(pod->flag)) {
            // A smashed pot has nothing more to say.
        } else if (item == itemHammer) {
            FloorBlocks::pushSmash(hero, 10, 11, pod->objectId, pod->flag, mainSequence);
        } else {
            pushMessage(1, mainSequence);
            pushMessage(2, mainSequence);
        }
    } else if (eventId == eventButtons && has(flagStairsUnlocked)) {
        pushMessage(25, mainSequence);
    } else if (eventId == eventButtons) {
        pushMessage(9, mainSequence);
        pushGimicButtonOrder(gimicButtons, mainSequence);
    } else if (eventId == eventStairs) {
        pushMessage(19, mainSequence);
        pushMessage(20, mainSequence);
        pushNextStage(mainSequence);
    } else if (eventId == eventChest && has(flagHandleTaken)) {
        pushMessage(29, mainSequence);
        pushMessage(35, mainSequence);
    } else if (eventId == eventChest && has(flagChestOpen)) {
        pushMessage(29, mainSequence);
        pushAddItem(itemHandle, mainSequence);
        pushSimpleImage(68, mainSequence);
        pushMessage(33, mainSequence);
        pushMessage(34, mainSequence);
        pushFlag(flagHandleTaken, mainSequence);
    } else if (eventId == eventChest && item == itemSmallSilverKey) {
        pushMessage(31, mainSequence);
        pushRemoveItem(itemSmallSilverKey, mainSequence);
        pushWait(0.5f, mainSequence);
        pushSE("se_open.mp3", mainSequence);
        pushChangeObjectFrame(objectIdBox, 2, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(32, mainSequence);
        pushFlag(flagChestOpen, mainSequence);
    } else if (eventId == eventChest) {
        pushMessage(29, mainSequence);
        pushMessage(30, mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage20::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, itemHammer}, {itemSmallSilverKey, 67}, {itemHandle, 68}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage20::launchBranchEvent(int branchId)
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    switch (branchId) {
    case 10: pushMessage(21, branchSequence); break;
    case 11: pushMessage(14, branchSequence); break;
    case 12: pushMessage(26, branchSequence); break;
    case 13: pushMessage(17, branchSequence); break;
    case 14: pushMessage(18, branchSequence); break;
    case 15:
        pushMessage(12, branchSequence);
        pushWait(0.5f, branchSequence);
        // Queued before the check on the handle, so the solved buttons are recorded whether or not
        // the stairs come out now.
        pushFlag(flagStairsUnlocked, branchSequence);
        if (has(flagHandleInLever) || !has(flagHandleTaken)) {
            // Unlocked, but the stairs stay down while the handle holds the gate open.
            pushMessage(28, branchSequence);
        } else {
            pushSE("se_heavy.mp3", branchSequence);
            FloorBlocks::pushStairs(heroObjectId(), floorNumber, 13, branchSequence);
            pushFlag(flagStairsCelebrated, branchSequence);
        }
        break;
    case 16: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage20::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    if (has(flagStairsUnlocked)) {
        pushShowBBA(mainSequence);
        if (has(flagHandleInLever)) {
            pushMessage(45, mainSequence);
            // Asking for a hint with the stairs unlocked and the handle still in the lever earns
            // the achievement; it is submitted directly, before message 45 is played.
            OSHandler::gameCenterAchievementSubmit("secret20", 100);
        } else {
            for (int message = 46; message <= 53; ++message) {
                pushMessage(message, mainSequence);
            }
        }
    } else {
        FloorBlocks::pushHintOpening(37, 38, mainSequence);
        // Tested from the furthest progress back, as the key and handle flags stay set later on.
        // With flags 5 and 6 set and 7 clear, the player gets message 41, not the key's message
        // 40.
        if (has(flagHandleInLever)) {
            FloorBlocks::pushOneOf({42, 43, 44}, mainSequence);
        } else if (has(flagHandleTaken)) {
            pushMessage(41, mainSequence);
        } else if (has(flagKeyTaken)) {
            pushMessage(40, mainSequence);
        } else {
            pushMessage(39, mainSequence);
        }
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
