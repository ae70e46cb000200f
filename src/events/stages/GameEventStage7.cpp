#include "events/stages/GameEventStage7.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"
#include "stage/FloorMusic.h"

#include <vector>

namespace Kelo {

// Being static, these outlive any one stage object and are shared by all of them, so each new
// visit depends on init to start from zero.
int32_t GameEventStage7::pedestralLeftStatue = 0;
int32_t GameEventStage7::pedestralCenterStatue = 0;
int32_t GameEventStage7::pedestralRightStatue = 0;
int32_t GameEventStage7::lastAccessObjectEventId = 0;
int32_t GameEventStage7::adCount = 0;

namespace {

constexpr int flagStarBought = 1;
constexpr int flagMoonBought = 2;
constexpr int flagSunBought = 3;
constexpr int flagStatuesInPlace = 4;

constexpr int eventShopkeeper = 1;
constexpr int eventPlaque = 2;
constexpr int eventPedestalLeft = 3;
constexpr int eventPedestalCenter = 4;
constexpr int eventPedestalRight = 5;
constexpr int eventStairs = 19;

constexpr int objectIdPedestalLeft = 23;
constexpr int objectIdPedestalCenter = 24;
constexpr int objectIdPedestalRight = 25;

constexpr int imagePlaque = 10;
constexpr int imageEmptyPedestal = 14;
constexpr int shopStatues = 1;
// The comparison is strictly greater, so views 1 to 4 of a visit are ordinary and the fifth is the
// first to show the secret.
constexpr int adViewsBeforeTheSecret = 4;

const char* const shopMusic = "bgm_shop_item.mp3";

// A statue shows on a pedestal as frames 2 (star), 3 (moon) and 4 (sun); 1 is the empty pedestal.
int pedestalFrame(int statue)
{
    switch (statue) {
    case itemStarFigurine: return 2;
    case itemMoonFigurine: return 3;
    case itemSunFigurine: return 4;
    default: return 1;
    }
}

// What a tap on a pedestal shows: the empty pedestal, or the close-up of the statue on it.
int pedestalImage(int statue)
{
    switch (statue) {
    case itemStarFigurine: return 15;
    case itemMoonFigurine: return 16;
    case itemSunFigurine: return 17;
    default: return imageEmptyPedestal;
    }
}

// A statue bought in the shop: what the branch says and which flag remembers it.
struct Purchase {
    // This number serves as the item and as its picture, and pedestalFrame and pedestalImage take
    // it too.
    int statue;
    int price;
    int offerMessage;
    int gotMessage;
    int flag;
};

const Purchase* purchaseOf(int branchId)
{
    static const Purchase purchases[] = {
        {itemStarFigurine, 200, 2, 19, flagStarBought},
        {itemMoonFigurine, 200, 3, 20, flagMoonBought},
        {itemSunFigurine, 400, 4, 21, flagSunBought},
    };
    return branchId >= 8 && branchId <= 10 ? &purchases[branchId - 8] : nullptr;
}

// Undoes the shop music that launch starts at the shopkeeper. Each branch that ends the shop scene
// has to come through here, or the shop tune would play on over the floor.
void pushFloorMusicAgain(bool branch)
{
    GameEventStageAbstract::pushBGMStop(branch);
    GameEventStageAbstract::pushBGMPlay(FloorMusic::forFloor(7), branch);
}

} // namespace

GameEventStage7* GameEventStage7::create()
{
    return engine::createAutoreleased<GameEventStage7>();
}

bool GameEventStage7::init()
{
    floorNumber = 7;
    // Has to happen before load. Run afterwards, it would empty the pedestals in memory while the
    // restored statues still stood on screen.
    pedestralLeftStatue = 0;
    pedestralCenterStatue = 0;
    pedestralRightStatue = 0;
    lastAccessObjectEventId = 0;
    adCount = 0;
    return true;
}

void GameEventStage7::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(1000, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    // Every statue bought is carried again; the money paid for it stays spent.
    for (int branchId = 8; branchId <= 10; ++branchId) {
        const Purchase& bought = *purchaseOf(branchId);
        if (has(bought.flag)) {
            pushAddItem(bought.statue, mainSequence);
            pushAddGoldBy(-bought.price, mainSequence);
        }
    }
    if (has(flagStatuesInPlace)) {
        pedestralLeftStatue = itemMoonFigurine;
        pedestralCenterStatue = itemSunFigurine;
        pedestralRightStatue = itemStarFigurine;
        pushChangeObjectFrame(objectIdPedestalLeft, pedestalFrame(itemMoonFigurine), mainSequence);
        pushChangeObjectFrame(objectIdPedestalCenter, pedestalFrame(itemSunFigurine), mainSequence);
        pushChangeObjectFrame(objectIdPedestalRight, pedestalFrame(itemStarFigurine), mainSequence);
        pushRemoveItem(itemStarFigurine, mainSequence);
        pushRemoveItem(itemMoonFigurine, mainSequence);
        pushRemoveItem(itemSunFigurine, mainSequence);
        pushAddObject(objectIdStairs, mainSequence);
    }
    executeSequence();
}

void GameEventStage7::launch(int eventId)
{
    delegate->enterWaitState();
    switch (eventId) {
    case eventShopkeeper:
        pushMessage(1, mainSequence);
        pushBGMStop(mainSequence);
        pushBGMPlay(shopMusic, mainSequence);
        pushShop(shopStatues, mainSequence);
        break;
    case eventPlaque:
        pushMessage(17, mainSequence);
        pushAccessibleImage(imagePlaque, mainSequence);
        break;
    case eventPedestalLeft:
        // Noted before the picture opens, because the later branch event tells which statue is
        // meant but not which pedestal.
        lastAccessObjectEventId = eventId;
        pushAccessibleImage(pedestalImage(pedestralLeftStatue), mainSequence);
        break;
    case eventPedestalCenter:
        lastAccessObjectEventId = eventId;
        pushAccessibleImage(pedestalImage(pedestralCenterStatue), mainSequence);
        break;
    case eventPedestalRight:
        lastAccessObjectEventId = eventId;
        pushAccessibleImage(pedestalImage(pedestralRightStatue), mainSequence);
        break;
    case eventStairs:
        pushMessage(30, mainSequence);
        pushNextStage(mainSequence);
        break;
    default:
        break;
    }
    executeOrReturnControl();
}

void GameEventStage7::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    // The hammer and each statue are shown by the picture of their own number.
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, itemHammer}, {itemStarFigurine, itemStarFigurine}, {itemMoonFigurine, itemMoonFigurine}, {itemSunFigurine, itemSunFigurine}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage7::putStatue(int statue, bool branch)
{
    int32_t* pedestal = nullptr;
    int objectId = 0;
    switch (lastAccessObjectEventId) {
    case eventPedestalLeft:
        pedestal = &pedestralLeftStatue;
        objectId = objectIdPedestalLeft;
        break;
    case eventPedestalCenter:
        pedestal = &pedestralCenterStatue;
        objectId = objectIdPedestalCenter;
        break;
    case eventPedestalRight:
        pedestal = &pedestralRightStatue;
        objectId = objectIdPedestalRight;
        break;
    default: return;
    }
    pushChangeObjectFrame(objectId, pedestalFrame(statue), branch);
    *pedestal = statue;
}

