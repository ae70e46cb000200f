#include "events/stages/GameEventStage11.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

bool GameEventStage11::usedDoor = false;

namespace {

constexpr int flagStairsOpen = 1;

constexpr int eventFirstBoard = 1;
constexpr int eventLastBoard = 9;
constexpr int eventNotice = 10;
constexpr int eventSwitch = 11;
constexpr int eventStairs = 12;
constexpr int eventSecretDoor = 30;

constexpr int firstBoardImage = 24 - eventFirstBoard; // boards 1 to 9 show pictures 24 to 32
constexpr int imageNotice = 33;
constexpr int gimicSwitch = 5;
constexpr int objectIdSecretDoor = 51;

// The branches of the nine boards: what each board says before the stairs are out, and after.
constexpr int firstBoardBranch = 14;
// Ids 14 to 22 must stay consecutive and in board order, because the message number is computed
// from the distance to the first one.
constexpr int lastBoardBranch = 22;
constexpr int firstBoardMessage = 1;
constexpr int firstBoardMessageAfterStairs = 18;

} // namespace

GameEventStage11* GameEventStage11::create()
{
    return engine::createAutoreleased<GameEventStage11>();
}

bool GameEventStage11::init()
{
    floorNumber = 11;
    return true;
}

// Rebuilds the floor from the player's flags. The secret door has no flag, so nothing here puts it
// back: after a retry it takes branch 26 to add it again.
void GameEventStage11::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

// An ordinary arrival is left wholly to the base class. The return through the secret door gets a
// greeting that replaces the base opening instead of adding to it.
void GameEventStage11::launchOpeningEvent()
{
    if (!usedDoor) {
        GameEventStageAbstract::launchOpeningEvent();
        return;
    }
    delegate->enterWaitState();
    // Cleared before the greeting is even queued, so it is given once and the next opening takes
    // the base path again.
    usedDoor = false;
    pushMessage(53, mainSequence);
    pushMessage(49, mainSequence);
    executeSequence();
}

// The tests run in order, so a case with an extra condition must stand before the plain case for
// the same event. An unknown id queues nothing; since the wait state has already begun, the method
// still has to end in executeOrReturnControl.
void GameEventStage11::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();

    if (eventId >= eventFirstBoard && eventId <= eventLastBoard) {
        pushAccessibleImage(firstBoardImage + eventId, mainSequence);
    } else if (eventId == eventNotice) {
        pushMessage(10, mainSequence);
        pushAccessibleImage(imageNotice, mainSequence);
    } else if (eventId == eventSwitch && ModelPlayer::isFlaged(player, flagStairsOpen)) {
        // Once the stairs are out this event no longer opens the panel, so its settings cannot be
        // tried from here again.
        pushMessage(17, mainSequence);
    } else if (eventId == eventSwitch) {
        pushMessage(12, mainSequence);
        pushGimicInteractiveButtons(gimicSwitch, mainSequence);
    } else if (eventId == eventStairs) {
        pushMessage(15, mainSequence);
        pushNextStage(mainSequence);
    } else if (eventId == eventSecretDoor) {
        // Set now, not when the queue plays: the retry rebuilds the floor before anything else runs.
        usedDoor = true;
        pushMessage(52, mainSequence);
        pushSE("se_open.mp3", mainSequence);
        pushRetry(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage11::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, itemHammer}}, mainSequence);
    executeOrReturnControl();
}

// Branch ids are numbered apart from event ids: branch 30 only says message 100, while event 30 is
// the secret door. Branches 25 to 29 push no flag, so they can be played again for as long as the
// switch still opens its panel.
void GameEventStage11::launchBranchEvent(int branchId)
{
    const PlayerStruct player = ModelPlayer::find();
    const int hero = heroObjectId();

    if (branchId >= firstBoardBranch && branchId <= lastBoardBranch) {
        // Both message sets run in board order. Branch 16 gives 1 + 16 - 14 = 3 before the stairs
        // are out and 18 + 16 - 14 = 20 after.
        const int first = ModelPlayer::isFlaged(player, flagStairsOpen) ? firstBoardMessageAfterStairs : firstBoardMessage;
        pushMessage(first + branchId - firstBoardBranch, branchSequence);
        executeBranchIfAny();
        return;
    }
    switch (branchId) {
    case 13:
        for (int message = 76; message <= 80; ++message) {
            pushMessage(message, branchSequence);
        }
        break;
    case 23: pushMessage(11, branchSequence); break;
    case 24:
        pushMessage(13, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(hero, floorNumber, 14, branchSequence);
        // Without the flag the stairs would be missing after the next load, and the switch would
        // go on opening its panel.
        pushFlag(flagStairsOpen, branchSequence);
        break;
    case 25:
        // The rumble of the stairs, and nothing comes.
        pushMessage(47, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(13, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        pushJump(hero, 60, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(48, branchSequence);
        pushWait(1, branchSequence);
        pushMessage(49, branchSequence);
        pushWait(1, branchSequence);
        pushSE("se_switch.mp3", branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(50, branchSequence);
        // Submitted while the branch is still being built, so it goes out before the first queued
        // message is shown. The same holds for branches 26 to 29.
        OSHandler::gameCenterAchievementSubmit("secret11_open", 100);
        break;
    case 26:
        pushMessage(51, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(13, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        pushAddObject(objectIdSecretDoor, branchSequence);
        pushJump(hero, 60, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(54, branchSequence);
        OSHandler::gameCenterAchievementSubmit("secret11_door", 100);
        break;
    case 27:
        pushMessage(55, branchSequence);
        pushJump(hero, 60, branchSequence);
        pushWait(0.5f, branchSequence);
        pushJump(hero, 60, branchSequence);
        pushWait(0.5f, branchSequence);
        pushJump(hero, 60, branchSequence);
        pushWait(1, branchSequence);
        pushMessage(56, branchSequence);
        pushMessage(57, branchSequence);
        OSHandler::gameCenterAchievementSubmit("secret11_step", 100);
        break;
    case 28:
        pushMessage(58, branchSequence);
        pushWait(1, branchSequence);
        pushMessage(59, branchSequence);
        pushMessage(60, branchSequence);
        pushWait(1, branchSequence);
        pushMessage(61, branchSequence);
        pushSpecificEffect(3, 10000, branchSequence);
        pushWait(3, branchSequence);
        pushSE("se_slot_success.mp3", branchSequence);
        pushWait(1, branchSequence);
        pushMessage(62, branchSequence);
        pushSpecificEffect(4, 10000, branchSequence);
        pushWait(2, branchSequence);
        pushMessage(63, branchSequence);
        OSHandler::gameCenterAchievementSubmit("secret11_love", 100);
        break;
    case 29:
        pushMessage(64, branchSequence);
        pushSE("se_slot_success.mp3", branchSequence);
        pushWait(1, branchSequence);
        pushMessage(65, branchSequence);
        pushMessage(66, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(67, branchSequence);
        pushMessage(68, branchSequence);
        OSHandler::gameCenterAchievementSubmit("secret11_star", 100);
        break;
    case 30: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

// The stairs flag picks the hint: an opening and one of five clues while the switch is unsolved,
// two fixed lines afterwards. Both ways end in pushHideBBA, so the queue is never empty when
// executeSequence is called.
void GameEventStage11::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushShowBBA(mainSequence);
        pushMessage(81, mainSequence);
        pushMessage(82, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(69, 70, mainSequence);
        FloorBlocks::pushOneOf({71, 72, 73, 74, 75}, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
