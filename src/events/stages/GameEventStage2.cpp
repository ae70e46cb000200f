#include "events/stages/GameEventStage2.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

namespace Kelo {

namespace {

constexpr int flagStairsOpen = 1;

constexpr int eventSwitch = 1;
constexpr int eventStairs = 3;

constexpr int branchSwitchPressed = 2;
constexpr int branchBoots = 3;

constexpr int objectIdHelper = 4;
// The floor switch shows it has been stepped on; nothing else reads its frame.
constexpr int objectIdSwitch = 205;
constexpr int frameSwitchDown = 2;

// The helper's long introduction after she appears.
constexpr int firstIntroductionMessage = 5;
constexpr int lastIntroductionMessage = 18;

} // namespace

GameEventStage2* GameEventStage2::create()
{
    return engine::createAutoreleased<GameEventStage2>();
}

bool GameEventStage2::init()
{
    floorNumber = 2;
    return true;
}

void GameEventStage2::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(0, mainSequence);
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushHintEnabled(true, mainSequence);
        pushAddObject(objectIdStairs, mainSequence);
        pushChangeObjectFrame(objectIdSwitch, frameSwitchDown, mainSequence);
    }
    executeSequence();
}

void GameEventStage2::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    // The flagged case has to come first, since the next test matches the switch whatever the flag
    // says and would ask the question again.
    if (eventId == eventSwitch && ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushMessage(27, mainSequence);
        pushMessage(28, mainSequence);
    } else if (eventId == eventSwitch) {
        pushMessage(1, mainSequence);
        pushMessage(2, mainSequence);
        pushConfirm(1, mainSequence);
    } else if (eventId == eventStairs) {
        pushMessage(29, mainSequence);
        pushNextStage(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage2::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    // The empty list means that no item has a picture assigned on this floor.
    FloorBlocks::pushItemPicture(itemId, {}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage2::launchBranchEvent(int branchId)
{
    if (branchId == branchSwitchPressed) {
        const int hero = heroObjectId();
        pushWait(0.1f, branchSequence);
        pushSE("se_switch.mp3", branchSequence);
        pushChangeObjectFrame(objectIdSwitch, frameSwitchDown, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMoveTo(hero, {4, 4}, branchSequence);
        pushWait(0.5f, branchSequence);
        pushTurn(hero, directionUp, branchSequence);
        pushWalk(hero, branchSequence);
        pushAddObject(objectIdHelper, branchSequence);
        pushBGMStop(branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_slot_success.mp3", branchSequence);
        pushJump(objectIdHelper, 60, branchSequence);
        pushWait(0.5f, branchSequence);
        pushBGMPlay("bgm_29.mp3", branchSequence);
        pushJump(hero, 60, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(3, branchSequence);
        pushMessage(4, branchSequence);
        pushWait(0.5f, branchSequence);
        pushWait(0.5f, branchSequence);
        for (int message = firstIntroductionMessage; message <= lastIntroductionMessage; ++message) {
            pushMessage(message, branchSequence);
        }
        pushSpecificEffect(effectHelperFliesUp, objectIdHelper, branchSequence);
        pushWait(5, branchSequence);
        pushHintEnabled(true, branchSequence);
        pushWait(0.5f, branchSequence);
        pushRemoveObject(objectIdHelper, branchSequence);
        pushMessage(24, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(hero, floorNumber, 25, branchSequence);
        pushFlag(flagStairsOpen, branchSequence);
    } else if (branchId == branchBoots) {
        pushMessage(100, branchSequence);
    }
    executeBranchIfAny();
}

void GameEventStage2::launchHint()
{
    delegate->enterWaitState();
    pushShowBBA(mainSequence);
    pushMessage(30, mainSequence);
    pushMessage(31, mainSequence);
    pushMessage(32, mainSequence);
    pushHideBBA(mainSequence);
    // Submitted directly on each hint request, before the queued messages are executed; no flag is
    // tested.
    OSHandler::gameCenterAchievementSubmit("secret2", 100);
    executeSequence();
}

} // namespace Kelo
