#include "events/stages/GameEventStage26.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

constexpr int flagPodSmashed = 1;
constexpr int flagStairsOpen = 2;

constexpr int eventFirstDrawing = 1;
constexpr int eventLastDrawing = 4;
constexpr int eventPlaque = 5;
constexpr int eventPod = 6;
constexpr int eventLock = 7;
constexpr int eventStairs = 8;

constexpr int imageFirstDrawing = 94;
constexpr int gimicLock = 4;

// One row holds a pot's event, object id and flag. Both load and launch read this table, so a pot
// is restored after a reload by the same row that lets it be smashed.
const std::vector<FloorBlocks::Pod> pods = {{eventPod, 3, flagPodSmashed}};

} // namespace

GameEventStage26* GameEventStage26::create()
{
    return engine::createAutoreleased<GameEventStage26>();
}

bool GameEventStage26::init()
{
    floorNumber = 26;
    return true;
}

void GameEventStage26::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage26::launch(int eventId)
{
    // Read before the wait state begins, so that the pot is judged by the item the player had
    // selected.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();

    if (eventId >= eventFirstDrawing && eventId <= eventLastDrawing) {
        pushMessage(1, mainSequence);
        // Pictures follow the events in step: event 1 opens 94 and event 4 opens 97, so the four
        // pictures must stay consecutive.
        pushAccessibleImage(imageFirstDrawing + eventId - eventFirstDrawing, mainSequence);
    } else if (eventId == eventPlaque) {
        pushMessage(3, mainSequence);
        pushMessage(4, mainSequence);
        pushMessage(5, mainSequence);
    } else if (const FloorBlocks::Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        // The flag comes from the row that was found, not from a constant, so further rows would
        // need no change here. The smash needs the hammer selected, and other items only bring the
        // two messages.
        if (ModelPlayer::isFlaged(player, pod->flag)) {
            // A broken pot has nothing more to say.
        } else if (item == itemHammer) {
            FloorBlocks::pushSmash(heroObjectId(), 9, 10, pod->objectId, pod->flag, mainSequence);
        } else {
            pushMessage(7, mainSequence);
            pushMessage(8, mainSequence);
        }
    } else if (eventId == eventLock) {
        // With the stairs already out the lock is not offered again, so branch event 13 is not
        // reached a second time this way.
        if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
            pushMessage(19, mainSequence);
        } else {
            pushMessage(6, mainSequence);
            pushGimicCodeBreak(gimicLock, mainSequence);
        }
    } else if (eventId == eventStairs) {
        pushMessage(17, mainSequence);
        pushMessage(18, mainSequence);
        pushNextStage(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage26::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHandle, 68}, {itemHammer, 3}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage26::launchBranchEvent(int branchId)
{
    // Messages are offset by 4 from the branch: branch 9 gives message 13 and branch 12 gives 16.
    if (branchId >= 9 && branchId <= 12) {
        // One remark per drawing.
        pushMessage(branchId + 4, branchSequence);
    } else if (branchId == 13) {
        FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 11, 12, flagStairsOpen, branchSequence);
    } else if (branchId == 14) {
        for (int message = 20; message <= 23; ++message) {
            pushMessage(message, branchSequence);
        }
        OSHandler::gameCenterAchievementSubmit("secret26", 100);
    } else if (branchId == 15) {
        pushMessage(24, branchSequence);
        pushMessage(25, branchSequence);
        pushMessage(26, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(27, branchSequence);
        pushMessage(28, branchSequence);
    } else if (branchId == 16) {
        pushMessage(100, branchSequence);
    }
    executeBranchIfAny();
}

void GameEventStage26::launchHint()
{
    delegate->enterWaitState();
    if (ModelPlayer::isFlaged(ModelPlayer::find(), flagStairsOpen)) {
        FloorBlocks::pushHintRun(34, 39, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(29, 30, mainSequence);
        // The three hints do not depend on progress, since looking at the drawings sets no flag to
        // choose by.
        FloorBlocks::pushOneOf({31, 32, 33}, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
