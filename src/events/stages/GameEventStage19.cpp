#include "events/stages/GameEventStage19.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"
#include "stage/FloorMusic.h"

#include <algorithm>
#include <vector>

namespace Kelo {

// These change at once while steps are being queued, not when the steps play. That is why
// checkHolder, called in the same tap, already sees the medal that was just laid.
int GameEventStage19::goldMedalHolder = 0;
int GameEventStage19::silverMedalHolder = 0;
int GameEventStage19::lastAccessHolder = 0;

namespace {

constexpr int flagGoldChestOpen = 1;
constexpr int flagSilverChestOpen = 2;
constexpr int flagGoldMedalTaken = 3;
constexpr int flagSilverMedalTaken = 4;
constexpr int flagBrothersTogether = 5;

constexpr int eventStairs = 9;

constexpr int objectIdElder = 72;
constexpr int objectIdYounger = 73;
constexpr int objectIdBars = 77;

constexpr int holderOfSilver = 2; // where the silver medal belongs
constexpr int holderOfGold = 3;   // where the gold medal belongs
constexpr int lenientHolder = 6;  // takes both medals at once and speaks only while empty

constexpr int confirmTakeBack = 1;
constexpr int branchTakeBack = 13;

struct Holder {
    int eventId;
    int number;
    std::vector<int> look;  // said when the holder is looked at
    int laid;               // said when a medal is laid on it
    std::vector<int> after; // said once the brothers are together
    int takenBack;          // said when its medals are taken back
};

const std::vector<Holder> holders = {
    {1, 6, {1, 2, 3}, 29, {4, 5, 6}, 30},
    {2, 1, {7}, 8, {31}, 9},
    {3, 2, {10}, 11, {32}, 12},
    {4, 3, {13}, 14, {33}, 15},
    {5, 4, {16}, 17, {34}, 18},
    {6, 5, {19}, 20, {41}, 21},
};

// Returns a pointer into the constant table, which stays valid because the table never changes, or
// nullptr when the event belongs to no holder; launch relies on that to go on to the chests.
const Holder* holderOfEvent(int eventId)
{
    const auto found = std::find_if(holders.begin(), holders.end(), [&](const Holder& h) { return h.eventId == eventId; });
    return found == holders.end() ? nullptr : &*found;
}

// Looks up by the stored number instead of the event. Number 0 matches no row and gives nullptr,
// so callers have to test the result.
const Holder* holderNumbered(int number)
{
    const auto found = std::find_if(holders.begin(), holders.end(), [&](const Holder& h) { return h.number == number; });
    return found == holders.end() ? nullptr : &*found;
}

// A chest: the first tap opens it, the next takes its medal, later taps find it empty.
struct Chest {
    int eventId;
    int objectId;
    int openFlag;
    int takenFlag;
    int medal;
    int imageId;
    int firstWords;
    int secondWords;
};

const std::vector<Chest> chests = {
    {7, objectIdBox, flagGoldChestOpen, flagGoldMedalTaken, itemGoldMedal, 63, 24, 25},
    {8, 76, flagSilverChestOpen, flagSilverMedalTaken, itemSilverMedal, 64, 26, 27},
};

// Appends to mainSequence only; branch code has to queue its messages one by one into
// branchSequence.
void pushMessages(const std::vector<int>& messageIds)
{
    for (int id : messageIds) {
        GameEventStageAbstract::pushMessage(id, GameEventStageAbstract::mainSequence);
    }
}

// A medal lies on `holder` only when its static names that holder; 0 means off every holder.
bool liesOn(int medalHolder, int holder)
{
    // The test for 0 matters: with both values 0 a plain comparison would be true, and a medal
    // lying nowhere would count as lying on holder 0.
    return holder != 0 && medalHolder == holder;
}

} // namespace

GameEventStage19* GameEventStage19::create()
{
    return engine::createAutoreleased<GameEventStage19>();
}

bool GameEventStage19::init()
{
    floorNumber = 19;
    goldMedalHolder = 0;
    silverMedalHolder = 0;
    lastAccessHolder = 0;
    return true;
}

void GameEventStage19::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    for (const Chest& chest : chests) {
        if (has(chest.openFlag)) {
            pushChangeObjectFrame(chest.objectId, 2, mainSequence);
        }
    }
    for (const Chest& chest : chests) {
        if (has(chest.takenFlag)) {
            pushAddItem(chest.medal, mainSequence);
        }
    }
    if (has(flagBrothersTogether)) {
        pushRemoveObject(objectIdBars, mainSequence);
        pushRemoveItem(itemGoldMedal, mainSequence);
        pushRemoveItem(itemSilverMedal, mainSequence);
        pushAddObject(objectIdStairs, mainSequence);
        pushMoveTo(objectIdYounger, {4, 5}, mainSequence);
        pushMoveTo(objectIdElder, {2, 5}, mainSequence);
        pushTurn(objectIdYounger, directionLeft, mainSequence);
        pushTurn(objectIdElder, directionRight, mainSequence);
        pushWalk(objectIdYounger, mainSequence);
        pushWalk(objectIdElder, mainSequence);
    }
    executeSequence();
}

