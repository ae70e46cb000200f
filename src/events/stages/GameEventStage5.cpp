#include "events/stages/GameEventStage5.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

// Floors 6 and 7 number their flags from 1 again, so a number means something only together with
// its floor. load restores progress by these numbers; changing one would make it take one deed for
// another.
constexpr int flagTriangleCardTaken = 1;
constexpr int flagCircleCardTaken = 2;
constexpr int flagSquareCardTaken = 3;
constexpr int flagPodLeftSmashed = 4;
constexpr int flagPodCenterSmashed = 5;
constexpr int flagPodRightSmashed = 6;
constexpr int flagStairsOpen = 7;

constexpr int eventPlantWithCard = 1;
constexpr int eventPlant = 2;
constexpr int eventTablet = 3;
constexpr int eventChest = 4;
constexpr int eventButtons = 5;
constexpr int eventPodLeft = 6;
constexpr int eventPodCenter = 7;
constexpr int eventPodRight = 8;
constexpr int eventStairs = 9;

constexpr int objectIdChest = 142;
constexpr int imageTablet = 7;
constexpr int gimicButtons = 1;

using Pod = FloorBlocks::Pod;

// Each row ties the event of a tap to the object on screen and the flag that remembers the smash.
// load passes the table on to show broken pots and launch searches it by event id, so both follow
// a change made here.
const std::vector<Pod> pods = {
    {eventPodLeft, GameEventStage5::objectIdPodLeft, flagPodLeftSmashed},
    {eventPodCenter, GameEventStage5::objectIdPodCenter, flagPodCenterSmashed},
    {eventPodRight, GameEventStage5::objectIdPodRight, flagPodRightSmashed},
};

// What the hint may say while the stairs are not out yet: the steps still open, in this
// order; when every step is done, the ways to read the cards.
std::vector<int> hintCandidates(const PlayerStruct& player)
{
    const FloorBlocks::Flags has{player};
    std::vector<int> candidates;
    if (!has(flagPodCenterSmashed)) {
        candidates.push_back(31);
    }
    if (!has(flagTriangleCardTaken)) {
        candidates.push_back(32);
    }
    if (!has(flagCircleCardTaken)) {
        candidates.push_back(33);
    }
    // The square card is hinted at only once its pot is broken, so 31 and 34 never share a list.
    // At the very start the list is 31, 32, 33; with just the centre pot smashed it is 32, 33, 34.
    if (has(flagPodCenterSmashed) && !has(flagSquareCardTaken)) {
        candidates.push_back(34);
    }
    // Refilling the empty list guarantees that launchHint has at least one message to choose from.
    if (candidates.empty()) {
        candidates = {35, 36, 37};
    }
    return candidates;
}

} // namespace

GameEventStage5* GameEventStage5::create()
{
    return engine::createAutoreleased<GameEventStage5>();
}

bool GameEventStage5::init()
{
    floorNumber = 5;
    return true;
}

void GameEventStage5::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(0, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    // The card and the opened chest share one flag because launch queues both in the same run, so
    // they have to be restored together. Frame 2 is the frame launch gives the chest.
    if (ModelPlayer::isFlaged(player, flagTriangleCardTaken)) {
        pushAddItem(itemTriangleCard, mainSequence);
        pushChangeObjectFrame(objectIdChest, 2, mainSequence);
    }
    if (ModelPlayer::isFlaged(player, flagCircleCardTaken)) {
        pushAddItem(itemCircleCard, mainSequence);
    }
    if (ModelPlayer::isFlaged(player, flagSquareCardTaken)) {
        pushAddItem(itemSquareCard, mainSequence);
    }
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushAddObject(objectIdUpStares, mainSequence);
    }
    executeSequence();
}

