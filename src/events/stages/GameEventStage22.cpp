#include "events/stages/GameEventStage22.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

// Flags 1 to 4 remember the keepsakes 36 to 39 taken.
constexpr int flagRingTaken = 1;
constexpr int flagLetterTaken = 2;
constexpr int flagPhotoTaken = 3;
constexpr int flagRibbonTaken = 4;
constexpr int flagStairsOpen = 5;

constexpr int eventCupboard = 1;
constexpr int eventBed = 2;
constexpr int eventCalendar = 3;
constexpr int eventLock = 4;
constexpr int eventDresser = 5;
constexpr int eventDesk = 6;
constexpr int eventStairs = 7;

constexpr int gimicLock = 2;

// The keepsake of each flag, with the picture that shows it.
struct Keepsake {
    int flag;
    int item;
    int image;
};
const std::vector<Keepsake> keepsakes = {
    {flagRingTaken, itemRing, 74},
    {flagLetterTaken, itemKeepsakeLetter, 75},
    {flagPhotoTaken, itemPhoto, 76},
    {flagRibbonTaken, itemRibbon, 77},
};

// On this floor a keepsake joins the strip before its picture opens.
void pushFindKeepsake(const Keepsake& keepsake, int messageId)
{
    GameEventStageAbstract::pushAddItem(keepsake.item, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushSimpleImage(keepsake.image, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushMessage(messageId, GameEventStageAbstract::mainSequence);
    // The flag ends the find. load uses it to put the item back on the strip, and launch uses it
    // to choose the already-taken messages on later touches.
    GameEventStageAbstract::pushFlag(keepsake.flag, GameEventStageAbstract::mainSequence);
}

// What the hint may say: the keepsakes still lying about; once all are found, the lock's clues.
std::vector<int> hintCandidates(const PlayerStruct& player)
{
    // Runs parallel to keepsakes, sharing its index, so it needs one message per row in the same
    // order.
    const int missingHints[] = {43, 44, 45, 46};
    std::vector<int> candidates;
    for (std::size_t i = 0; i < keepsakes.size(); ++i) {
        if (!ModelPlayer::isFlaged(player, keepsakes[i].flag)) {
            candidates.push_back(missingHints[i]);
        }
    }
    // With flags 1 and 3 set, the loop leaves 44 and 46. With all four set it leaves nothing, and
    // the fixed list takes over, so the caller never gets an empty vector.
    if (candidates.empty()) {
        candidates = {42, 47, 48, 49};
    }
    return candidates;
}

} // namespace

GameEventStage22* GameEventStage22::create()
{
    return engine::createAutoreleased<GameEventStage22>();
}

bool GameEventStage22::init()
{
    // Passed on to FloorBlocks::pushStairsAfterMessage in branch 15, so it must be set before that
    // branch runs.
    floorNumber = 22;
    return true;
}

void GameEventStage22::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    // Opening the cupboard and taking the ring are queued together in launch, so the ring's flag
    // also stands for the open door.
    if (ModelPlayer::isFlaged(player, flagRingTaken)) {
        pushChangeObjectFrame(objectIdCupboard, 2, mainSequence);
    }
    // Keepsakes are only added here: launch takes them away at the stairs alone, just before it
    // queues the next stage.
    for (const Keepsake& keepsake : keepsakes) {
        if (ModelPlayer::isFlaged(player, keepsake.flag)) {
            pushAddItem(keepsake.item, mainSequence);
        }
    }
    // Must name the same flag that branch 15 hands to pushStairsAfterMessage, or the stairs would
    // not match the progress made.
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

// No event here depends on the selected item, so the selection is not read. The flags are read
// once, before anything is queued, so the choices below rest on the state at the touch.
void GameEventStage22::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (eventId) {
    case eventCupboard:
        if (has(flagRingTaken)) {
            pushMessage(2, mainSequence);
            pushMessage(33, mainSequence);
            pushMessage(34, mainSequence);
        } else {
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdCupboard, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(2, mainSequence);
            // The helper adds the item, shows picture 74, gives message 3 and sets flag 1; only
            // the door's sound, frame and wait belong to the cupboard itself.
            pushFindKeepsake(keepsakes[0], 3);
        }
        break;
    case eventBed:
        pushMessage(10, mainSequence);
        if (has(flagRibbonTaken)) {
            pushMessage(31, mainSequence);
            pushMessage(32, mainSequence);
        } else {
            pushFindKeepsake(keepsakes[3], 11);
        }
        break;
    case eventCalendar:
        pushMessage(1, mainSequence);
        pushAccessibleImage(73, mainSequence);
        break;
    case eventLock:
        // Once the stairs are out the panel is no longer opened from here. No keepsake flag is
        // checked, so the lock can be tried with none found, which makes the empty-handed ending
        // possible.
        if (has(flagStairsOpen)) {
            pushMessage(39, mainSequence);
        } else {
            pushMessage(12, mainSequence);
            pushGimicInteractiveButtons(gimicLock, mainSequence);
        }
        break;
    case eventDresser:
        pushMessage(7, mainSequence);
        if (has(flagPhotoTaken)) {
            pushMessage(4, mainSequence);
        } else {
            pushMessage(8, mainSequence);
            pushFindKeepsake(keepsakes[2], 9);
        }
        break;
    case eventDesk:
        pushMessage(5, mainSequence);
        if (has(flagLetterTaken)) {
            pushMessage(4, mainSequence);
        } else {
            pushFindKeepsake(keepsakes[1], 6);
        }
        break;
    case eventStairs:
        pushMessage(15, mainSequence);
        pushMessage(16, mainSequence);
        // One keepsake is enough for the first ending: with only flag 4 set, messages 17 and 18
        // follow, items 36 to 39 are all removed, then come 19 and 20. With none set, 35, 36 and
        // 40 are queued instead.
        if (has(flagRingTaken) || has(flagLetterTaken) || has(flagPhotoTaken) || has(flagRibbonTaken)) {
            pushMessage(17, mainSequence);
            pushMessage(18, mainSequence);
            // Every keepsake goes back; an id not held only refreshes the strip.
            for (const Keepsake& keepsake : keepsakes) {
                pushRemoveItem(keepsake.item, mainSequence);
            }
            pushMessage(19, mainSequence);
            pushMessage(20, mainSequence);
        } else {
            pushMessage(35, mainSequence);
            pushMessage(36, mainSequence);
            pushMessage(40, mainSequence);
            // Called directly while the queue is being built, so it does not wait for the messages
            // pushed above it.
            OSHandler::gameCenterAchievementSubmit("secret22", 100);
        }
        pushNextStage(mainSequence);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage22::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId,
                                 {{itemHandle, 68},
                                  {itemHammer, 3},
                                  {itemRing, 74},
                                  {itemKeepsakeLetter, 75},
                                  {itemPhoto, 76},
                                  {itemRibbon, 77}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage22::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 8:
        pushMessage(29, branchSequence);
        pushMessage(30, branchSequence);
        break;
    case 9:
        pushMessage(37, branchSequence);
        pushMessage(38, branchSequence);
        break;
    case 10: pushMessage(21, branchSequence); break;
    case 11:
        pushMessage(22, branchSequence);
        pushMessage(23, branchSequence);
        break;
    case 12:
        pushMessage(24, branchSequence);
        pushMessage(25, branchSequence);
        break;
    case 13: pushMessage(26, branchSequence); break;
    case 14:
        pushMessage(27, branchSequence);
        pushMessage(28, branchSequence);
        break;
    case 15:
        // The helper receives flagStairsOpen itself, so no pushFlag follows. The other branches
        // only queue messages.
        FloorBlocks::pushStairsAfterMessage(heroObjectId(), floorNumber, 13, 14, flagStairsOpen, branchSequence);
        break;
    case 16: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage22::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(50, 55, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(41, 56, mainSequence);
        // The player record is read once and passed on, so the choice between the stairs' hints
        // and the search hints and the list of missing keepsakes rest on the same state.
        FloorBlocks::pushOneOf(hintCandidates(player), mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