void GameEventStage19::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    if (const Holder* holder = holderOfEvent(eventId)) {
        const int here = holder->number;
        const bool lenient = here == lenientHolder;
        const bool goldHere = liesOn(goldMedalHolder, here);
        const bool silverHere = liesOn(silverMedalHolder, here);
        const bool medal = item == itemGoldMedal || item == itemSilverMedal;
        // Meaningful only when a medal is selected, which is why the condition below tests `medal`
        // first. With silver on holder 2 and gold selected, a tap there gives true, so the gold is
        // not laid and the player is asked about taking the silver back.
        const bool otherMedalHere = item == itemGoldMedal ? silverHere : goldHere;
        if (has(flagBrothersTogether)) {
            pushMessages(holder->after);
        } else if (medal && (lenient || !otherMedalHere)) {
            pushRemoveItem(item, mainSequence);
            (item == itemGoldMedal ? goldMedalHolder : silverMedalHolder) = here;
            pushMessage(holder->laid, mainSequence);
            // Only a medal laid in its right place can complete the pair. Gold on holder 3 while
            // silver is still at 0 calls checkHolder without effect; silver on holder 2 afterwards
            // starts the reunion, and the opposite order works as well.
            if ((item == itemSilverMedal && here == holderOfSilver) || (item == itemGoldMedal && here == holderOfGold)) {
                checkHolder();
            }
        } else {
            if (!lenient) {
                pushMessages(holder->look);
            }
            if (goldHere || silverHere) {
                // Stored before the question is queued, because the branch receives only a branch
                // id and needs this field to know which holder was meant.
                lastAccessHolder = here;
                pushMessage(35, mainSequence);
                pushConfirm(confirmTakeBack, mainSequence);
            } else if (lenient) {
                pushMessages(holder->look);
            }
        }
    } else if (const auto chest = std::find_if(chests.begin(), chests.end(), [&](const Chest& c) { return c.eventId == eventId; });
               chest != chests.end()) {
        // The taken flag is tested first because the open flag stays set after the medal is gone;
        // the other way round, an empty chest would hand out its medal again. For event 7 the taps
        // set flag 1, then give item 28 and set flag 3, then only show messages 23 and 28.
        if (has(chest->takenFlag)) {
            pushMessage(23, mainSequence);
            pushMessage(28, mainSequence);
        } else if (has(chest->openFlag)) {
            pushMessage(23, mainSequence);
            pushAddItem(chest->medal, mainSequence);
            pushSimpleImage(chest->imageId, mainSequence);
            pushMessage(chest->firstWords, mainSequence);
            pushMessage(chest->secondWords, mainSequence);
            pushFlag(chest->takenFlag, mainSequence);
        } else {
            pushWait(0.5f, mainSequence);
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(chest->objectId, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(22, mainSequence);
            pushFlag(chest->openFlag, mainSequence);
        }
    } else if (eventId == eventStairs) {
        pushMessage(36, mainSequence);
        pushNextStage(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage19::checkHolder()
{
    if (goldMedalHolder != holderOfGold || silverMedalHolder != holderOfSilver) {
        return;
    }
    const int hero = heroObjectId();
    pushMoveTo(hero, {3, 5}, mainSequence);
    pushTurn(hero, directionUp, mainSequence);
    pushWalk(hero, mainSequence);
    pushRemoveObject(objectIdBars, mainSequence);
    pushAddObject(objectIdStairs, mainSequence);
    pushWait(0.5f, mainSequence);
    pushBGMStop(mainSequence);
    pushSE("se_clear.mp3", mainSequence);
    pushSpecificEffect(effectClear, objectIdYounger, mainSequence);
    pushSpecificEffect(effectClear, objectIdElder, mainSequence);
    pushWait(5, mainSequence);
    pushBGMPlay(FloorMusic::forFloor(floorNumber), mainSequence);
    // The younger brother walks out of the cell round to the hero's right; the elder meets him from the left.
    pushMoveTo(objectIdYounger, {3, 4}, mainSequence);
    pushMoveTo(objectIdYounger, {4, 4}, mainSequence);
    pushMoveTo(objectIdYounger, {4, 5}, mainSequence);
    pushTurn(objectIdYounger, directionLeft, mainSequence);
    pushWalk(objectIdYounger, mainSequence);
    pushMoveTo(objectIdElder, {2, 5}, mainSequence);
    pushTurn(objectIdElder, directionRight, mainSequence);
    pushWalk(objectIdElder, mainSequence);
    pushFlag(flagBrothersTogether, mainSequence);
}

void GameEventStage19::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, itemHammer}, {itemGoldMedal, 63}, {itemSilverMedal, 64}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage19::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 10: pushMessage(40, branchSequence); break;
    case 11: pushMessage(37, branchSequence); break;
    case 12:
        pushMessage(38, branchSequence);
        pushMessage(39, branchSequence);
        break;
    case branchTakeBack: {
        // If this is 0, no holder message is queued and neither medal is returned; only message 55
        // follows.
        const int holder = lastAccessHolder;
        if (const Holder* taken = holderNumbered(holder)) {
            pushMessage(taken->takenBack, branchSequence);
        }
        if (liesOn(goldMedalHolder, holder)) {
            pushAddItem(itemGoldMedal, branchSequence);
            goldMedalHolder = 0;
            // Gold taken back from holder 6 earns the achievement; silver taken back from there
            // alone does not.
            if (holder == lenientHolder) {
                OSHandler::gameCenterAchievementSubmit("secret19", 100);
            }
        }
        // A separate test, not an else, since holder 6 can carry both medals and then gives both
        // back in one answer.
        if (liesOn(silverMedalHolder, holder)) {
            pushAddItem(itemSilverMedal, branchSequence);
            silverMedalHolder = 0;
        }
        pushMessage(55, branchSequence);
        break;
    }
    case 14: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage19::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    if (has(flagBrothersTogether)) {
        pushShowBBA(mainSequence);
        pushMessages({50, 51, 52, 53, 54});
    } else {
        FloorBlocks::pushHintOpening(42, 43, mainSequence);
        // Both medals must have been taken before the clues 46 to 49 are drawn; with just one, the
        // draw is still between 44 and 45.
        if (has(flagGoldMedalTaken) && has(flagSilverMedalTaken)) {
            FloorBlocks::pushOneOf({46, 47, 48, 49}, mainSequence);
        } else {
            // The lowest bit of the draw picks between the two clues.
            FloorBlocks::pushOneOf({44, 45}, mainSequence);
        }
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
