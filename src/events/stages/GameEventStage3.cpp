#include "events/stages/GameEventStage3.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

namespace {

constexpr int flagPotionTaken = 1;
constexpr int flagRockMoved = 2;

constexpr int eventRock = 1;
constexpr int eventChest = 2;
constexpr int eventStairs = 3;

constexpr int imagePotion = 2;
constexpr int objectIdRock = 5;
constexpr int objectIdChest = 141;

// The rock stands in front of the stairs; pushed aside it rests one cell to the left.
const engine::Vec2 rockPushedAside = {7, 3};
const engine::Vec2 belowTheRock = {8, 4};

} // namespace

GameEventStage3* GameEventStage3::create()
{
    return engine::createAutoreleased<GameEventStage3>();
}

bool GameEventStage3::init()
{
    // pushStairs() is handed this number when the rock moves, so it has to be set before any event
    // is launched.
    floorNumber = 3;
    return true;
}

void GameEventStage3::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(0, mainSequence);
    if (ModelPlayer::isFlaged(player, flagPotionTaken)) {
        pushAddItem(itemPotion, mainSequence);
        pushChangeObjectFrame(objectIdChest, frameOpen, mainSequence);
    }
    if (ModelPlayer::isFlaged(player, flagRockMoved)) {
        pushRemoveItem(itemPotion, mainSequence);
        pushAddObject(objectIdStairs, mainSequence);
        pushMoveTo(objectIdRock, rockPushedAside, mainSequence);
    }
    executeSequence();
}

void GameEventStage3::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const int item = getSelectedItemId();

    if (eventId == eventRock && ModelPlayer::isFlaged(player, flagRockMoved)) {
        pushMessage(3, mainSequence);
        pushMessage(12, mainSequence);
        // Sent straight away while the steps are being queued, so it does not wait for the two
        // messages. Each further tap on the moved rock sends it again.
        OSHandler::gameCenterAchievementSubmit("secret3", 100);
    } else if (eventId == eventRock && item == itemPotion) {
        const int hero = heroObjectId();
        pushMoveTo(hero, belowTheRock, mainSequence);
        pushTurn(hero, directionUp, mainSequence);
        pushMessage(6, mainSequence);
        pushRemoveItem(itemPotion, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(7, mainSequence);
        pushWait(0.5f, mainSequence);
        pushSE("se_heavy.mp3", mainSequence);
        pushChangeObjectAddress(objectIdRock, rockPushedAside, mainSequence);
        FloorBlocks::pushStairs(hero, floorNumber, 8, mainSequence);
        // Queued last, after the rock and the stairs are in place; load() rebuilds that outcome
        // from this flag.
        pushFlag(flagRockMoved, mainSequence);
    } else if (eventId == eventRock) {
        pushMessage(3, mainSequence);
        pushMessage(4, mainSequence);
        pushMessage(5, mainSequence);
    } else if (eventId == eventChest && ModelPlayer::isFlaged(player, flagPotionTaken)) {
        pushMessage(10, mainSequence);
        pushMessage(11, mainSequence);
    } else if (eventId == eventChest) {
        pushMessage(1, mainSequence);
        pushChangeObjectFrame(objectIdChest, frameOpen, mainSequence);
        pushSimpleImage(imagePotion, mainSequence);
        pushAddItem(itemPotion, mainSequence);
        pushMessage(2, mainSequence);
        pushFlag(flagPotionTaken, mainSequence);
    } else if (eventId == eventStairs) {
        pushMessage(9, mainSequence);
        pushNextStage(mainSequence);
    }
    // An event id that matches no branch leaves nothing queued, which is why this is not a plain
    // executeSequence().
    executeOrReturnControl();
}

void GameEventStage3::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemPotion, imagePotion}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage3::launchBranchEvent(int branchId)
{
    if (branchId == 4) {
        pushMessage(13, branchSequence);
    } else if (branchId == 5) {
        pushMessage(100, branchSequence);
    }
    executeBranchIfAny();
}

void GameEventStage3::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushHintOpening(14, 15, mainSequence);
    if (ModelPlayer::isFlaged(player, flagRockMoved)) {
        pushMessage(19, mainSequence);
        pushMessage(20, mainSequence);
    } else if (ModelPlayer::isFlaged(player, flagPotionTaken)) {
        pushMessage(18, mainSequence);
    } else {
        pushMessage(16, mainSequence);
        pushMessage(17, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
