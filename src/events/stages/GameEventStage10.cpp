#include "events/stages/GameEventStage10.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

constexpr int flagPodLeftSmashed = 1;
constexpr int flagPodCenterSmashed = 2;
constexpr int flagPodRightSmashed = 3;
constexpr int flagKeyTaken = 5;
constexpr int flagChestOpen = 6;
constexpr int flagNoteTaken = 7;
constexpr int flagLockOpen = 8;
constexpr int flagStairsOpen = 9;

// The dial lock is drawn with its shackle up once it has opened; nothing else reads its frame.
constexpr int objectIdDialLock = 623;

constexpr int eventFirstPainting = 1;
// The paintings' events 1 to 4 must stay consecutive, as must their pictures from 18 on, because
// launch computes one from the other.
constexpr int eventLastPainting = 4;
constexpr int eventHardJar = 8;
constexpr int eventChest = 9;
constexpr int eventLock = 10;
constexpr int eventStairs = 11;

constexpr int imageFirstPainting = 18;
constexpr int imageKey = 22;
constexpr int imageNote = 23;
constexpr int gimicDials = 4;
constexpr int confirmButtons = 1;

using Pod = FloorBlocks::Pod;

// Each row is event, object, flag: a tap with event 6 concerns object 9 and is remembered by flag
// 2. The table never changes, so pointers from findPod stay valid.
const std::vector<Pod> pods = {
    {5, 3, flagPodLeftSmashed},
    {6, 9, flagPodCenterSmashed},
    {7, 10, flagPodRightSmashed},
};

} // namespace

GameEventStage10* GameEventStage10::create()
{
    return engine::createAutoreleased<GameEventStage10>();
}

bool GameEventStage10::init()
{
    floorNumber = 10;
    return true;
}

