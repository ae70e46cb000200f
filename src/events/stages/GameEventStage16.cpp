#include "events/stages/GameEventStage16.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <utility>
#include <vector>

namespace Kelo {

namespace {

// A player with the whole key still has the flags of bow, shaft and bit set. A flag therefore says
// that something was once taken or done, not that the item is still carried.
constexpr int flagKeyBowTaken = 1;
constexpr int flagKeyShaftTaken = 2;
constexpr int flagKeyBitTaken = 3;
constexpr int flagWeightTaken = 4;
constexpr int flagShaftFitted = 5;
constexpr int flagKeyWhole = 6;
constexpr int flagPlateTaken = 7;
constexpr int flagShowcaseOpen = 8;
constexpr int flagBoxOpen = 9;
constexpr int flagPanelsSolved = 10;
constexpr int flagStairsOpen = 11;
constexpr int flagPodSmashed = 13;

constexpr int eventPainting = 1;
constexpr int eventShowcase = 2;
constexpr int eventBox = 3;
constexpr int eventPanels = 4;
constexpr int eventShelf = 5;
constexpr int eventButtons = 6;
constexpr int eventArmour = 7;
constexpr int eventPod = 8;
constexpr int eventStairs = 9;

constexpr int objectIdShowcase = 161;
constexpr int gimicPanels = 2;
constexpr int gimicButtons = 1;

const std::vector<FloorBlocks::Pod> pods = {{eventPod, 9, flagPodSmashed}};

// What the hint may say before the stairs are out: the parts still to find, then the next
// step of the trades.
std::vector<int> hintCandidates(const PlayerStruct& player)
{
    const FloorBlocks::Flags has{player};
    std::vector<int> candidates;
    // These tests are independent, so several parts can be on offer at once; a player with no
    // flags gets 63, 64, 65, 66 and 75. The chain further down adds one candidate at most.
    if (!has(flagPanelsSolved)) {
        candidates.push_back(63);
        candidates.push_back(64);
    }
    if (!has(flagKeyShaftTaken)) {
        candidates.push_back(65);
    }
    if (!has(flagKeyBowTaken)) {
        candidates.push_back(66);
    }
    if (!has(flagWeightTaken)) {
        candidates.push_back(75);
    }
    // Goes from the last step back, because the earlier flags stay set. Asking for the key bit
    // first would hold a player who already has the plate at message 73 or 67.
    if (has(flagPlateTaken)) {
        candidates.push_back(76);
    } else if (has(flagKeyWhole)) {
        candidates.push_back(74);
    } else if (has(flagKeyBitTaken)) {
        candidates.push_back(has(flagShaftFitted) ? 73 : 67);
    }
    // The panels are solved but the key bit still lies in their drawer: nothing above
    // names that step, so point at the drawer.
    if (candidates.empty()) {
        candidates.push_back(77);
    }
    // Thanks to the fallback above, the list has at least one entry for pushOneOf to draw from.
    return candidates;
}

} // namespace

GameEventStage16* GameEventStage16::create()
{
    return engine::createAutoreleased<GameEventStage16>();
}

bool GameEventStage16::init()
{
    floorNumber = 16;
    return true;
}

void GameEventStage16::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    if (has(flagBoxOpen)) {
        pushChangeObjectFrame(objectIdBox, 2, mainSequence);
    }
    const std::pair<int, int> found[] = {
        {flagKeyBowTaken, itemKeyBow}, {flagKeyShaftTaken, itemKeyShaft}, {flagKeyBitTaken, itemKeyBit}, {flagWeightTaken, itemWeight}};
    for (const auto& [flag, item] : found) {
        if (has(flag)) {
            pushAddItem(item, mainSequence);
        }
    }
    if (has(flagShaftFitted)) {
        pushRemoveItem(itemKeyShaft, mainSequence);
        pushRemoveItem(itemKeyBow, mainSequence);
        pushAddItem(itemKeyHalf, mainSequence);
    }
    if (has(flagKeyWhole)) {
        pushRemoveItem(itemKeyBit, mainSequence);
        pushRemoveItem(itemKeyHalf, mainSequence);
        pushAddItem(itemCaseKey, mainSequence);
    }
    if (has(flagPlateTaken)) {
        pushRemoveItem(itemWeight, mainSequence);
        pushAddItem(itemPlate, mainSequence);
    }
    if (has(flagShowcaseOpen)) {
        pushChangeObjectFrame(objectIdShowcase, 2, mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage16::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    switch (eventId) {
    case eventPainting:
        pushMessage(1, mainSequence);
        pushAccessibleImage(47, mainSequence);
        break;
    case eventShowcase:
        pushMessage(1, mainSequence);
        pushAccessibleImage(has(flagShowcaseOpen) ? 49 : 48, mainSequence);
        break;
    case eventBox:
        if (has(flagKeyBowTaken)) {
            pushMessage(11, mainSequence);
            pushMessage(7, mainSequence);
        } else if (has(flagBoxOpen)) {
            pushMessage(11, mainSequence);
            pushSimpleImage(54, mainSequence);
            pushAddItem(itemKeyBow, mainSequence);
            pushMessage(12, mainSequence);
            pushMessage(13, mainSequence);
            pushFlag(flagKeyBowTaken, mainSequence);
        } else {
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdBox, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(54, mainSequence);
            pushFlag(flagBoxOpen, mainSequence);
        }
        break;
    case eventPanels:
        if (has(flagKeyBitTaken)) {
            pushMessage(5, mainSequence);
            pushMessage(7, mainSequence);
        } else if (has(flagPanelsSolved)) {
            pushMessage(5, mainSequence);
            pushSimpleImage(52, mainSequence);
            pushAddItem(itemKeyBit, mainSequence);
            pushMessage(6, mainSequence);
            pushFlag(flagKeyBitTaken, mainSequence);
        } else {
            pushMessage(3, mainSequence);
            pushGimicInteractiveButtons(gimicPanels, mainSequence);
        }
        break;
    case eventShelf:
        pushMessage(14, mainSequence);
        if (has(flagWeightTaken)) {
            pushMessage(7, mainSequence);
        } else {
            pushSimpleImage(50, mainSequence);
            pushAddItem(itemWeight, mainSequence);
            pushMessage(15, mainSequence);
            pushFlag(flagWeightTaken, mainSequence);
        }
        break;
    case eventButtons:
        if (has(flagStairsOpen)) {
            pushMessage(55, mainSequence);
        } else {
            pushMessage(16, mainSequence);
            pushGimicButtonOrder(gimicButtons, mainSequence);
        }
        break;
    case eventArmour:
        if (getSelectedItemId() == itemHammer) {
            // The armour is too solid for the hammer: it only rocks on its stand.
            pushWait(0.2f, mainSequence);
            pushJump(heroObjectId(), 40, mainSequence);
            pushWait(0.2f, mainSequence);
            pushSE("se_drag.mp3", mainSequence);
            pushWait(1, mainSequence);
            pushMessage(60, mainSequence);
        } else if (has(flagKeyShaftTaken)) {
            pushMessage(8, mainSequence);
            pushMessage(7, mainSequence);
        } else {
            pushMessage(8, mainSequence);
            pushSimpleImage(53, mainSequence);
            pushAddItem(itemKeyShaft, mainSequence);
            pushMessage(9, mainSequence);
            pushMessage(10, mainSequence);
            pushFlag(flagKeyShaftTaken, mainSequence);
        }
        break;
    case eventPod:
        if (has(flagPodSmashed)) {
            // A smashed pot has nothing more to say.
        } else if (getSelectedItemId() == itemHammer) {
            FloorBlocks::pushSmash(heroObjectId(), 17, 18, pods.front().objectId, flagPodSmashed, mainSequence);
        } else {
            pushMessage(8, mainSequence);
            pushMessage(7, mainSequence);
        }
        break;
    case eventStairs: {
        pushMessage(24, mainSequence);
        if (!has(flagPlateTaken)) {
            pushMessage(59, mainSequence);
        }
        const bool anyItem = has(flagKeyBowTaken) || has(flagKeyShaftTaken) || has(flagKeyBitTaken) ||
                             has(flagWeightTaken) || has(flagShaftFitted) || has(flagKeyWhole) || has(flagPlateTaken);
        if (anyItem) {
            // The floor's things are left behind for whoever comes next.
            pushMessage(28, mainSequence);
            pushMessage(29, mainSequence);
            for (int left : {itemKeyBow, itemKeyShaft, itemKeyBit, itemKeyHalf, itemCaseKey, itemWeight, itemPlate}) {
                pushRemoveItem(left, mainSequence);
            }
            pushMessage(30, mainSequence);
            pushMessage(31, mainSequence);
        }
        pushNextStage(mainSequence);
        break;
    }
    default: break;
    }
    executeOrReturnControl();
}

void GameEventStage16::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId,
                                 {{itemHammer, itemHammer},
                                  {itemWeight, 50},
                                  {itemPlate, 51},
                                  {itemKeyBit, 52},
                                  {itemKeyShaft, 53},
                                  {itemKeyBow, 54},
                                  {itemKeyHalf, 55},
                                  {itemCaseKey, 56}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage16::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 10:
        pushMessage(52, branchSequence);
        pushMessage(53, branchSequence);
        break;
    case 11: pushMessage(2, branchSequence); break;
    case 12:
        // The key turns in the showcase's lock; the open case is shown once the picture closes.
        pushMessage(21, branchSequence);
        pushMessage(22, mainSequence);
        pushChangeObjectFrame(objectIdShowcase, 2, branchSequence);
        pushSimpleImage(49, mainSequence);
        pushMessage(23, mainSequence);
        pushFlag(flagShowcaseOpen, mainSequence);
        break;
    case 13: pushMessage(32, branchSequence); break;
    case 14: pushMessage(33, branchSequence); break;
    case 15:
        pushMessage(21, branchSequence);
        pushMessage(48, mainSequence);
        FloorBlocks::pushExchange({itemWeight}, itemPlate, 51, 49, flagPlateTaken);
        break;
    case 16: pushMessage(50, branchSequence); break;
    case 17: pushMessage(51, branchSequence); break;
    case 18:
    case 24:
        pushMessage(45, branchSequence);
        FloorBlocks::pushExchange({itemKeyBit, itemKeyHalf}, itemCaseKey, 56, 46, flagKeyWhole);
        break;
    case 19: pushMessage(34, branchSequence); break;
    case 20:
    case 22:
        pushMessage(39, branchSequence);
        FloorBlocks::pushExchange({itemKeyShaft, itemKeyBow}, itemKeyHalf, 55, 40, flagShaftFitted);
        break;
    case 21:
        pushMessage(37, branchSequence);
        pushMessage(38, branchSequence);
        break;
    case 23:
        pushMessage(41, branchSequence);
        pushMessage(42, branchSequence);
        break;
    case 25:
        pushMessage(43, branchSequence);
        pushMessage(44, branchSequence);
        break;
    case 26: pushMessage(47, branchSequence); break;
    case 27:
        pushSE("se_open.mp3", branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(4, branchSequence);
        pushFlag(flagPanelsSolved, mainSequence);
        break;
    case 28:
        pushMessage(57, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(heroObjectId(), floorNumber, 58, branchSequence);
        pushFlag(flagStairsOpen, branchSequence);
        break;
    case 29: pushRetry(branchSequence); break;
    case 30: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage16::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        FloorBlocks::pushHintRun(68, 72, mainSequence);
        // Submitted when a hint is asked for with the stairs out, not when the stairs appear.
        // Asking again submits it again.
        OSHandler::gameCenterAchievementSubmit("secret16", 100);
    } else {
        FloorBlocks::pushHintOpening(61, 62, mainSequence);
        FloorBlocks::pushOneOf(hintCandidates(player), mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
