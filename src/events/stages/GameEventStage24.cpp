#include "events/stages/GameEventStage24.h"

#include "data/GameIds.h"
#include "data/GameObjectStruct.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <vector>

namespace Kelo {

int32_t GameEventStage24::selectedPersons = 0;

namespace {

// The numbers stand for steps in the player's saved flags, so renumbering one would make progress
// already saved mean a different step.
constexpr int flagGloveTaken = 1;
constexpr int flagTornMapMended = 2;
constexpr int flagMapCompleted = 3;
constexpr int flagTornMapTaken = 4;
constexpr int flagDiaryTaken = 5;
constexpr int flagDiaryOpened = 6;
constexpr int flagPodSmashed = 7;
constexpr int flagStairsOpen = 8;

constexpr int eventMaid = 1;
constexpr int eventCook = 2;
constexpr int eventGardener = 3;
constexpr int eventOwner = 4;
constexpr int eventGuard = 5;
constexpr int eventJudge = 6;
constexpr int eventCoatRack = 7;
constexpr int eventCupboard = 8;
constexpr int eventPod = 9;
constexpr int eventSafe = 10;
constexpr int eventWindow = 11;
constexpr int eventStairs = 12;

constexpr int objectIdOwner = 97;
constexpr int objectIdTrapdoor = 99;
constexpr int gimicDiaryLock = 19;

constexpr int rightPerson = 3;
constexpr int32_t personsOneAndTwo = (1 << 1) | (1 << 2);
constexpr int32_t personsSixToEight = (1 << 6) | (1 << 7) | (1 << 8);
constexpr int firstPersonBranch = 22; // person n is named by branch event 22 + n

int32_t personBit(int person)
{
    // Persons count from 1, so bit 0 stays unused: person 1 gives 2, person 3 gives 8 and person 8
    // gives 256.
    return int32_t{1} << person;
}

// What the hint may say; never empty.
std::vector<int> hintCandidates(const PlayerStruct& player)
{
    const FloorBlocks::Flags has{player};
    // The furthest steps are tested first, because the earlier flags stay set behind them. With
    // the diary open or the map completed, the hints about gathering clues are passed over.
    if (has(flagDiaryOpened)) {
        return {99, 100};
    }
    if (has(flagMapCompleted)) {
        return {97, 98};
    }
    std::vector<int> candidates;
    if (!has(flagDiaryTaken)) {
        candidates.push_back(93);
    }
    if (!has(flagGloveTaken)) {
        candidates.push_back(92);
    }
    // This part keeps the list from ending up empty: an unmended map gives 94 or 95, a mended one
    // gives 96 if the glove was taken, and without the glove 92 is already in. With nothing done
    // yet the list is 93, 92, 94.
    if (has(flagTornMapMended)) {
        if (has(flagGloveTaken)) {
            candidates.push_back(96);
        }
    } else {
        candidates.push_back(has(flagTornMapTaken) ? 95 : 94);
    }
    return candidates;
}

} // namespace

GameEventStage24* GameEventStage24::create()
{
    return engine::createAutoreleased<GameEventStage24>();
}

bool GameEventStage24::init()
{
    floorNumber = 24;
    return true;
}

void GameEventStage24::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    // An item is added by its own flag and removed again by the flag of the step that used it up,
    // so the order of these blocks matters. With flags 1 to 4 set, the torn map gives way to the
    // mended map, and then that and the glove give way to the marked map.
    if (has(flagTornMapTaken)) {
        pushAddItem(itemTornMap, mainSequence);
    }
    if (has(flagGloveTaken)) {
        pushAddItem(itemGlove, mainSequence);
    }
    if (has(flagTornMapMended)) {
        pushRemoveItem(itemTornMap, mainSequence);
        pushAddItem(itemMendedMap, mainSequence);
    }
    if (has(flagMapCompleted)) {
        pushRemoveItem(itemGlove, mainSequence);
        pushRemoveItem(itemMendedMap, mainSequence);
        pushAddItem(itemMarkedMap, mainSequence);
    }
    if (has(flagDiaryTaken)) {
        pushAddItem(itemDiary, mainSequence);
    }
    if (has(flagDiaryOpened)) {
        pushRemoveItem(itemDiary, mainSequence);
        pushAddItem(itemDiaryPage, mainSequence);
    }
    FloorBlocks::pushBrokenPods(player, {{eventPod, objectIdPod, flagPodSmashed}}, mainSequence);
    // The cupboard is not restored: after a reload it shows closed again, though empty.
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage24::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    // A snapshot from before the steps of this event run. The pushFlag calls below do not change
    // it, so each case decides by the progress the player had when the event began.
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    const bool solved = has(flagStairsOpen);

