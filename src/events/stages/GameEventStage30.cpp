#include "events/stages/GameEventStage30.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"
#include "stage/FloorMusic.h"

namespace Kelo {

namespace {

// load() rebuilds the floor from these numbers, so changing one would make stored progress mean
// something else. Two of them, flagGemLaid and flagHandleLaid, are cleared again in holder(); the
// rest stay set once reached.
constexpr int flagLeftLockOpen = 1;
constexpr int flagRightLockOpen = 2;
constexpr int flagPanelBroken = 3;
constexpr int flagScrollTaken = 4;
constexpr int flagCandleTaken = 5;
constexpr int flagSunShardTaken = 6;
constexpr int flagMoonShardTaken = 7;
constexpr int flagStarShardTaken = 8;
constexpr int flagSunMoonJoined = 9;
constexpr int flagMoonStarJoined = 10;
constexpr int flagSealMade = 11;
constexpr int flagAltarAwake = 12;
constexpr int flagGemLaid = 13;
constexpr int flagHandleLaid = 14;
constexpr int flagLightOut = 15;
constexpr int flagDoorOpen = 16;

constexpr int eventLeftLock = 1;
constexpr int eventLeftBanner = 2;
constexpr int eventRightBanner = 3;
constexpr int eventRightLock = 4;
constexpr int eventShelf = 5;
constexpr int eventTablet = 6;
constexpr int eventPanel = 7;
constexpr int eventDoorButtons = 8;
constexpr int eventAltar = 9;
constexpr int eventUrn = 32;
constexpr int eventHolder = 33;
constexpr int eventDoor = 34;

constexpr int objectIdShelf = 17;
constexpr int objectIdStatue = 64;
constexpr int objectIdPanel = 130;
constexpr int objectIdAltar = 129;
constexpr int objectIdHolder = 131;
constexpr int objectIdDoor = 132;
constexpr int objectIdLight = 174;
// The two lock plates are drawn unlocked once their dials have opened them; nothing else reads
// their frames.
constexpr int objectIdLeftLock = 3001;
constexpr int objectIdRightLock = 3004;

// The holder's frames: empty, the handle only, the gem only, both.
constexpr int holderEmpty = 1;
constexpr int holderHandle = 2;
constexpr int holderGem = 3;
constexpr int holderBoth = 4;

// Puzzle numbers, not event or branch ids: the left lock is tapped as event 1 but started as
// puzzle 6.
constexpr int gimicLeftLock = 6;
constexpr int gimicRightLock = 4;
constexpr int gimicDoorButtons = 26;

// The screen darkens while the voice from beyond the door speaks, and brightens after.

void pushLightUp()
{
    GameEventStageAbstract::pushWait(0.5f, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushSE("se_heavy.mp3", GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushAddObject(objectIdLight, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushWait(0.5f, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushMessage(33, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushFlag(flagLightOut, GameEventStageAbstract::mainSequence);
}

// With the holder empty again, the altar sinks away with it and the statue.
void pushHolderSinks()
{
    // No flag is queued for the sinking. load() works it out instead: flagLightOut set with both
    // laid flags cleared means that both pieces were taken back, because the light needs both to
    // be laid first.
    GameEventStageAbstract::pushWait(0.5f, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushSE("se_heavy.mp3", GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushRemoveObject(objectIdHolder, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushRemoveObject(objectIdStatue, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushWait(0.5f, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushMessage(36, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushMessage(37, GameEventStageAbstract::mainSequence);
}

} // namespace

GameEventStage30* GameEventStage30::create()
{
    return engine::createAutoreleased<GameEventStage30>();
}

bool GameEventStage30::init()
{
    // Also picks the music that branch 29 starts again after the fanfare.
    floorNumber = 30;
    return true;
}

void GameEventStage30::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemGem, mainSequence);
    pushAddItem(itemHandle, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    if (has(flagLeftLockOpen)) {
        pushChangeObjectFrame(objectIdLeftLock, frameOpen, mainSequence);
    }
    if (has(flagRightLockOpen)) {
        pushChangeObjectFrame(objectIdRightLock, frameOpen, mainSequence);
    }
    if (has(flagPanelBroken)) {
        pushChangeObjectFrame(objectIdPanel, 2, mainSequence);
        pushChangeObjectPassibility(objectIdPanel, false, mainSequence);
    }
    if (has(flagScrollTaken)) {
        pushChangeObjectFrame(objectIdShelf, 2, mainSequence);
        pushAddItem(itemScroll, mainSequence);
    }
    if (has(flagCandleTaken)) {
        pushAddItem(itemCandle, mainSequence);
    }
    // The shards and what they were joined into, replayed in the order they happen.
    if (has(flagSunShardTaken)) {
        pushAddItem(itemSunShard, mainSequence);
    }
    if (has(flagMoonShardTaken)) {
        pushAddItem(itemMoonShard, mainSequence);
    }
    if (has(flagStarShardTaken)) {
        pushAddItem(itemStarShard, mainSequence);
    }
    if (has(flagSunMoonJoined)) {
        pushRemoveItem(itemMoonShard, mainSequence);
        pushRemoveItem(itemSunShard, mainSequence);
        pushAddItem(itemSunMoon, mainSequence);
    }
    if (has(flagMoonStarJoined)) {
        pushRemoveItem(itemMoonShard, mainSequence);
        pushRemoveItem(itemStarShard, mainSequence);
        pushAddItem(itemMoonStar, mainSequence);
    }
    if (has(flagSealMade)) {
        pushRemoveItem(itemStarShard, mainSequence);
        pushRemoveItem(itemSunShard, mainSequence);
        pushRemoveItem(itemSunMoon, mainSequence);
        pushRemoveItem(itemMoonStar, mainSequence);
        pushAddItem(itemSeal, mainSequence);
    }
    if (has(flagAltarAwake)) {
        pushChangeObjectFrame(objectIdAltar, 2, mainSequence);
        pushRemoveItem(itemSeal, mainSequence);
        pushAddObject(objectIdHolder, mainSequence);
        pushAddObject(objectIdStatue, mainSequence);
    }
    if (has(flagGemLaid)) {
        pushRemoveItem(itemGem, mainSequence);
        pushChangeObjectFrame(objectIdHolder, has(flagHandleLaid) ? holderBoth : holderGem, mainSequence);
    }
    if (has(flagHandleLaid)) {
        pushRemoveItem(itemHandle, mainSequence);
        pushChangeObjectFrame(objectIdHolder, has(flagGemLaid) ? holderBoth : holderHandle, mainSequence);
    }
    if (has(flagLightOut)) {
        pushAddObject(objectIdLight, mainSequence);
        // Both taken back: the holder and the statue sank away when the second one was lifted.
        if (!has(flagGemLaid) && !has(flagHandleLaid)) {
            pushRemoveObject(objectIdHolder, mainSequence);
            pushRemoveObject(objectIdStatue, mainSequence);
        }
    }
    if (has(flagDoorOpen)) {
        pushChangeObjectFrame(objectIdDoor, 2, mainSequence);
    }
    executeSequence();
}

void GameEventStage30::launch(int eventId)
{
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    const int hero = heroObjectId();

    switch (eventId) {
    case eventLeftLock:
    case eventRightLock: {
        const bool left = eventId == eventLeftLock;
        // The furthest state is tested first, since the open flag stays set after the shard is
        // taken. Solving the dials only opens the lock, and the shard is handed over on a later
        // tap: event 1 with flag 1 set and flag 6 clear gives item 60 and sets flag 6.
        if (has(left ? flagSunShardTaken : flagMoonShardTaken)) {
            pushMessage(6, mainSequence);
            pushMessage(9, mainSequence);
        } else if (has(left ? flagLeftLockOpen : flagRightLockOpen)) {
            pushMessage(6, mainSequence);
            pushAddItem(left ? itemSunShard : itemMoonShard, mainSequence);
            pushSimpleImage(left ? 114 : 115, mainSequence);
            pushMessage(left ? 8 : 7, mainSequence);
            pushFlag(left ? flagSunShardTaken : flagMoonShardTaken, mainSequence);
        } else {
            pushMessage(4, mainSequence);
            pushGimicCodeBreak(left ? gimicLeftLock : gimicRightLock, mainSequence);
        }
        break;
    }
    case eventLeftBanner:
    case eventRightBanner:
        pushMessage(1, mainSequence);
        pushAccessibleImage(eventId == eventLeftBanner ? 121 : 122, mainSequence);
        break;
    case eventShelf:
        pushMoveTo(hero, engine::Vec2(1, 7), mainSequence);
        pushTurn(hero, directionUp, mainSequence);
        if (has(flagScrollTaken)) {
            pushMessage(15, mainSequence);
            pushMessage(17, mainSequence);
        } else {
            pushChangeObjectFrame(objectIdShelf, 2, mainSequence);
            pushSE("se_open.mp3", mainSequence);
            pushMessage(15, mainSequence);
            pushAddItem(itemScroll, mainSequence);
            pushSimpleImage(120, mainSequence);
            pushMessage(16, mainSequence);
            pushFlag(flagScrollTaken, mainSequence);
        }
        break;
    case eventTablet:
        pushMoveTo(hero, engine::Vec2(8, 7), mainSequence);
        pushTurn(hero, directionUp, mainSequence);
        pushMessage(10, mainSequence);
        pushAccessibleImage(145, mainSequence);
        break;
    case eventPanel:
        // Four states, furthest first. Once the panel is broken the selected item no longer
        // matters, and the shard behind it is given by branch 40 rather than by this case.
        if (has(flagStarShardTaken)) {
            pushAccessibleImage(147, mainSequence);
        } else if (has(flagPanelBroken)) {
            pushAccessibleImage(146, mainSequence);
        } else if (item == itemHammer) {
            pushMoveTo(hero, engine::Vec2(6, 4), mainSequence);
            pushTurn(hero, directionUp, mainSequence);
            FloorBlocks::pushHammerBlow(hero, 19, mainSequence);
            pushChangeObjectFrame(objectIdPanel, 2, mainSequence);
            // The broken panel still blocks the way, unlike a broken pot.
            pushChangeObjectPassibility(objectIdPanel, false, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(20, mainSequence);
            pushFlag(flagPanelBroken, mainSequence);
        } else {
            pushMessage(18, mainSequence);
        }
        break;
    case eventDoorButtons:
        if (has(flagDoorOpen)) {
            pushMessage(52, mainSequence);
        } else {
            pushMessage(38, mainSequence);
            pushGimicButtonOrder(gimicDoorButtons, mainSequence);
        }
        break;
    case eventAltar:
        if (has(flagAltarAwake)) {
            pushMessage(53, mainSequence);
        } else if (item == itemSeal) {
            // The seal is used up here, and the holder and the statue are in the room from this
            // point on, so holder() does not test flagAltarAwake itself.
            pushRemoveItem(itemSeal, mainSequence);
            pushChangeObjectFrame(objectIdAltar, 2, mainSequence);
            pushMessage(25, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(26, mainSequence);
            pushWait(0.5f, mainSequence);
            pushSE("se_heavy.mp3", mainSequence);
            pushAddObject(objectIdHolder, mainSequence);
            pushAddObject(objectIdStatue, mainSequence);
            pushJump(hero, 60, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(27, mainSequence);
            pushMessage(28, mainSequence);
            pushFlag(flagAltarAwake, mainSequence);
        } else {
            pushMessage(24, mainSequence);
        }
        break;
    case eventUrn:
        // Until the candle is found, having the hammer selected keeps it hidden, while any other
        // selection, or none, gives it. Once it is gone this first test answers for the hammer
        // too.
        if (has(flagCandleTaken)) {
            pushMessage(56, mainSequence);
            pushMessage(17, mainSequence);
        } else if (item == itemHammer) {
            // The urn is bronze: the hammer only rings on it.
            FloorBlocks::pushHammerBlow(hero, 19, mainSequence);
            pushWait(0.5f, mainSequence);
            pushMessage(54, mainSequence);
            pushMessage(55, mainSequence);
        } else {
            pushMessage(56, mainSequence);
            pushAddItem(itemCandle, mainSequence);
            pushSimpleImage(123, mainSequence);
            pushMessage(57, mainSequence);
            pushFlag(flagCandleTaken, mainSequence);
        }
        break;
    case eventHolder:
        holder(player, item);
        break;
    case eventDoor:
        // The boss follows in the same sequence. Giving up the scroll and the candle is skipped
        // when neither was found; when just one was, both removals are still queued. No flag
        // records the loss, so load() adds them back if the floor is loaded again.
        if (has(flagDoorOpen)) {
            if (has(flagScrollTaken) || has(flagCandleTaken)) {
                pushMessage(68, mainSequence);
                pushMessage(69, mainSequence);
                pushRemoveItem(itemScroll, mainSequence);
                pushRemoveItem(itemCandle, mainSequence);
                pushMessage(70, mainSequence);
                pushMessage(71, mainSequence);
            }
            pushBoss(mainSequence);
        } else {
            pushMessage(67, mainSequence);
        }
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage30::holder(const PlayerStruct& player, int item)
{
    const FloorBlocks::Flags has{player};
    // The light ends the laying for good: from then on the selected item is ignored. After both
    // are laid, the first tap returns item 59, sets frame 2 and clears flag 13; the second returns
    // item 31, sets frame 1, clears flag 14 and lets the holder sink.
    if (has(flagLightOut)) {
        // Once the light is out, a tap takes back what lies on the holder, the gem first.
        if (has(flagGemLaid)) {
            pushAddItem(itemGem, mainSequence);
            pushChangeObjectFrame(objectIdHolder, holderHandle, mainSequence);
            pushMessage(35, mainSequence);
            pushDeflag(flagGemLaid, mainSequence);
            if (!has(flagHandleLaid)) {
                pushHolderSinks();
            }
        } else if (has(flagHandleLaid)) {
            pushAddItem(itemHandle, mainSequence);
            pushChangeObjectFrame(objectIdHolder, holderEmpty, mainSequence);
            pushMessage(34, mainSequence);
            pushDeflag(flagHandleLaid, mainSequence);
            pushHolderSinks();
        }
    } else if (item == itemGem) {
        // Here has still shows the flags from before this tap. If the handle is already down, the
        // frame goes straight to 4 and the light follows; if not, it becomes 3 and the light waits
        // for the handle. The branch for the handle mirrors this.
        pushChangeObjectFrame(objectIdHolder, has(flagHandleLaid) ? holderBoth : holderGem, mainSequence);
        pushRemoveItem(itemGem, mainSequence);
        pushMessage(32, mainSequence);
        pushFlag(flagGemLaid, mainSequence);
        if (has(flagHandleLaid)) {
            pushLightUp();
        }
    } else if (item == itemHandle) {
        pushChangeObjectFrame(objectIdHolder, has(flagGemLaid) ? holderBoth : holderHandle, mainSequence);
        pushRemoveItem(itemHandle, mainSequence);
        pushMessage(31, mainSequence);
        pushFlag(flagHandleLaid, mainSequence);
        if (has(flagGemLaid)) {
            pushLightUp();
        }
    } else {
        pushMessage(29, mainSequence);
        pushMessage(30, mainSequence);
    }
}

void GameEventStage30::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId,
                                 {{itemHandle, 68}, {itemHammer, 3}, {itemGem, 111}, {itemSunShard, 114}, {itemMoonShard, 115}, {itemStarShard, 116}, {itemSunMoon, 117}, {itemMoonStar, 118}, {itemSeal, 119}, {itemScroll, 120}, {itemCandle, 123}},
                                 mainSequence);
    executeOrReturnControl();
}

// Two pieces fitted together inside a close-up.
void GameEventStage30::join(int message, int removedFirst, int removedSecond, int made, int image, int madeMessage, int flag)
{
    // Queues the exchange but does not play it; launchBranchEvent() does that after its switch.
    // Nothing here checks that the pieces are held, so the caller must pass a pair the player
    // really has. The flag goes last and is what load() uses to repeat the exchange.
    pushMessage(message, branchSequence);
    pushRemoveItem(removedFirst, branchSequence);
    pushRemoveItem(removedSecond, branchSequence);
    pushAddItem(made, branchSequence);
    pushSimpleImage(image, branchSequence);
    pushMessage(madeMessage, branchSequence);
    pushFlag(flag, branchSequence);
}

void GameEventStage30::launchBranchEvent(int branchId)
{
    switch (branchId) {
    case 11:
        pushMessage(62, branchSequence);
        pushMessage(63, branchSequence);
        break;
    case 12:
        pushMessage(64, branchSequence);
        pushMessage(65, branchSequence);
        break;
    case 13:
        pushMessage(66, branchSequence);
        break;
    case 14:
    case 15:
    case 16:
        pushMessage(40 + branchId - 14, branchSequence);
        pushMessage(45, branchSequence);
        break;
    case 17:
    case 18:
        pushMessage(43 + branchId - 17, branchSequence);
        pushMessage(46, branchSequence);
        break;
    case 19:
        pushMessage(53, branchSequence);
        break;
    case 20:
        pushMessage(51, branchSequence);
        break;
    case 21:
    case 22:
        pushMessage(47, branchSequence);
        join(49, itemMoonShard, itemSunShard, itemSunMoon, 117, 61, flagSunMoonJoined);
        break;
    case 23:
    case 24:
        pushMessage(48, branchSequence);
        join(49, itemMoonShard, itemStarShard, itemMoonStar, 118, 60, flagMoonStarJoined);
        break;
    case 25:
        join(50, itemStarShard, itemSunMoon, itemSeal, 119, 59, flagSealMade);
        break;
    case 26:
        join(50, itemSunShard, itemMoonStar, itemSeal, 119, 59, flagSealMade);
        break;
    case 27:
    case 28:
        pushSE("se_open.mp3", branchSequence);
        pushChangeObjectFrame(branchId == 27 ? objectIdLeftLock : objectIdRightLock, frameOpen, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(5, branchSequence);
        pushFlag(branchId == 27 ? flagLeftLockOpen : flagRightLockOpen, branchSequence);
        break;
    case 29: {
        // The great door opens: the same joy and fanfare as the stairs of the other floors.
        const int hero = heroObjectId();
        pushWait(0.5f, branchSequence);
        pushMessage(26, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        pushChangeObjectFrame(objectIdDoor, 2, branchSequence);
        pushJump(hero, 60, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(39, branchSequence);
        pushMessage(83, branchSequence);
        pushTurn(hero, directionDown, branchSequence);
        pushBGMStop(branchSequence);
        pushSE("se_clear.mp3", branchSequence);
        pushSpecificEffect(effectClear, hero, branchSequence);
        pushWait(5, branchSequence);
        pushBGMPlay(FloorMusic::forFloor(floorNumber), branchSequence);
        pushFlag(flagDoorOpen, branchSequence);
        break;
    }
    case 30:
    case 31:
        pushMessage(branchId - 28, branchSequence);
        break;
    case 32:
    case 33:
    case 34:
    case 35:
        pushMessage(branchId - 21, branchSequence);
        break;
    case 36:
        pushMessage(58, branchSequence);
        break;
    case 37:
        pushMessage(100, branchSequence);
        break;
    case 38:
    case 39:
        pushMessage(branchId + 43, branchSequence);
        break;
    case 40:
        pushMessage(21, branchSequence);
        pushAddItem(itemStarShard, branchSequence);
        pushSimpleImage(116, branchSequence);
        pushMessage(22, branchSequence);
        pushFlag(flagStarShardTaken, branchSequence);
        break;
    case 41:
        pushMessage(23, branchSequence);
        break;
    default:
        break;
    }
    executeBranchIfAny();
}

void GameEventStage30::launchHint()
{
    // No hint character here: the voice from beyond the door speaks in the dark.
    delegate->enterWaitState();
    // Both arms below must queue effectBrighten, or the screen would stay dark after the voice.
    pushSpecificEffect(effectDarken, 0, mainSequence);
    pushWait(2, mainSequence);
    if (ModelPlayer::isFlaged(ModelPlayer::find(), flagDoorOpen)) {
        pushMessage(79, mainSequence);
        pushMessage(80, mainSequence);
        pushSpecificEffect(effectBrighten, 0, mainSequence);
        pushWait(3, mainSequence);
        OSHandler::gameCenterAchievementSubmit("secret30", 100);
    } else {
        for (int message = 72; message <= 76; ++message) {
            pushMessage(message, mainSequence);
        }
        // Messages 72 to 76 are spoken in the dark, while 77 and 78 wait until the screen is
        // bright again.
        pushSpecificEffect(effectBrighten, 0, mainSequence);
        pushWait(3, mainSequence);
        pushMessage(77, mainSequence);
        pushMessage(78, mainSequence);
    }
    executeSequence();
}

} // namespace Kelo