void GameEventStage10::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    if (has(flagKeyTaken)) {
        pushAddItem(itemMysteryKey, mainSequence);
    }
    if (has(flagChestOpen)) {
        pushRemoveItem(itemMysteryKey, mainSequence);
        pushChangeObjectFrame(objectIdBox, 2, mainSequence);
    }
    if (has(flagNoteTaken)) {
        pushAddItem(itemOldNote, mainSequence);
    }
    if (has(flagLockOpen)) {
        pushChangeObjectFrame(objectIdDialLock, frameOpen, mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage10::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    if (eventId >= eventFirstPainting && eventId <= eventLastPainting) {
        pushMessage(34, mainSequence);
        pushAccessibleImage(imageFirstPainting + (eventId - eventFirstPainting), mainSequence);
    } else if (const Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        if (has(pod->flag)) {
            // A smashed pot has nothing more to say.
        } else if (item == itemHammer) {
            FloorBlocks::pushSmash(heroObjectId(), 5, 6, pod->objectId, pod->flag, mainSequence);
        } else {
            pushMessage(1, mainSequence);
            pushMessage(2, mainSequence);
        }
    } else if (eventId == eventHardJar) {
        if (item == itemHammer) {
            // This jar does not break: the hammer only rings on it.
            pushMessage(5, mainSequence);
            pushWait(0.5f, mainSequence);
            pushJump(heroObjectId(), 40, mainSequence);
            pushWait(0.2f, mainSequence);
            pushSE("se_button.mp3", mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(47, mainSequence);
            OSHandler::gameCenterAchievementSubmit("secret10", 100);
        } else if (has(flagKeyTaken)) {
            pushMessage(1, mainSequence);
            pushMessage(2, mainSequence);
        } else {
            pushMessage(1, mainSequence);
            pushMessage(3, mainSequence);
            pushAddItem(itemMysteryKey, mainSequence);
            pushSimpleImage(imageKey, mainSequence);
            pushMessage(4, mainSequence);
            pushFlag(flagKeyTaken, mainSequence);
        }
    } else if (eventId == eventChest) {
        if (has(flagNoteTaken)) {
            pushMessage(9, mainSequence);
            pushMessage(37, mainSequence);
        } else if (has(flagChestOpen)) {
            pushMessage(9, mainSequence);
            pushMessage(38, mainSequence);
            pushAddItem(itemOldNote, mainSequence);
            pushSimpleImage(imageNote, mainSequence);
            pushMessage(45, mainSequence);
            pushFlag(flagNoteTaken, mainSequence);
        } else if (item == itemMysteryKey) {
            pushMessage(11, mainSequence);
            pushRemoveItem(itemMysteryKey, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdBox, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(12, mainSequence);
            pushFlag(flagChestOpen, mainSequence);
        } else {
            pushMessage(9, mainSequence);
            pushMessage(10, mainSequence);
        }
    } else if (eventId == eventLock) {
        if (has(flagStairsOpen)) {
            pushMessage(40, mainSequence);
        } else if (has(flagLockOpen)) {
            pushMessage(15, mainSequence);
            pushMessage(16, mainSequence);
            pushMessage(17, mainSequence);
            pushConfirm(confirmButtons, mainSequence);
        } else {
            pushMessage(item == itemHammer ? 25 : 13, mainSequence);
            pushGimicCodeBreak(gimicDials, mainSequence);
        }
    } else if (eventId == eventStairs) {
        if (!has(flagNoteTaken)) {
            pushMessage(41, mainSequence);
        }
        pushMessage(20, mainSequence);
        if (has(flagNoteTaken)) {
            pushMessage(21, mainSequence);
            pushMessage(22, mainSequence);
            pushRemoveItem(itemOldNote, mainSequence);
            pushMessage(23, mainSequence);
            pushMessage(24, mainSequence);
        }
        // A key taken but never used is left behind too.
        if (has(flagKeyTaken) && !has(flagChestOpen)) {
            pushMessage(42, mainSequence);
            pushRemoveItem(itemMysteryKey, mainSequence);
            pushMessage(23, mainSequence);
            pushMessage(43, mainSequence);
        }
        pushNextStage(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage10::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, 3}, {itemMysteryKey, imageKey}, {itemOldNote, imageNote}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage10::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 12: pushMessage(26, branchSequence); break;
    case 13: pushMessage(27, branchSequence); break;
    case 14: pushMessage(28, branchSequence); break;
    case 15: pushMessage(29, branchSequence); break;
    case 16: pushMessage(30, branchSequence); break;
    case 17:
        pushSE("se_open.mp3", branchSequence);
        pushChangeObjectFrame(objectIdDialLock, frameOpen, branchSequence);
        pushMessage(14, branchSequence);
        pushFlag(flagLockOpen, branchSequence);
        break;
    case 18:
        pushSE("se_switch.mp3", branchSequence);
        FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 18, 19, flagStairsOpen, branchSequence);
        break;
    case 19: pushRetry(branchSequence); break;
    case 20: pushMessage(36, branchSequence); break;
    case 21: pushMessage(39, branchSequence); break;
    case 22: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage10::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    // With the stairs out, the hint is five fixed messages, 55 to 59, and no ad is queued.
    if (has(flagStairsOpen)) {
        FloorBlocks::pushHintRun(55, 59, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(48, 49, mainSequence);
        // The latest progress comes first here too. The key's flag outlives the key, so message 51
        // is given from taking the key until the note is taken, even with the chest already open.
        if (has(flagNoteTaken)) {
            FloorBlocks::pushOneOf({52, 53, 54}, mainSequence);
        } else if (has(flagKeyTaken)) {
            pushMessage(51, mainSequence);
        } else {
            pushMessage(50, mainSequence);
        }
    }
    // Shared by both paths, since each has brought the character in and neither sends it away.
    pushHideBBA(mainSequence);
    // Started directly, because the show and hide commands guarantee that the sequence is not
    // empty.
    executeSequence();
}

} // namespace Kelo