    switch (eventId) {
    case eventMaid: pushMessage(solved ? 69 : 18, mainSequence); break;
    case eventCook: pushMessage(solved ? 70 : 19, mainSequence); break;
    case eventGardener: pushMessage(solved ? 71 : 20, mainSequence); break;
    case eventOwner:
        if (solved) {
            for (int message = 73; message <= 77; ++message) {
                pushMessage(message, mainSequence);
            }
        } else {
            pushMessage(17, mainSequence);
        }
        break;
    case eventGuard: pushMessage(solved ? 72 : 21, mainSequence); break;
    case eventJudge:
        // The solved test comes first, so the shop is offered only between opening the diary and
        // naming the thief. The bits for persons 6 to 8 stem from earlier tries, since each wrong
        // name clears the floor's flags but not the mask.
        if (solved) {
            pushMessage(66, mainSequence);
        } else if (has(flagDiaryOpened)) {
            if ((selectedPersons & personsSixToEight) == personsSixToEight) {
                pushMessage(62, mainSequence);
                pushMessage(63, mainSequence);
                // Called directly rather than queued, so it is submitted while the sequence is
                // still being built.
                OSHandler::gameCenterAchievementSubmit("secret24", 100);
            }
            pushMessage(23, mainSequence);
            pushShop(3, mainSequence);
        } else {
            pushMessage(22, mainSequence);
        }
        break;
    case eventCoatRack:
        pushMessage(1, mainSequence);
        if (has(flagGloveTaken)) {
            pushMessage(4, mainSequence);
        } else {
            pushAddItem(itemGlove, mainSequence);
            pushSimpleImage(85, mainSequence);
            pushMessage(2, mainSequence);
            pushMessage(3, mainSequence);
            // Without this flag the rack would hand out the glove again on the next visit, and
            // load would not give it back.
            pushFlag(flagGloveTaken, mainSequence);
        }
        break;
    case eventCupboard:
        if (has(flagTornMapTaken)) {
            for (int message : {5, 4, 7, 8}) {
                pushMessage(message, mainSequence);
            }
        } else {
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdCupboard, 2, mainSequence);
            pushMessage(5, mainSequence);
            pushAddItem(itemTornMap, mainSequence);
            pushSimpleImage(84, mainSequence);
            pushMessage(6, mainSequence);
            pushFlag(flagTornMapTaken, mainSequence);
        }
        break;
    case eventPod:
        if (has(flagPodSmashed)) {
            // A smashed pot has nothing more to say.
        } else if (item == itemHammer) {
            FloorBlocks::pushSmash(heroObjectId(), 12, 13, objectIdPod, flagPodSmashed, mainSequence);
        } else {
            pushMessage(9, mainSequence);
            pushMessage(4, mainSequence);
        }
        break;
    case eventSafe:
        // The safe rings under the hammer but never breaks, whatever else has happened.
        if (item == itemHammer) {
            pushMessage(12, mainSequence);
            pushWait(0.5f, mainSequence);
            pushJump(heroObjectId(), 40, mainSequence);
            pushWait(0.2f, mainSequence);
            pushSE("se_button.mp3", mainSequence);
            pushMessage(14, mainSequence);
            pushWait(0.2f, mainSequence);
            pushMessage(15, mainSequence);
            pushMessage(16, mainSequence);
        } else if (has(flagDiaryTaken)) {
            pushMessage(9, mainSequence);
            pushMessage(4, mainSequence);
        } else {
            pushMessage(9, mainSequence);
            pushAddItem(itemDiary, mainSequence);
            pushSimpleImage(89, mainSequence);
            pushMessage(10, mainSequence);
            pushMessage(11, mainSequence);
            pushFlag(flagDiaryTaken, mainSequence);
        }
        break;
    case eventWindow:
        pushMessage(30, mainSequence);
        if (!solved) {
            pushMessage(31, mainSequence);
        }
        break;
    case eventStairs:
        for (int message : {24, 25, 26, 27}) {
            pushMessage(message, mainSequence);
        }
        // Covers each form the clues can take without asking which of them the hero holds. The
        // handle and the hammer are not in the list, so they are kept.
        for (int evidence : {itemDiary, itemDiaryPage, itemMarkedMap, itemGlove, itemMendedMap, itemTornMap}) {
            pushRemoveItem(evidence, mainSequence);
        }
        pushMessage(28, mainSequence);
        pushMessage(81, mainSequence);
        // The owner thanks the hero who named the thief straight away, without the diary.
        if (!has(flagDiaryOpened) && selectedPersons == personBit(rightPerson)) {
            // The mask must equal 1 << 3 = 8 exactly. Naming person 1 first gives 2, and the right
            // name then makes it 10, so this scene is skipped.
            for (int message = 82; message <= 86; ++message) {
                pushMessage(message, mainSequence);
            }
            pushWait(0.5f, mainSequence);
            pushJump(objectIdOwner, 40, mainSequence);
            pushWait(0.3f, mainSequence);
            pushJump(objectIdOwner, 40, mainSequence);
            pushWait(0.3f, mainSequence);
            pushJump(objectIdOwner, 40, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(87, mainSequence);
            pushSE("se_slot_success.mp3", mainSequence);
            pushMessage(88, mainSequence);
            pushMessage(89, mainSequence);
        }
        // Takes effect at once, while the steps around it are only queued, so it has to stay below
        // the comparison that still needs the value.
        selectedPersons = 0;
        pushNextStage(mainSequence);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage24::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    // The diary opens its code lock instead of a picture; branch event 22 later swaps it for the
    // page.
    if (itemId == itemDiary) {
        pushGimicCodeBreak(gimicDiaryLock, mainSequence);
    } else {
        FloorBlocks::pushItemPicture(itemId,
                                     {{itemHandle, 68},
                                      {itemHammer, 3},
                                      {itemTornMap, 84},
                                      {itemGlove, 85},
                                      {itemMendedMap, 86},
                                      {itemMarkedMap, 87},
                                      {itemDiaryPage, 88}},
                                     mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage24::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 13:
    case 14:
        pushMessage(51, branchSequence);
        pushMessage(52, branchSequence);
        break;
    case 15: pushMessage(32, branchSequence); break;
    case 16: pushMessage(38, branchSequence); break;
    case 17: pushMessage(39, branchSequence); break;
    case 18:
        // The glove's print goes on the map once the close-up has closed.
        pushMessage(40, branchSequence);
        pushRemoveItem(itemGlove, mainSequence);
        pushRemoveItem(itemMendedMap, mainSequence);
        pushAddItem(itemMarkedMap, mainSequence);
        pushSimpleImage(87, mainSequence);
        pushMessage(41, mainSequence);
        pushMessage(42, mainSequence);
        pushFlag(flagMapCompleted, mainSequence);
        break;
    case 19:
        pushMessage(43, branchSequence);
        pushMessage(44, branchSequence);
        pushMessage(45, branchSequence);
        break;
    case 20:
        pushMessage(46, branchSequence);
        pushMessage(47, branchSequence);
        break;
    case 21:
        pushMessage(33, branchSequence);
        pushMessage(34, branchSequence);
        // From here the steps go on mainSequence, so the mended map is shown after the close-up
        // has closed.
        pushMessage(35, mainSequence);
        pushRemoveItem(itemTornMap, mainSequence);
        pushAddItem(itemMendedMap, mainSequence);
        pushSimpleImage(86, mainSequence);
        pushMessage(36, mainSequence);
        pushMessage(37, mainSequence);
        pushFlag(flagTornMapMended, mainSequence);
        break;
    case 22:
        // The diary leaves the items as its page comes in. The flag also makes the judge offer the
        // shop and rules out the owner's special thanks at the stairs.
        pushRemoveItem(itemDiary, branchSequence);
        pushSE("se_open.mp3", branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(49, branchSequence);
        pushAddItem(itemDiaryPage, branchSequence);
        pushSimpleImage(88, branchSequence);
        pushMessage(53, branchSequence);
        pushFlag(flagDiaryOpened, branchSequence);
        break;
    // The subtraction turns 23 into person 1 and 30 into person 8. Branch 22 would be person 0 but
    // belongs to the diary, and 25 is the thief.
    case 23:
    case 24:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30: selectWrongPerson(branchId - firstPersonBranch); break;
    case 25: selectRightPerson(); break;
    case 31: pushMessage(200, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage24::selectRightPerson()
{
    // True only if persons 1 and 2, and nobody else, were named before. The test has to come
    // before the assignment below, which turns 6 into 14.
    if (selectedPersons == personsOneAndTwo) {
        pushMessage(67, branchSequence);
        pushMessage(68, branchSequence);
    }
    selectedPersons |= personBit(rightPerson);
    FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 54, 55, flagStairsOpen, branchSequence);
}

void GameEventStage24::selectWrongPerson(int person)
{
    const GameObjectStruct hero = delegate->getHeroStruct();
    PlayerStruct player = ModelPlayer::find();

    // A repeated name gets message 64 and leaves the mask as it is. A first naming sets the bit,
    // and persons 6 to 8 add remarks of their own, while the others bring no message. The fall
    // follows in each case.
    if ((selectedPersons & personBit(person)) != 0) {
        pushMessage(64, branchSequence);
    } else {
        selectedPersons |= personBit(person);
        if (person == 6) {
            pushMessage(60, branchSequence);
            pushMessage(61, branchSequence);
        } else if (person == 7) {
            pushMessage(57, branchSequence);
            pushMessage(58, branchSequence);
            pushWait(1, branchSequence);
            pushMessage(59, branchSequence);
        } else if (person == 8) {
            pushMessage(56, branchSequence);
            pushMessage(65, branchSequence);
        }
    }
    // A trapdoor opens under the hero, who drops through it.
    pushAddObject(objectIdTrapdoor, branchSequence);
    pushChangeObjectAddress(objectIdTrapdoor, hero.address, branchSequence);
    pushChangeObjectZOrder(objectIdTrapdoor, 400, branchSequence);
    pushWait(0.5f, branchSequence);
    pushSE("se_open.mp3", branchSequence);
    pushChangeObjectFrame(objectIdTrapdoor, 2, branchSequence);
    pushWait(0.5f, branchSequence);
    pushSE("se_powerdown.mp3", branchSequence);
    pushChangeObjectZOrder(objectIdTrapdoor, 600, branchSequence);

    // The floor's progress is gone at once, even if the app stops before the fall plays.
    player.currentFlags = 0;
    // Clears the flags but not selectedPersons, so names add up over several falls: 6, then 7,
    // then 8 gives 64, 192 and 448, the value the judge looks for once the diary is open again.
    ModelPlayer::save(player);

    for (int ad = 0; ad < 3; ++ad) {
        pushAdIntersticial(branchSequence);
    }
    pushStage(23, branchSequence);
}

void GameEventStage24::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    // With the stairs out the clues no longer matter, so a fixed run of messages replaces the
    // choice from hintCandidates.
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(101, 110, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(90, 91, mainSequence);
        FloorBlocks::pushOneOf(hintCandidates(player), mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