void GameEventStage5::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    // The flags are read once, before anything is queued. A pushFlag further down therefore does
    // not affect the choice made in this call; it counts from the next tap on.
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    // Where an event has several states, the branch that tests a flag stands before the plain one.
    // Swapped, the plain branch would match first and hand out the circle card again on each tap.
    if (eventId == eventPlantWithCard && has(flagCircleCardTaken)) {
        pushMessage(5, mainSequence);
    } else if (eventId == eventPlantWithCard) {
        pushMessage(5, mainSequence);
        pushMessage(6, mainSequence);
        pushSimpleImage(itemCircleCard, mainSequence);
        pushAddItem(itemCircleCard, mainSequence);
        pushMessage(7, mainSequence);
        pushFlag(flagCircleCardTaken, mainSequence);
    } else if (eventId == eventPlant) {
        pushMessage(5, mainSequence);
    } else if (eventId == eventTablet) {
        pushMessage(22, mainSequence);
        pushAccessibleImage(imageTablet, mainSequence);
    } else if (eventId == eventChest && has(flagTriangleCardTaken)) {
        pushMessage(3, mainSequence);
        pushMessage(4, mainSequence);
    } else if (eventId == eventChest) {
        pushMessage(1, mainSequence);
        pushChangeObjectFrame(objectIdChest, 2, mainSequence);
        pushSimpleImage(itemTriangleCard, mainSequence);
        pushAddItem(itemTriangleCard, mainSequence);
        pushMessage(2, mainSequence);
        pushFlag(flagTriangleCardTaken, mainSequence);
    } else if (eventId == eventButtons && has(flagStairsOpen)) {
        pushMessage(27, mainSequence);
    } else if (eventId == eventButtons) {
        pushMessage(18, mainSequence);
        pushGimicButtonOrder(gimicButtons, mainSequence);
    } else if (eventId == eventStairs) {
        // One card is enough for the usual ending, and removal is then queued for all three cards,
        // whichever were taken.
        const bool anyCard = has(flagTriangleCardTaken) || has(flagCircleCardTaken) || has(flagSquareCardTaken);
        pushMessage(12, mainSequence);
        if (anyCard) {
            pushMessage(13, mainSequence);
            pushMessage(14, mainSequence);
            pushMessage(15, mainSequence);
            pushRemoveItem(itemTriangleCard, mainSequence);
            pushRemoveItem(itemCircleCard, mainSequence);
            pushRemoveItem(itemSquareCard, mainSequence);
            pushMessage(16, mainSequence);
        } else {
            pushMessage(17, mainSequence);
            // This is a direct call, not a queued step, so it happens while the sequence is still
            // being built, before message 17 is shown.
            OSHandler::gameCenterAchievementSubmit("secret5", 100);
        }
        pushNextStage(mainSequence);
    } else if (eventId == eventPodCenter && has(flagPodCenterSmashed) && has(flagSquareCardTaken)) {
        // Nothing more inside.
    } else if (eventId == eventPodCenter && has(flagPodCenterSmashed)) {
        // The card lay inside the centre pot and shows once it is broken.
        pushMessage(6, mainSequence);
        pushSimpleImage(itemSquareCard, mainSequence);
        pushAddItem(itemSquareCard, mainSequence);
        pushMessage(21, mainSequence);
        pushFlag(flagSquareCardTaken, mainSequence);
    } else if (const Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        // The two centre pot branches above must stay ahead of this one. It matches the centre pot
        // as well and does nothing for a smashed pot, so the square card could not be picked up.
        // Getting the card takes two taps: one to smash, one to take.
        if (has(pod->flag)) {
            // A smashed pot has nothing more to say.
        } else if (item == itemHammer) {
            // The hammer has to be selected, not just carried; with another item or none selected
            // the player only gets messages 8 and 9.
            FloorBlocks::pushSmash(heroObjectId(), 10, 11, pod->objectId, pod->flag, mainSequence);
        } else {
            pushMessage(8, mainSequence);
            pushMessage(9, mainSequence);
        }
    }
    // A smashed pot or an unknown event queues nothing although the wait state has begun, so this
    // ending has to cover the empty sequence too. load and launchHint queue something on each path
    // and use executeSequence.
    executeOrReturnControl();
}

void GameEventStage5::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    // The hammer and each card are shown by the picture of their own number.
    FloorBlocks::pushItemPicture(itemId,
                                 {{itemHammer, itemHammer},
                                  {itemTriangleCard, itemTriangleCard},
                                  {itemCircleCard, itemCircleCard},
                                  {itemSquareCard, itemSquareCard}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage5::launchBranchEvent(int branchId)
{
    // Branches 10 to 14 and 16 only speak. Branch 15 alone changes the floor, and an unknown
    // branch queues nothing.
    switch (branchId) {
    case 10: pushMessage(28, branchSequence); break;
    case 11: pushMessage(23, branchSequence); break;
    case 12: pushMessage(24, branchSequence); break;
    case 13: pushMessage(25, branchSequence); break;
    case 14: pushMessage(26, branchSequence); break;
    case 15:
        pushWait(0.5f, branchSequence);
        pushMessage(19, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(heroObjectId(), floorNumber, 20, branchSequence);
        // The flag is queued after the stairs step; from then on launch answers the buttons with
        // message 27 and load puts the stairs back.
        pushFlag(flagStairsOpen, branchSequence);
        break;
    case 16: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage5::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    // The finished floor has its own run of hints and skips the opening messages 29 and 30.
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(38, 39, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(29, 30, mainSequence);
        FloorBlocks::pushOneOf(hintCandidates(player), mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
