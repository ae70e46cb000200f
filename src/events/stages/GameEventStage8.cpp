#include "events/stages/GameEventStage8.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

namespace {

// Flags and events are numbered separately: flag 1 is the friend being out, while event 1 is the
// small jar.
constexpr int flagFriendOut = 1;
constexpr int flagStairsOpen = 2;

constexpr int eventSmallJar = 1;
constexpr int eventBigJar = 2;
constexpr int eventSign = 3;
constexpr int eventButtons = 4;
constexpr int eventLantern = 5;
constexpr int eventStairs = 6;

constexpr int objectIdFriend = 28;
constexpr int gimicButtons = 3;
constexpr int animationLights = 1;

} // namespace

GameEventStage8* GameEventStage8::create()
{
    return engine::createAutoreleased<GameEventStage8>();
}

bool GameEventStage8::init()
{
    floorNumber = 8;
    return true;
}

void GameEventStage8::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    // The flag alone brings the friend back on a reload; the jar scene in launch() is not
    // replayed.
    if (ModelPlayer::isFlaged(player, flagFriendOut)) {
        pushAddObject(objectIdFriend, mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage8::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    // Read before anything is queued, so the flag step appended below does not change the answer
    // within this call.
    const bool friendOut = ModelPlayer::isFlaged(player, flagFriendOut);

    switch (eventId) {
    case eventSmallJar:
        pushMessage(2, mainSequence);
        break;
    case eventBigJar:
        pushMessage(2, mainSequence);
        if (!friendOut) {
            const int hero = heroObjectId();
            pushMessage(3, mainSequence);
            pushWait(0.5f, mainSequence);
            pushAddObject(objectIdFriend, mainSequence);
            pushWait(0.5f, mainSequence);
            pushJump(objectIdFriend, 60, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(1, mainSequence);
            pushJump(hero, 60, mainSequence);
            // The flag comes after the whole scene, so the friend counts as out once the steps
            // before it have been played.
            pushFlag(flagFriendOut, mainSequence);
        }
        break;
    case eventSign:
        pushMessage(5, mainSequence);
        pushMessage(6, mainSequence);
        pushMessage(7, mainSequence);
        break;
    case eventButtons:
        if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
            pushMessage(15, mainSequence);
        } else {
            pushMessage(8, mainSequence);
            pushGimicButtonOrder(gimicButtons, mainSequence);
        }
        break;
    case eventLantern:
        pushMessage(1, mainSequence);
        pushSimpleAnimationImage(animationLights, mainSequence);
        break;
    case eventStairs:
        if (friendOut) {
            pushMessage(11, mainSequence);
        } else {
            pushMessage(14, mainSequence);
            // Submitted at once while the queue is still being built, not as a step after message
            // 14.
            OSHandler::gameCenterAchievementSubmit("secret8", 100);
        }
        pushNextStage(mainSequence);
        break;
    // An unknown event queues nothing but still reaches the call below, which has to follow
    // because the wait state has already begun.
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage8::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, 3}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage8::launchBranchEvent(int branchId)
{
    switch (branchId) {
    // Uses floorNumber, so init() must have run first.
    case 7: FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 9, 10, flagStairsOpen, branchSequence); break;
    case 8: pushMessage(12, branchSequence); break;
    case 9: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

// Open stairs take precedence over the friend: with both flags set the player gets the hint run,
// not the draw between 19 and 20.
void GameEventStage8::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(21, 25, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(16, 17, mainSequence);
        if (ModelPlayer::isFlaged(player, flagFriendOut)) {
            // An even draw says 19, an odd one 20.
            FloorBlocks::pushOneOf({19, 20}, mainSequence);
        } else {
            pushMessage(18, mainSequence);
        }
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
