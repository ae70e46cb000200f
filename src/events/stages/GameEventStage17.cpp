#include "events/stages/GameEventStage17.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

// The left half gets by with one flag because the drawer is opened and emptied in one touch. The
// right half has a second one, flagSafeOpen, because the safe is unlocked first and emptied at a
// later touch.
constexpr int flagLeftHalfTaken = 1;
constexpr int flagRightHalfTaken = 2;
constexpr int flagLetterWhole = 3;
constexpr int flagSafeOpen = 4;
constexpr int flagStairsOpen = 5;

constexpr int eventLeftPainting = 1;
constexpr int eventRightPainting = 2;
constexpr int eventSafe = 3;
constexpr int eventButler = 4;
constexpr int eventDrawer = 5;
constexpr int eventBells = 6;
constexpr int eventStairs = 7;

constexpr int objectIdDrawer = 162;
// The safe is drawn open once its dials have opened it; nothing else reads its frame.
constexpr int objectIdSafe = 1703;
constexpr int gimicSafe = 6;
constexpr int gimicBells = 12;

// What the hint may say before the stairs are out: the letter once it is whole, else the
// halves still to find, else how to fit them.
std::vector<int> hintCandidates(const PlayerStruct& player)
{
    const FloorBlocks::Flags has{player};
    // Has to come first: the flags of both halves stay set after the joining, so without this
    // return such a player would end up at message 42.
    if (has(flagLetterWhole)) {
        return {43};
    }
    std::vector<int> candidates;
    // With no half found the list is 39, 40 and 41; with just the left one it is 40 and 41.
    if (!has(flagLeftHalfTaken)) {
        candidates.push_back(39);
    }
    if (!has(flagRightHalfTaken)) {
        candidates.push_back(40);
        candidates.push_back(41);
    }
    // Covers the one case the two tests above leave empty, so the list returned has at least one
    // entry.
    if (has(flagLeftHalfTaken) && has(flagRightHalfTaken)) {
        candidates.push_back(42);
    }
    return candidates;
}

} // namespace

GameEventStage17* GameEventStage17::create()
{
    return engine::createAutoreleased<GameEventStage17>();
}

bool GameEventStage17::init()
{
    floorNumber = 17;
    return true;
}

void GameEventStage17::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    if (has(flagLeftHalfTaken)) {
        pushAddItem(itemLetterLeftHalf, mainSequence);
        pushChangeObjectFrame(objectIdDrawer, 2, mainSequence);
    }
    if (has(flagRightHalfTaken)) {
        pushAddItem(itemLetterRightHalf, mainSequence);
    }
    if (has(flagLetterWhole)) {
        pushRemoveItem(itemLetterLeftHalf, mainSequence);
        pushRemoveItem(itemLetterRightHalf, mainSequence);
        pushAddItem(itemLetter, mainSequence);
    }
    if (has(flagSafeOpen)) {
        pushChangeObjectFrame(objectIdSafe, frameOpen, mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage17::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (eventId) {
    case eventLeftPainting:
    case eventRightPainting:
        pushMessage(3, mainSequence);
        pushAccessibleImage(eventId == eventLeftPainting ? 57 : 58, mainSequence);
        break;
    case eventSafe:
        if (has(flagRightHalfTaken)) {
            pushMessage(6, mainSequence);
            pushMessage(8, mainSequence);
        } else if (has(flagSafeOpen)) {
            pushMessage(6, mainSequence);
            pushAddItem(itemLetterRightHalf, mainSequence);
            pushSimpleImage(60, mainSequence);
            pushMessage(7, mainSequence);
            pushFlag(flagRightHalfTaken, mainSequence);
        } else {
            pushMessage(4, mainSequence);
            pushGimicCodeBreak(gimicSafe, mainSequence);
        }
        break;
    case eventButler:
        pushMessage(9, mainSequence);
        pushMessage(10, mainSequence);
        pushMessage(11, mainSequence);
        break;
    case eventDrawer:
        pushMessage(1, mainSequence);
        if (has(flagLeftHalfTaken)) {
            pushMessage(8, mainSequence);
        } else {
            pushChangeObjectFrame(objectIdDrawer, 2, mainSequence);
            pushAddItem(itemLetterLeftHalf, mainSequence);
            pushSimpleImage(59, mainSequence);
            pushMessage(2, mainSequence);
            pushFlag(flagLeftHalfTaken, mainSequence);
        }
        break;
    case eventBells:
        if (has(flagStairsOpen)) {
            pushMessage(28, mainSequence);
        } else {
            pushMessage(12, mainSequence);
            pushGimicButtonOrder(gimicBells, mainSequence);
        }
        break;
    case eventStairs:
        pushMessage(13, mainSequence);
        if (has(flagLeftHalfTaken) || has(flagRightHalfTaken) || has(flagLetterWhole)) {
            // The letter goes back where it was found, for whoever comes next.
            pushMessage(14, mainSequence);
            pushMessage(15, mainSequence);
            pushRemoveItem(itemLetterLeftHalf, mainSequence);
            pushRemoveItem(itemLetterRightHalf, mainSequence);
            pushRemoveItem(itemLetter, mainSequence);
            pushMessage(16, mainSequence);
            pushMessage(17, mainSequence);
        } else {
            pushMessage(27, mainSequence);
        }
        pushNextStage(mainSequence);
        break;
    default: break;
    }
    executeOrReturnControl();
}

void GameEventStage17::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId,
                                 {{itemHammer, itemHammer}, {itemLetterLeftHalf, 59}, {itemLetterRightHalf, 60}, {itemLetter, 61}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage17::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 8:
        pushMessage(29, branchSequence);
        pushMessage(30, branchSequence);
        pushMessage(31, branchSequence);
        break;
    case 9: pushMessage(18, branchSequence); break;
    case 10: pushMessage(19, branchSequence); break;
    case 11:
        pushSE("se_open.mp3", branchSequence);
        pushChangeObjectFrame(objectIdSafe, frameOpen, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(5, branchSequence);
        pushFlag(flagSafeOpen, branchSequence);
        break;
    case 12:
        pushMessage(25, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(heroObjectId(), floorNumber, 26, branchSequence);
        pushFlag(flagStairsOpen, branchSequence);
        break;
    case 13:
    case 14:
        pushMessage(20, branchSequence);
        FloorBlocks::pushExchange({itemLetterLeftHalf, itemLetterRightHalf}, itemLetter, 61, 21, flagLetterWhole);
        break;
    case 15:
    case 16: pushMessage(22, branchSequence); break;
    case 17: pushMessage(23, branchSequence); break;
    case 18:
        // The bells rung in the tune of the old song: a jackpot of their own.
        pushSE("se_slot_success.mp3", branchSequence);
        pushWait(1, branchSequence);
        pushMessage(32, branchSequence);
        pushMessage(33, branchSequence);
        pushMessage(34, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(35, branchSequence);
        pushMessage(36, branchSequence);
        OSHandler::gameCenterAchievementSubmit("secret17", 100);
        break;
    case 19: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage17::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(44, 48, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(37, 38, mainSequence);
        // The candidates are worked out afresh from the player just read, so a half found since
        // the last request is no longer hinted at.
        FloorBlocks::pushOneOf(hintCandidates(player), mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
