#include "events/stages/GameEventStage12.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "engine/Random.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

constexpr int flagPodSmashed = 1;
constexpr int flagStoneTaken = 2;
constexpr int flagFireLit = 3;
constexpr int flagTrowelMade = 4;
constexpr int flagBridgeMended = 5;
constexpr int flagStairsOpen = 6;
constexpr int flagPowerDownSeen = 7;

constexpr int eventAltar = 1;
constexpr int eventPod = 2;
constexpr int eventShelf = 3;
constexpr int eventChest = 4;
constexpr int eventSwitch = 5;
constexpr int eventBridge = 6;
constexpr int eventStairs = 15;

constexpr int objectIdChest = 17;
constexpr int objectIdFire = 52;

constexpr int imageStone = 34;
constexpr int imageTrowel = 35;
constexpr int imageAltarDark = 99;
constexpr int imageAltarLit = 137;
constexpr int gimicSwitch = 2;

// One line per pot: the event that touches it, the object that breaks and the flag that remembers
// it. load and launch both use this table, so the two cannot disagree about a pot.
const std::vector<FloorBlocks::Pod> pods = {{eventPod, objectIdPod, flagPodSmashed}};

// The fire on the altar flickers between its two burning frames for ever.
void pushFireBurning(bool branch)
{
    // Serves both queues: load lights an old fire on the main one and branch 17 a new fire on the
    // branch one, so the flames look the same after a reload.
    GameEventStageAbstract::pushAnimateObject(objectIdFire, {2, 3}, 0.2f, 0, branch);
}

// The broken planks give way to the mended bridge.
void pushBridgeMended(bool branch)
{
    // The item strip and the flag are left to the callers, since load only has to show the bridge
    // while the bridge event must also record it.
    for (int broken : {16, 64, 130}) {
        GameEventStageAbstract::pushRemoveObject(broken, branch);
    }
    for (int mended : {152, 153, 154}) {
        GameEventStageAbstract::pushAddObject(mended, branch);
    }
}

} // namespace

GameEventStage12* GameEventStage12::create()
{
    return engine::createAutoreleased<GameEventStage12>();
}

bool GameEventStage12::init()
{
    floorNumber = 12;
    return true;
}

