#include "events/stages/GameEventStage1.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

namespace {

constexpr int flagBoxOpen = 1;
constexpr int flagStairsOpen = 2;

constexpr int eventBox = 1;
constexpr int eventStairs = 2;

} // namespace

GameEventStage1* GameEventStage1::create()
{
    return engine::createAutoreleased<GameEventStage1>();
}

bool GameEventStage1::init()
{
    floorNumber = 1;
    return true;
}

void GameEventStage1::load()
{
    const PlayerStruct player = ModelPlayer::find();
    pushAddGoldTo(0, mainSequence);
    pushAddItem(itemBoots, mainSequence);
    if (ModelPlayer::isFlaged(player, flagBoxOpen)) {
        pushChangeObjectFrame(objectIdBox, 2, mainSequence);
    }
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushAddItem(itemNote, mainSequence);
        pushAddObject(objectIdStairs, mainSequence);
    }
    executeSequence();
}

void GameEventStage1::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const bool boxOpen = ModelPlayer::isFlaged(player, flagBoxOpen);
    const bool stairsOpen = ModelPlayer::isFlaged(player, flagStairsOpen);

    // The furthest progress is tested first. The box flag stays set once the stairs are out, so
    // with the tests swapped the note scene would play again.
    if (eventId == eventBox && stairsOpen) {
        pushMessage(2, mainSequence);
        pushMessage(7, mainSequence);
        pushMessage(8, mainSequence);
        // Sent at once, during the tap, while the messages above are still only queued.
        OSHandler::gameCenterAchievementSubmit("secret1", 100);
    } else if (eventId == eventBox && boxOpen) {
        const int hero = heroObjectId();
        pushMessage(2, mainSequence);
        pushMessage(3, mainSequence);
        pushSimpleImage(1, mainSequence);
        pushAddItem(itemNote, mainSequence);
        pushMessage(4, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(5, mainSequence);
        pushWait(0.5f, mainSequence);
        pushSE("se_heavy.mp3", mainSequence);
        FloorBlocks::pushStairs(hero, floorNumber, 6, mainSequence);
        pushFlag(flagStairsOpen, mainSequence);
    } else if (eventId == eventBox) {
        FloorBlocks::pushOpenBox(1, flagBoxOpen, mainSequence);
    } else if (eventId == eventStairs) {
        pushMessage(9, mainSequence);
        pushMessage(10, mainSequence);
        pushMessage(11, mainSequence);
        pushRemoveItem(itemNote, mainSequence);
        pushMessage(12, mainSequence);
        pushMessage(13, mainSequence);
        pushNextStage(mainSequence);
    }
    // A tap that matched no branch has appended nothing, and this call then ends the wait state
    // entered above.
    executeOrReturnControl();
}

void GameEventStage1::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    if (itemId == itemNote) {
        pushAccessibleImage(1, mainSequence);
    } else if (itemId == itemBoots) {
        pushAccessibleImage(124, mainSequence);
    }
    executeOrReturnControl();
}

// Other ids append nothing, which leaves the asking overlay as it is.
void GameEventStage1::launchBranchEvent(int branchId)
{
    if (branchId == 3) {
        pushMessage(14, branchSequence);
    } else if (branchId == 4) {
        pushMessage(100, branchSequence);
    }
    executeBranchIfAny();
}

void GameEventStage1::launchHint()
{
    // This floor has no hint: its hint button stays hidden.
}

} // namespace Kelo