void GameEventStage7::putStaresIfNeeded(bool branch)
{
    if (pedestralLeftStatue == itemMoonFigurine && pedestralCenterStatue == itemSunFigurine && pedestralRightStatue == itemStarFigurine) {
        FloorBlocks::pushStairsAfterRumble(heroObjectId(), floorNumber, 28, 29, flagStatuesInPlace, branch);
    }
}

void GameEventStage7::launchBranchEvent(int branchId)
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    if (const Purchase* purchase = purchaseOf(branchId)) {
        if (has(purchase->flag)) {
            pushMessage(16, branchSequence);
        } else {
            // The shop takes the price without asking: the floor's 1000 gold pays for all three.
            pushMessage(purchase->offerMessage, branchSequence);
            pushAddItem(purchase->statue, branchSequence);
            pushAddGoldBy(-purchase->price, branchSequence);
            pushSimpleImage(purchase->statue, branchSequence);
            pushMessage(purchase->gotMessage, branchSequence);
            pushFlag(purchase->flag, branchSequence);
        }
        pushFloorMusicAgain(branchSequence);
    } else if (branchId >= 16 && branchId <= 18) {
        // Taking the statue of the pedestal tapped last back into the item strip.
        const int statue = itemStarFigurine + (branchId - 16);
        if (has(flagStatuesInPlace)) {
            pushMessage(25 + (branchId - 16), branchSequence);
        } else {
            putStatue(0, branchSequence);
            pushSimpleImage(statue, branchSequence);
            pushAddItem(statue, branchSequence);
            pushMessage(19 + (branchId - 16), branchSequence);
        }
    } else if (branchId >= 19 && branchId <= 21) {
        // Setting the selected statue on the pedestal tapped last.
        const int statue = itemStarFigurine + (branchId - 19);
        putStatue(statue, branchSequence);
        pushRemoveItem(statue, branchSequence);
        pushSimpleImage(statue + 4, branchSequence);
        pushMessage(22 + (branchId - 19), branchSequence);
        putStaresIfNeeded(branchSequence);
    } else {
        switch (branchId) {
        case 6: pushMessage(34, branchSequence); break;
        case 7: pushMessage(35, branchSequence); break;
        case 11:
            ++adCount;
            if (adCount > adViewsBeforeTheSecret) {
                pushMessage(36, branchSequence);
                pushAdFullScreen(branchSequence);
                for (int message : {6, 7, 8, 10, 11, 12, 13, 14}) {
                    pushMessage(message, branchSequence);
                }
                OSHandler::gameCenterAchievementSubmit("secret7", 100);
            } else {
                pushMessage(5, branchSequence);
                pushAdFullScreen(branchSequence);
                for (int message : {6, 7, 8, 9}) {
                    pushMessage(message, branchSequence);
                }
            }
            pushFloorMusicAgain(branchSequence);
            break;
        case 12: pushMessage(31, branchSequence); break;
        case 13: pushMessage(32, branchSequence); break;
        case 14: pushMessage(33, branchSequence); break;
        case 15: pushMessage(18, branchSequence); break;
        case 22: pushMessage(37, branchSequence); break;
        case 23: pushMessage(100, branchSequence); break;
        case 24: pushFloorMusicAgain(branchSequence); break;
        default: break;
        }
    }
    executeBranchIfAny();
}

void GameEventStage7::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushHintOpening(38, 39, mainSequence);
    if (has(flagStatuesInPlace)) {
        for (int message = 44; message <= 48; ++message) {
            pushMessage(message, mainSequence);
        }
    } else {
        // Hints go by what was bought, not by what stands on the pedestals, so an incomplete or
        // wrong arrangement does not change the list. Message 43 can come up in both cases.
        const bool anyBought = has(flagStarBought) || has(flagMoonBought) || has(flagSunBought);
        FloorBlocks::pushOneOf(anyBought ? std::vector<int>{43, 40, 42} : std::vector<int>{43, 41}, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