void GameEventStage12::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    if (has(flagStoneTaken)) {
        pushChangeObjectFrame(objectIdChest, frameOpen, mainSequence);
        pushAddItem(itemBlackStone, mainSequence);
    }
    if (has(flagFireLit)) {
        pushFireBurning(mainSequence);
    }
    if (has(flagTrowelMade)) {
        pushRemoveItem(itemBlackStone, mainSequence);
        pushAddItem(itemTrowel, mainSequence);
    }
    if (has(flagBridgeMended)) {
        pushRemoveItem(itemTrowel, mainSequence);
        pushBridgeMended(mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage12::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    if (eventId == eventAltar) {
        pushAccessibleImage(has(flagFireLit) ? imageAltarLit : imageAltarDark, mainSequence);
    } else if (const FloorBlocks::Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        if (has(pod->flag)) {
            // A smashed pot has nothing more to say.
        } else if (item == itemHammer) {
            FloorBlocks::pushSmash(heroObjectId(), 12, 13, pod->objectId, pod->flag, mainSequence);
        } else {
            pushMessage(10, mainSequence);
            pushMessage(11, mainSequence);
        }
    } else if (eventId == eventShelf) {
        pushMessage(14, mainSequence);
        pushMessage(15, mainSequence);
    } else if (eventId == eventChest && has(flagStoneTaken)) {
        pushMessage(16, mainSequence);
        pushMessage(30, mainSequence);
    } else if (eventId == eventChest) {
        pushChangeObjectFrame(objectIdChest, frameOpen, mainSequence);
        pushSE("se_open.mp3", mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(16, mainSequence);
        pushAddItem(itemBlackStone, mainSequence);
        pushSimpleImage(imageStone, mainSequence);
        pushMessage(17, mainSequence);
        pushFlag(flagStoneTaken, mainSequence);
    } else if (eventId == eventSwitch && has(flagStairsOpen)) {
        pushMessage(28, mainSequence);
    } else if (eventId == eventSwitch) {
        pushMessage(18, mainSequence);
        pushGimicInteractiveButtons(gimicSwitch, mainSequence);
    } else if (eventId == eventBridge && has(flagBridgeMended)) {
        pushMessage(37, mainSequence);
    } else if (eventId == eventBridge && item == itemTrowel) {
        pushMessage(35, mainSequence);
        pushBridgeMended(mainSequence);
        pushRemoveItem(itemTrowel, mainSequence);
        pushMessage(36, mainSequence);
        pushFlag(flagBridgeMended, mainSequence);
    } else if (eventId == eventBridge) {
        pushMessage(31, mainSequence);
        pushMessage(32, mainSequence);
    } else if (eventId == eventStairs) {
        pushMessage(21, mainSequence);
        if (!has(flagTrowelMade)) {
            pushMessage(39, mainSequence);
        }
        if (has(flagStoneTaken) && !has(flagBridgeMended)) {
            // Whatever of the stone or the trowel is still carried stays behind.
            pushMessage(40, mainSequence);
            pushMessage(41, mainSequence);
            pushRemoveItem(itemBlackStone, mainSequence);
            pushRemoveItem(itemTrowel, mainSequence);
            pushMessage(42, mainSequence);
            pushMessage(43, mainSequence);
        }
        pushNextStage(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage12::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, itemHammer}, {itemBlackStone, imageStone}, {itemTrowel, imageTrowel}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage12::launchBranchEvent(int branchId)
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (branchId) {
    case 7:
        pushMessage(22, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_powerdown.mp3", branchSequence);
        pushWait(0.5f, branchSequence);
        if (has(flagPowerDownSeen)) {
            pushMessage(33, branchSequence);
            pushMessage(34, branchSequence);
            OSHandler::gameCenterAchievementSubmit("secret12", 100);
        } else {
            pushMessage(23, branchSequence);
            pushMessage(24, branchSequence);
            pushSE("se_slot_success.mp3", branchSequence);
            pushWait(1, branchSequence);
            pushMessage(25, branchSequence);
            pushFlag(flagPowerDownSeen, branchSequence);
        }
        break;
    case 8: pushMessage(26, branchSequence); break;
    case 9: pushMessage(27, branchSequence); break;
    case 13:
        pushMessage(19, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(heroObjectId(), floorNumber, 20, branchSequence);
        pushFlag(flagStairsOpen, branchSequence);
        break;
    case 14:
        pushWait(0.5f, branchSequence);
        pushSE("se_failure.mp3", branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(38, branchSequence);
        break;
    case 15: pushMessage(100, branchSequence); break;
    case 16: pushMessage(1, branchSequence); break;
    case 17:
        pushMessage(2, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_fire.mp3", branchSequence);
        pushFireBurning(branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(3, branchSequence);
        pushFlag(flagFireLit, branchSequence);
        break;
    case 18: pushMessage(has(flagTrowelMade) ? 29 : 60, branchSequence); break;
    case 19:
        pushMessage(4, branchSequence);
        pushWait(0.5f, branchSequence);
        pushJump(heroObjectId(), 60, branchSequence);
        pushWait(0.5f, branchSequence);
        for (int message = 5; message <= 8; ++message) {
            pushMessage(message, branchSequence);
        }
        pushRemoveItem(itemBlackStone, branchSequence);
        pushAddItem(itemTrowel, branchSequence);
        pushSimpleImage(imageTrowel, branchSequence);
        pushFlag(flagTrowelMade, branchSequence);
        break;
    default: break;
    }
    executeBranchIfAny();
}

// Flags are tested from the last step of the chain back to the first, so the hint fits the
// furthest point reached. With flags 2 and 4 set it gives message 48, although flag 2 alone would
// give 47.
void GameEventStage12::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    if (has(flagStairsOpen)) {
        FloorBlocks::pushHintRun(51, 59, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(44, 45, mainSequence);
        if (has(flagBridgeMended)) {
            // The lowest bit of the random number decides: an even number gives message 49, an odd
            // one 50.
            pushMessage((engine::Random::next() & 1) == 0 ? 49 : 50, mainSequence);
        } else if (has(flagTrowelMade)) {
            pushMessage(48, mainSequence);
        } else if (has(flagStoneTaken)) {
            pushMessage(47, mainSequence);
        } else {
            pushMessage(46, mainSequence);
        }
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
