#include "events/stages/GameEventStage4.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <algorithm>
#include <vector>

namespace Kelo {

namespace {

constexpr int flagBoxOpen = 1;
constexpr int flagHammerTaken = 2;
constexpr int flagStairsOpen = 7;

constexpr int eventBox = 5;
constexpr int eventStairs = 6;
constexpr int eventSwitchPod = 4;

constexpr int imageHammer = 3;

using Pod = FloorBlocks::Pod;

// Each entry holds an event id, an object id and the flag set on smashing, so event 1 goes with
// flag 3. The switch pot must stay last, because launchHint() reads its flag through pods.back().
const std::vector<Pod> pods = {
    {1, GameEventStage4::objectIdPodLT, 3},
    {2, GameEventStage4::objectIdPodRT, 4},
    {3, GameEventStage4::objectIdPodLB, 5},
    {eventSwitchPod, GameEventStage4::objectIdPodRB, 6},
};

// The pot being smashed is left out by address, because its flag is only queued and not yet in
// player. Pass the element of pods itself, as launch() does; a copy would not match, and the unset
// flag would make the result false. With flags 3, 4 and 6 set, smashing the pot of event 3 gives
// true.
bool otherPodsSmashed(const PlayerStruct& player, const Pod& smashed)
{
    return std::all_of(pods.begin(), pods.end(), [&](const Pod& pod) {
        return &pod == &smashed || ModelPlayer::isFlaged(player, pod.flag);
    });
}

} // namespace

GameEventStage4* GameEventStage4::create()
{
    return engine::createAutoreleased<GameEventStage4>();
}

bool GameEventStage4::init()
{
    floorNumber = 4;
    return true;
}

void GameEventStage4::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(0, mainSequence);
    if (ModelPlayer::isFlaged(player, flagBoxOpen)) {
        pushChangeObjectFrame(objectIdBox, 2, mainSequence);
    }
    if (ModelPlayer::isFlaged(player, flagHammerTaken)) {
        pushAddItem(itemHammer, mainSequence);
    }
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage4::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const bool stairsOpen = ModelPlayer::isFlaged(player, flagStairsOpen);

    if (const Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        const bool smashed = ModelPlayer::isFlaged(player, pod->flag);
        // The switch pot goes on answering after it is smashed: at first it asks with
        // pushConfirm(), and once the stairs are out it shows message 14. flagStairsOpen comes
        // first because flag 6 is still set by then.
        if (eventId == eventSwitchPod && stairsOpen) {
            pushMessage(14, mainSequence);
        } else if (eventId == eventSwitchPod && smashed) {
            pushMessage(7, mainSequence);
            pushConfirm(1, mainSequence);
        } else if (smashed) {
            // A smashed pot has nothing more to say.
        } else if (item == itemHammer) {
            FloorBlocks::pushSmash(heroObjectId(), 12, 13, pod->objectId, pod->flag, mainSequence);
            if (otherPodsSmashed(player, *pod)) {
                OSHandler::gameCenterAchievementSubmit("secret4", 100);
            }
        } else {
            pushMessage(5, mainSequence);
            pushMessage(6, mainSequence);
        }
    } else if (eventId == eventBox && ModelPlayer::isFlaged(player, flagHammerTaken)) {
        // The box takes three taps: the first sets flag 1, the second gives item 3 and sets flag
        // 2, and the third ends here.
        pushMessage(2, mainSequence);
        pushMessage(15, mainSequence);
    } else if (eventId == eventBox && ModelPlayer::isFlaged(player, flagBoxOpen)) {
        pushMessage(2, mainSequence);
        pushMessage(3, mainSequence);
        pushSimpleImage(imageHammer, mainSequence);
        pushAddItem(itemHammer, mainSequence);
        pushMessage(4, mainSequence);
        pushFlag(flagHammerTaken, mainSequence);
    } else if (eventId == eventBox) {
        FloorBlocks::pushOpenBox(1, flagBoxOpen, mainSequence);
    } else if (eventId == eventStairs) {
        pushMessage(10, mainSequence);
        pushNextStage(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage4::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, imageHammer}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage4::launchBranchEvent(int branchId)
{
    if (branchId == 7) {
        pushWait(0.5f, branchSequence);
        pushSE("se_switch.mp3", branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(8, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(heroObjectId(), floorNumber, 9, branchSequence);
        pushFlag(flagStairsOpen, branchSequence);
    } else if (branchId == 8) {
        pushMessage(11, branchSequence);
    } else if (branchId == 9) {
        pushMessage(100, branchSequence);
    }
    executeBranchIfAny();
}

void GameEventStage4::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushHintOpening(16, 17, mainSequence);
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushMessage(23, mainSequence);
        pushMessage(24, mainSequence);
    } else if (ModelPlayer::isFlaged(player, pods.back().flag)) {
        // Flag 6 belongs to the switch pot; smashing the other three does not change the hint.
        pushMessage(22, mainSequence);
    } else if (ModelPlayer::isFlaged(player, flagHammerTaken)) {
        pushMessage(20, mainSequence);
        pushMessage(21, mainSequence);
    } else if (ModelPlayer::isFlaged(player, flagBoxOpen)) {
        pushMessage(19, mainSequence);
    } else {
        pushMessage(18, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
