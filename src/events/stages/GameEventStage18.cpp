#include "events/stages/GameEventStage18.h"

#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

namespace {


constexpr int flagStairsOpen = 1;
constexpr int objectIdLock = 1804;
constexpr int frameLockOpen = 2;

constexpr int eventStarChart = 1;
constexpr int eventSailor = 2;
constexpr int eventScholar = 3;
constexpr int eventLock = 4;
constexpr int eventStairs = 5;

constexpr int itemHammer = 3;
constexpr int gimicLock = 13;

} // namespace

GameEventStage18* GameEventStage18::create()
{
    return engine::createAutoreleased<GameEventStage18>();
}

bool GameEventStage18::init()
{
    floorNumber = 18;
    return true;
}

void GameEventStage18::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushChangeObjectFrame(objectIdLock, frameLockOpen, mainSequence);
    }
    executeSequence();
}

void GameEventStage18::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();

    switch (eventId) {
    case eventStarChart:
        pushMessage(5, mainSequence);
        pushAccessibleImage(62, mainSequence);
        break;
    case eventSailor:
        for (int message = 6; message <= 8; ++message) {
            pushMessage(message, mainSequence);
        }
        break;
    case eventScholar:
        for (int message = 1; message <= 4; ++message) {
            pushMessage(message, mainSequence);
        }
        break;
    case eventLock:
        // With flag 1 set the lock answers with message 14 alone, so a tap no longer leads into
        // gimic 13.
        if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
            pushMessage(14, mainSequence);
        } else {
            pushMessage(9, mainSequence);
            pushGimicCodeBreak(gimicLock, mainSequence);
        }
        break;
    case eventStairs:
        pushMessage(10, mainSequence);
        pushNextStage(mainSequence);
        break;
    default: break;
    }
    executeOrReturnControl();
}

void GameEventStage18::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    // Each pair is an item id and the picture to show for it; for the hammer both are 3.
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, itemHammer}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage18::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 6: pushMessage(15, branchSequence); break;
    case 7: pushMessage(13, branchSequence); break;
    case 8:
        pushMessage(11, branchSequence);
        pushChangeObjectFrame(objectIdLock, frameLockOpen, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(heroObjectId(), floorNumber, 12, branchSequence);
        pushFlag(flagStairsOpen, branchSequence);
        break;
    case 9:
        pushMessage(100, branchSequence);
        OSHandler::gameCenterAchievementSubmit("secret18", 100);
        break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage18::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    // The hint is chosen when the button is pressed: the run 20 to 24 once the stairs are out,
    // otherwise the opening 16 and 17 with one clue.
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(20, 24, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(16, 17, mainSequence);
        // The lowest bit of the draw picks between the two clues.
        FloorBlocks::pushOneOf({18, 19}, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
