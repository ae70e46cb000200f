#include "events/stages/GameEventStage9.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

// Crate n (1 to 6) stands in column n; its event and its flag are both n.
constexpr int crateCount = 6;
// Flags 1 to 6 belong to the crates, so the others start at 7. A crate's number is passed directly
// as its flag, and reusing one of those six values would mix the two up.
constexpr int flagPodLeftSmashed = 7;
constexpr int flagPodRightSmashed = 8;
constexpr int flagPodNoteSmashed = 9;
constexpr int flagStairsOpen = 10;

constexpr int eventPodLeft = 7;
constexpr int eventPodRight = 8;
constexpr int eventPodNote = 9;
constexpr int eventButtons = 10;
constexpr int eventStairs = 11;

constexpr int imagePodNote = 136;
constexpr int gimicButtons = 1;
constexpr int rowBelowCrates = 5;

using Pod = FloorBlocks::Pod;

// A row holds the event, the object to smash and the flag to set. Event 8, for instance, leads to
// object 9 and flag 8.
const std::vector<Pod> pods = {
    {eventPodLeft, 3, flagPodLeftSmashed},
    {eventPodRight, 9, flagPodRightSmashed},
    {eventPodNote, 35, flagPodNoteSmashed},
};

// Crate 1 is object 29 and crate 6 is object 34; the note pot follows as object 35.
int crateObjectId(int crate)
{
    return 28 + crate;
}

// True from the first pushed crate on, which is enough to lose the secret ending in launch().
bool anyCratePushed(const PlayerStruct& player)
{
    for (int crate = 1; crate <= crateCount; ++crate) {
        if (ModelPlayer::isFlaged(player, crate)) {
            return true;
        }
    }
    return false;
}

// A single crate still in place makes this false, which keeps hint 17 among the candidates.
bool everyCratePushed(const PlayerStruct& player)
{
    for (int crate = 1; crate <= crateCount; ++crate) {
        if (!ModelPlayer::isFlaged(player, crate)) {
            return false;
        }
    }
    return true;
}

} // namespace

GameEventStage9* GameEventStage9::create()
{
    return engine::createAutoreleased<GameEventStage9>();
}

bool GameEventStage9::init()
{
    floorNumber = 9;
    return true;
}

void GameEventStage9::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    for (int crate = 1; crate <= crateCount; ++crate) {
        if (ModelPlayer::isFlaged(player, crate)) {
            // Must match the crate's move in launch(), or a pushed crate would stand in a
            // different cell after a reload.
            pushMoveBy(crateObjectId(crate), {0, -1}, mainSequence);
        }
    }
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage9::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();

    // This range is tested first because a crate's event doubles as its flag and column. A crate
    // already pushed queues nothing, so it moves one cell at most.
    if (eventId >= 1 && eventId <= crateCount) {
        if (!ModelPlayer::isFlaged(player, eventId)) {
            // The hero steps below the crate and pushes it one cell up, following it.
            const int hero = heroObjectId();
            // Crate 4 sends the hero to cell (4, 5); after the push the hero has followed it to
            // (4, 4).
            const engine::Vec2 below{static_cast<float>(eventId), static_cast<float>(rowBelowCrates)};
            pushWait(0.1f, mainSequence);
            // The fourth crate scrapes before the hero has stepped up to it.
            if (eventId == 4) {
                pushSE("se_drag.mp3", mainSequence);
                pushMoveTo(hero, below, mainSequence);
            } else {
                pushMoveTo(hero, below, mainSequence);
                pushSE("se_drag.mp3", mainSequence);
            }
            // The crate moves before the hero, which frees the cell the hero then steps into.
            pushMoveBy(crateObjectId(eventId), {0, -1}, mainSequence);
            pushMoveBy(hero, {0, -1}, mainSequence);
            pushFlag(eventId, mainSequence);
        }
    } else if (const Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        if (ModelPlayer::isFlaged(player, pod->flag)) {
            // Only the pot that held the note has anything more to show.
            if (eventId == eventPodNote) {
                pushAccessibleImage(imagePodNote, mainSequence);
            }
        } else if (item == itemHammer) {
            // The pot's own object and flag go along, so one call serves the three pots.
            FloorBlocks::pushSmash(heroObjectId(), 3, 4, pod->objectId, pod->flag, mainSequence);
        } else {
            pushMessage(1, mainSequence);
            pushMessage(2, mainSequence);
        }
    } else if (eventId == eventButtons) {
        if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
            pushMessage(12, mainSequence);
        } else {
            pushMessage(5, mainSequence);
            pushGimicButtonOrder(gimicButtons, mainSequence);
        }
    } else if (eventId == eventStairs) {
        // Message 11 and the achievement need all six crates untouched; the stairs lead on to the
        // next stage either way.
        if (anyCratePushed(player)) {
            pushMessage(8, mainSequence);
        } else {
            pushMessage(11, mainSequence);
            OSHandler::gameCenterAchievementSubmit("secret9", 100);
        }
        pushNextStage(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage9::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, 3}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage9::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 12: FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 6, 7, flagStairsOpen, branchSequence); break;
    case 13:
        pushMessage(9, branchSequence);
        pushMessage(10, branchSequence);
        break;
    case 14: pushMessage(100, branchSequence); break;
    case 15: pushMessage(23, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage9::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(18, 22, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(13, 14, mainSequence);
        // The list starts with 15 or 16, so a draw has at least one entry. With the note pot
        // smashed and five crates pushed it is {16, 17}; with the sixth pushed as well, just {16}.
        std::vector<int> candidates = {ModelPlayer::isFlaged(player, flagPodNoteSmashed) ? 16 : 15};
        if (!everyCratePushed(player)) {
            candidates.push_back(17);
        }
        FloorBlocks::pushOneOf(candidates, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
