#include "events/stages/GameEventStage6.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

namespace {

constexpr int flagMoneyFound = 1;
constexpr int flagStairsOpen = 2;
constexpr int flagCalendarTaken = 3;
constexpr int flagBoxOpen = 4;

constexpr int eventBookshelfLeft = 1;
constexpr int eventBookshelfRight = 2;
constexpr int eventPortrait = 3;
constexpr int eventDesk = 4;
constexpr int eventWindow = 5;
constexpr int eventBox = 6;
constexpr int eventStairs = 7;

constexpr int objectIdPortrait = 143;
constexpr int frameMoved = 2;
constexpr int imagePortrait = 8;
constexpr int imageCalendar = 9;
constexpr int gimicDateLock = 2;
// Shared by the find in branch 12 and by load, so the gold restored on a reload matches what was
// found.
constexpr int goldFound = 1000;

} // namespace

GameEventStage6* GameEventStage6::create()
{
    return engine::createAutoreleased<GameEventStage6>();
}

bool GameEventStage6::init()
{
    floorNumber = 6;
    return true;
}

void GameEventStage6::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(0, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    if (has(flagBoxOpen)) {
        pushChangeObjectFrame(objectIdBox, 2, mainSequence);
    }
    if (has(flagCalendarTaken)) {
        pushAddItem(itemCalendar, mainSequence);
    }
    if (has(flagMoneyFound)) {
        pushChangeObjectFrame(objectIdPortrait, frameMoved, mainSequence);
        pushAddGoldTo(goldFound, mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage6::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (eventId) {
    case eventBookshelfLeft:
    case eventBookshelfRight:
        pushMessage(10, mainSequence);
        pushMessage(11, mainSequence);
        break;
    case eventPortrait:
        // The stairs are tested first because the money flag stays set afterwards. With the tests
        // swapped, a solved lock would be offered again.
        if (has(flagStairsOpen)) {
            pushMessage(28, mainSequence);
        } else if (has(flagMoneyFound)) {
            pushMessage(9, mainSequence);
            pushGimicInteractiveButtons(gimicDateLock, mainSequence);
        } else {
            pushMessage(3, mainSequence);
            // Looking at the picture changes nothing by itself: the money and its flag come from
            // branch 12, and until that has run each tap shows the picture again.
            pushAccessibleImage(imagePortrait, mainSequence);
        }
        break;
    case eventDesk:
        if (has(flagCalendarTaken)) {
            pushMessage(25, mainSequence);
            pushMessage(26, mainSequence);
            pushMessage(27, mainSequence);
        } else {
            pushMessage(1, mainSequence);
            pushSimpleImage(imageCalendar, mainSequence);
            pushAddItem(itemCalendar, mainSequence);
            pushMessage(2, mainSequence);
            // Later taps on the desk depend on this flag; without it the calendar would be handed
            // out again.
            pushFlag(flagCalendarTaken, mainSequence);
        }
        break;
    case eventWindow:
        pushMessage(12, mainSequence);
        break;
    case eventBox:
        if (has(flagBoxOpen)) {
            pushMessage(14, mainSequence);
            pushMessage(15, mainSequence);
            pushMessage(16, mainSequence);
        } else {
            // The flag goes to the helper along with the message instead of being queued here.
            // load reads the same flag to show the box at frame 2.
            FloorBlocks::pushOpenBox(13, flagBoxOpen, mainSequence);
        }
        break;
    case eventStairs:
        pushMessage(17, mainSequence);
        // The calendar is not needed to open the lock, so the floor can be finished without it.
        // Taking it leads to the longer farewell, in which it is removed from the items; leaving
        // it on the desk earns the achievement.
        if (has(flagCalendarTaken)) {
            pushMessage(18, mainSequence);
            pushMessage(19, mainSequence);
            pushMessage(20, mainSequence);
            pushRemoveItem(itemCalendar, mainSequence);
            pushMessage(21, mainSequence);
        } else {
            pushMessage(22, mainSequence);
            // Called directly while the sequence is being built, so it does not wait for message
            // 22.
            OSHandler::gameCenterAchievementSubmit("secret6", 100);
        }
        pushNextStage(mainSequence);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage6::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    // Each pair is an item and the picture that shows it; the calendar uses the same picture as
    // the find at the desk.
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, 3}, {itemCalendar, imageCalendar}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage6::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 8: pushMessage(24, branchSequence); break;
    case 9:
    case 10: pushMessage(23, branchSequence); break;
    case 11: pushMessage(29, branchSequence); break;
    case 12:
        // Behind the portrait: the money, and the lock that the portrait hid.
        pushMessage(4, branchSequence);
        // The steps are played in the order they are queued, so the pauses set the sound and the
        // moving portrait apart from the messages around them.
        pushWait(0.5f, branchSequence);
        pushSE("se_open.mp3", branchSequence);
        pushChangeObjectFrame(objectIdPortrait, frameMoved, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(5, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(6, branchSequence);
        pushAddGoldTo(goldFound, branchSequence);
        pushMessage(7, branchSequence);
        pushMessage(8, branchSequence);
        // Until this flag is set, the portrait shows its picture instead of the lock. It is queued
        // after the gold, so the find is recorded as its last step.
        pushFlag(flagMoneyFound, branchSequence);
        break;
    // The helper is handed flagStairsOpen, so no separate pushFlag follows here, unlike in branch
    // 15 of floor 5.
    case 13: FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 30, 31, flagStairsOpen, branchSequence); break;
    case 14: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage6::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushHintOpening(32, 33, mainSequence);
    if (has(flagStairsOpen)) {
        // All four messages, 41 to 44, are queued in order here, whereas the unfinished floor
        // below gets one message out of a list.
        for (int message = 41; message <= 44; ++message) {
            pushMessage(message, mainSequence);
        }
    } else {
        // The steps still open: find the money, or work the lock once it is found; and,
        // while the calendar still lies on the desk, what it would tell.
        std::vector<int> candidates = has(flagMoneyFound) ? std::vector<int>{40} : std::vector<int>{34, 35};
        // At the start the list is 34 to 39. With the money found and the calendar taken only 40
        // is left, so that hint repeats each time. The list is never empty, as the money test
        // always supplies an entry.
        if (!has(flagCalendarTaken)) {
            candidates.insert(candidates.end(), {36, 37, 38, 39});
        }
        FloorBlocks::pushOneOf(candidates, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
