#include "LockedRoomScript.h"

#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "platform/OSHandler.h"

using Kelo::ModelPlayer;

namespace {

constexpr int flagStairsOpen = 1;
constexpr int flagKeyTaken = 2;
constexpr int flagKeyLost = 3;

constexpr int itemKey = 7;
constexpr int objectIdStairs = 2;
constexpr int pictureCode = 501;
constexpr int gimicLock = 1;
constexpr int eventCodeEntered = 10;
constexpr int eventCodeEnteredClimbs = 11;

bool has(int flag)
{
    return ModelPlayer::isFlaged(ModelPlayer::find(), flag);
}

} // namespace

LockedRoomScript* LockedRoomScript::create(int floor)
{
    LockedRoomScript* script = engine::createAutoreleased<LockedRoomScript>();
    script->floorNumber = floor;
    return script;
}

void LockedRoomScript::load()
{
    // Both flags stay set once the pit has swallowed the key, so taken without lost is the one
    // state in which it is put back.
    if (has(flagKeyTaken) && !has(flagKeyLost)) {
        pushAddItem(itemKey, mainSequence);
    }
    if (has(flagStairsOpen)) {
        pushAddObject(objectIdStairs, mainSequence);
    }
    executeSequence();
}

void LockedRoomScript::launch(int eventId)
{
    const int item = getSelectedItemId();
    switch (eventId) {
    case 1: // the sign
        pushMessage(1, mainSequence);
        pushSimpleImage(pictureCode, mainSequence);
        break;
    case 2: // the lock
        if (has(flagStairsOpen)) {
            pushMessage(2, mainSequence);
        } else if (item == itemKey) {
            pushGimicCodeBreak(gimicLock, mainSequence);
        } else {
            pushMessage(3, mainSequence);
        }
        break;
    case 3: // the loose board
        if (!has(flagStairsOpen)) {
            pushAddObject(objectIdStairs, mainSequence);
            pushFlag(flagStairsOpen, mainSequence);
        }
        break;
    case 4: // the shelf
        if (!has(flagKeyTaken)) {
            pushAddItem(itemKey, mainSequence);
            pushMessage(4, mainSequence);
            pushFlag(flagKeyTaken, mainSequence);
        }
        break;
    case 5: // the pit
        if (item == itemKey) {
            pushRemoveItem(itemKey, mainSequence);
            pushMessage(5, mainSequence);
            pushFlag(flagKeyLost, mainSequence);
        }
        break;
    case 6: // the stairs
        pushNextStage(mainSequence);
        break;
    case 7: // the hatch
        Kelo::OSHandler::gameCenterAchievementSubmit("secret1", 100);
        pushNextStage(mainSequence);
        break;
    case 8: // the crumbling sign
        pushMessage(1, mainSequence);
        pushSimpleImage(pictureCode, mainSequence);
        pushRetry(mainSequence);
        break;
    case 9: // the bare shelf
        pushAddItem(itemKey, mainSequence);
        pushMessage(4, mainSequence);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void LockedRoomScript::launchBranchEvent(int branchId)
{
    if (branchId == eventCodeEntered) {
        pushMessage(6, branchSequence);
        pushAddObject(objectIdStairs, branchSequence);
        pushFlag(flagStairsOpen, branchSequence);
    } else if (branchId == eventCodeEnteredClimbs) {
        pushMessage(6, branchSequence);
        pushNextStage(branchSequence);
    }
    executeBranchIfAny();
}

void LockedRoomScript::launchHint()
{
    pushMessage(7, mainSequence);
    executeSequence();
}
