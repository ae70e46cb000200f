#include "events/stages/GameEventStage29.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "engine/Random.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <algorithm>
#include <iterator>

namespace Kelo {

namespace {

// The numbers don't follow the order of play: the gear sets 2, the crank 3, and only then the
// mechanism 1. The gap from 4 to 9 belongs to the chests in the table below.
constexpr int flagMechanismOpen = 1;
constexpr int flagGearTaken = 2;
constexpr int flagCrankMade = 3;
constexpr int flagGemTaken = 10;
constexpr int flagStairsOpen = 11;

constexpr int eventMural = 1;
constexpr int eventMechanism = 2;
constexpr int eventBarrel = 3;
constexpr int eventBench = 4;
constexpr int eventWindow = 5;
constexpr int eventStairs = 12;

constexpr int objectIdLever = 122;
constexpr int objectIdWall = 127;

// The chests, in their order on the floor: the event a tap starts, the chest's object and the
// flag that holds it open.
struct Chest {
    int eventId;
    int objectId;
    int flag;
};

constexpr Chest chests[] = {
    {6, 1, 4},
    {7, 76, 5},
    {8, 123, 6},
    {9, 124, 7},
    {10, 125, 8},
    {11, 126, 9},
};

// The chest that holds the gem.
constexpr int eventGemChest = 11;

// Chests 4 to 9 as bits of the flags, and the three of them that must be open.
constexpr int chestBits = 0x3F0;
// 0x2A0 is 0x200 + 0x80 + 0x20, which is flags 9, 7 and 5: the chests of events 11, 9 and 7. Those
// with flags 4, 6 and 8 must be closed. A bit outside chestBits would make the match in
// checkChest() impossible.
constexpr int openChestBits = 0x2A0;

// For flag 7, 0x2A0 shifted right by 7 is 5, whose lowest bit is 1, so true; for flag 6 it is 10,
// so false.
bool mustBeOpen(const Chest& chest)
{
    return (openChestBits >> chest.flag) & 1;
}

int bit(int flag)
{
    return 1 << flag;
}

// Queues the gem together with its flag. Once that flag is set, chest() no longer counts the gem
// as waiting, so it isn't given twice.
void pushTakeGem()
{
    GameEventStageAbstract::pushMessage(15, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushAddItem(itemGem, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushSimpleImage(111, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushMessage(16, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushMessage(17, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushFlag(flagGemTaken, GameEventStageAbstract::mainSequence);
}

} // namespace

GameEventStage29* GameEventStage29::create()
{
    return engine::createAutoreleased<GameEventStage29>();
}

bool GameEventStage29::init()
{
    floorNumber = 29;
    return true;
}

void GameEventStage29::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    // Each step hands the previous item on, so the steps are replayed in the order they happen.
    if (has(flagGearTaken)) {
        pushAddItem(itemGear, mainSequence);
    }
    if (has(flagCrankMade)) {
        pushRemoveItem(itemGear, mainSequence);
        pushAddItem(itemCrank, mainSequence);
    }
    // Lever frame 3 and wall frame 2 are where the crank leaves them in launch(), so a reload
    // shows the same floor.
    if (has(flagMechanismOpen)) {
        pushRemoveItem(itemCrank, mainSequence);
        pushChangeObjectFrame(objectIdLever, 3, mainSequence);
        pushChangeObjectFrame(objectIdWall, 2, mainSequence);
    }
    // Only open chests need a new frame. Unlike the other flags, these come and go, since chest()
    // also clears them.
    for (const Chest& chest : chests) {
        if (has(chest.flag)) {
            pushChangeObjectFrame(chest.objectId, 2, mainSequence);
        }
    }
    if (has(flagGemTaken)) {
        pushAddItem(itemGem, mainSequence);
    }
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

// Takes the state after the tap, not the stored one. The mask drops the other flags: with 1, 2, 3,
// 5, 7 and 9 set, 0x2AE & 0x3F0 is 0x2A0 and the stairs come out. One more open chest, say flag 4,
// gives 0x2B0 and nothing is queued.
void GameEventStage29::checkChest(int flags)
{
    if ((flags & chestBits) == openChestBits) {
        FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 18, 19, flagStairsOpen, mainSequence);
    }
}

void GameEventStage29::launch(int eventId)
{
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    if (eventId == eventMural) {
        if (has(flagMechanismOpen)) {
            pushMessage(1, mainSequence);
            pushAccessibleImage(112, mainSequence);
        } else {
            pushMessage(3, mainSequence);
        }
    } else if (eventId == eventMechanism) {
        if (has(flagMechanismOpen)) {
            pushMessage(41, mainSequence);
        } else if (item == itemCrank) {
            pushMessage(4, mainSequence);
            pushRemoveItem(itemCrank, mainSequence);
            pushMessage(8, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdLever, 3, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_heavy.mp3", mainSequence);
            pushChangeObjectFrame(objectIdWall, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(9, mainSequence);
            pushFlag(flagMechanismOpen, mainSequence);
        } else if (item == itemGear) {
            // The gear fits nowhere in the mechanism and comes back.
            pushMessage(4, mainSequence);
            pushRemoveItem(itemGear, mainSequence);
            pushMessage(27, mainSequence);
            pushWait(1, mainSequence);
            pushMessage(28, mainSequence);
            pushAddItem(itemGear, mainSequence);
        } else {
            // The bare lever lifts the wall only while it is held.
            pushMessage(4, mainSequence);
            pushMessage(5, mainSequence);
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdLever, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_heavy.mp3", mainSequence);
            pushChangeObjectFrame(objectIdWall, 2, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(6, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_open.mp3", mainSequence);
            pushChangeObjectFrame(objectIdLever, 1, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_heavy.mp3", mainSequence);
            pushChangeObjectFrame(objectIdWall, 1, mainSequence);
            pushMessage(7, mainSequence);
        }
    } else if (eventId == eventBarrel) {
        pushMessage(10, mainSequence);
        if (has(flagGearTaken)) {
            pushMessage(12, mainSequence);
        } else {
            pushAddItem(itemGear, mainSequence);
            pushSimpleImage(110, mainSequence);
            pushMessage(11, mainSequence);
            pushFlag(flagGearTaken, mainSequence);
        }
    } else if (eventId == eventBench) {
        pushAccessibleImage(103, mainSequence);
    } else if (eventId == eventWindow) {
        pushMessage(13, mainSequence);
        pushMessage(12, mainSequence);
    } else if (eventId == eventStairs) {
        exit(player);
    } else {
        chest(player, eventId);
    }
    executeOrReturnControl();
}

void GameEventStage29::chest(const PlayerStruct& player, int eventId)
{
    const auto found = std::find_if(std::begin(chests), std::end(chests), [&](const Chest& c) { return c.eventId == eventId; });
    if (found == std::end(chests)) {
        return;
    }
    const Chest& chest = *found;
    const bool gemWaiting = eventId == eventGemChest && !ModelPlayer::isFlaged(player, flagGemTaken);
    const int flags = static_cast<int>(player.currentFlags);

    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        // Once the stairs are out the chests stay as they are.
        if (gemWaiting) {
            pushTakeGem();
        } else {
            pushMessage(40, mainSequence);
        }
    } else if (!ModelPlayer::isFlaged(player, chest.flag)) {
        pushMessage(14, mainSequence);
        pushWait(0.5f, mainSequence);
        pushSE("se_open.mp3", mainSequence);
        pushChangeObjectFrame(chest.objectId, 2, mainSequence);
        pushFlag(chest.flag, mainSequence);
        if (mustBeOpen(chest)) {
            checkChest(flags | bit(chest.flag));
        }
    } else if (gemWaiting) {
        // The open gem chest gives its gem and stays open.
        pushTakeGem();
    } else {
        pushMessage(15, mainSequence);
        pushMessage(12, mainSequence);
        pushWait(0.5f, mainSequence);
        pushSE("se_open.mp3", mainSequence);
        pushChangeObjectFrame(chest.objectId, 1, mainSequence);
        pushDeflag(chest.flag, mainSequence);
        if (!mustBeOpen(chest)) {
            checkChest(flags & ~bit(chest.flag));
        }
    }
}

void GameEventStage29::exit(const PlayerStruct& player)
{
    const FloorBlocks::Flags has{player};
    // Returns before pushNextStage(), so the hero stays on this floor, while launch() still runs
    // the queued messages.
    if (!has(flagGemTaken)) {
        // The stairs' door answers only to the gem.
        pushWait(0.5f, mainSequence);
        pushMessage(42, mainSequence);
        pushMessage(43, mainSequence);
        OSHandler::gameCenterAchievementSubmit("secret29", 100);
        return;
    }
    pushMessage(20, mainSequence);
    pushMessage(21, mainSequence);
    if (!has(flagMechanismOpen) && (has(flagGearTaken) || has(flagCrankMade))) {
        pushMessage(22, mainSequence);
        pushMessage(23, mainSequence);
        pushRemoveItem(itemGear, mainSequence);
        pushRemoveItem(itemCrank, mainSequence);
        pushMessage(24, mainSequence);
        pushMessage(25, mainSequence);
        pushMessage(26, mainSequence);
    }
    pushNextStage(mainSequence);
}

void GameEventStage29::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHandle, 68}, {itemHammer, 3}, {itemGear, 110}, {itemCrank, 113}, {itemGem, 111}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage29::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 12:
        pushMessage(35, branchSequence);
        pushMessage(36, branchSequence);
        break;
    case 13:
        pushMessage(37, branchSequence);
        pushMessage(38, branchSequence);
        pushMessage(39, branchSequence);
        break;
    case 14:
        pushMessage(30, branchSequence);
        break;
    case 15:
        pushMessage(29, branchSequence);
        break;
    case 16:
        pushMessage(2, branchSequence);
        break;
    case 17:
        pushMessage(31, branchSequence);
        break;
    case 18:
        pushMessage(32, branchSequence);
        // The gear is exchanged for the crank, but flagGearTaken stays set, which is why load()
        // adds the gear and then removes it again.
        pushRemoveItem(itemGear, branchSequence);
        pushAddItem(itemCrank, branchSequence);
        pushSimpleImage(113, branchSequence);
        pushMessage(33, branchSequence);
        pushFlag(flagCrankMade, branchSequence);
        break;
    case 19:
        pushMessage(34, branchSequence);
        break;
    case 20:
        pushMessage(100, branchSequence);
        break;
    default:
        break;
    }
    executeBranchIfAny();
}

void GameEventStage29::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    if (has(flagStairsOpen)) {
        pushShowBBA(mainSequence);
        pushMessage(52, mainSequence);
        pushMessage(53, mainSequence);
        pushMessage(54, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(44, 45, mainSequence);
        // One of two messages by the lowest bit of a random number, drawn only when needed.
        const auto eitherOf = [](int first) { return first + (engine::Random::next() & 1); };
        // The flags pile up, so the latest step is tested first: with the mechanism open, the gear
        // and crank flags are still set and would pick older hints. The choice is between 50 and
        // 51 here, and between 48 and 49 for the crank.
        if (has(flagMechanismOpen)) {
            pushMessage(eitherOf(50), mainSequence);
        } else if (has(flagCrankMade)) {
            pushMessage(eitherOf(48), mainSequence);
        } else if (has(flagGearTaken)) {
            pushMessage(47, mainSequence);
        } else {
            pushMessage(46, mainSequence);
        }
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
