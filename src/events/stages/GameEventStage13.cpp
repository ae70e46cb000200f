#include "events/stages/GameEventStage13.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"
#include "stage/FloorMusic.h"

namespace Kelo {

namespace {

constexpr int flagStairsOpen = 1;

constexpr int eventShopkeeper = 1;
constexpr int eventSwitch = 2;
constexpr int eventStairs = 3;
constexpr int eventPoster = 10;

constexpr int shopWeapons = 2;
constexpr int gimicSwitch = 2;
constexpr int imagePoster = 42;
constexpr int imageLegendarySword = 41;

constexpr const char* shopMusic = "bgm_shop_weapon.mp3";

} // namespace

GameEventStage13* GameEventStage13::create()
{
    return engine::createAutoreleased<GameEventStage13>();
}

bool GameEventStage13::init()
{
    // Branches use this number to choose the floor's music and to bring out the stairs, so it has
    // to be set before one of them runs.
    floorNumber = 13;
    return true;
}

void GameEventStage13::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage13::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();

    if (eventId == eventShopkeeper) {
        pushMessage(1, mainSequence);
        // The change of music is queued ahead of the shop, so the shop's tune has started when the
        // goods appear.
        pushBGMStop(mainSequence);
        pushBGMPlay(shopMusic, mainSequence);
        pushShop(shopWeapons, mainSequence);
    } else if (eventId == eventSwitch && ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushMessage(18, mainSequence);
    } else if (eventId == eventSwitch) {
        pushMessage(11, mainSequence);
        pushGimicInteractiveButtons(gimicSwitch, mainSequence);
    } else if (eventId == eventStairs) {
        pushMessage(17, mainSequence);
        pushNextStage(mainSequence);
    } else if (eventId == eventPoster) {
        pushMessage(10, mainSequence);
        pushAccessibleImage(imagePoster, mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage13::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, itemHammer}}, mainSequence);
    executeOrReturnControl();
}

void GameEventStage13::launchBranchEvent(int branchId)
{
    const bool stairsOpen = ModelPlayer::isFlaged(ModelPlayer::find(), flagStairsOpen);
    // Leaving the shop brings the floor's own music back.
    const auto pushFloorMusic = [this] {
        // Each case calls this last, so the shop's tune goes on under the picture and the words
        // and changes only after them.
        pushBGMStop(branchSequence);
        pushBGMPlay(FloorMusic::forFloor(floorNumber), branchSequence);
    };

    switch (branchId) {
    case 4:
        pushMessage(13, branchSequence);
        pushMessage(14, branchSequence);
        break;
    case 5:
        pushMessage(15, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(heroObjectId(), floorNumber, 16, branchSequence);
        // Lets load restore the stairs, and switches the goods' messages, the switch's answer and
        // the hint to their later versions.
        pushFlag(flagStairsOpen, branchSequence);
        break;
    case 6:
    case 7:
    case 8:
        // Goods 6 to 8 show pictures 38 to 40.
        pushSimpleImage(branchId + 32, branchSequence);
        // Looking adds no item and sets no flag, so the same goods can be looked at again with the
        // same result.
        pushMessage(stairsOpen ? 9 : 2, branchSequence);
        pushFloorMusic();
        break;
    case 9:
        // The sum used above would fit here too, 9 + 32 = 41; this id stands apart for its
        // messages.
        pushSimpleImage(imageLegendarySword, branchSequence);
        pushMessage(3, branchSequence);
        if (stairsOpen) {
            for (int message = 4; message <= 8; ++message) {
                pushMessage(message, branchSequence);
            }
            // Submitted at once, before the queued lines are played, and only if the stairs were
            // already out when the branch began.
            OSHandler::gameCenterAchievementSubmit("secret13", 100);
        }
        pushFloorMusic();
        break;
    case 11: pushMessage(12, branchSequence); break;
    case 12: pushMessage(100, branchSequence); break;
    case 13: pushFloorMusic(); break;
    default: break;
    }
    executeBranchIfAny();
}

// While the switch is unsolved the hint is an opening and one of three clues; afterwards it is
// three fixed lines.
void GameEventStage13::launchHint()
{
    delegate->enterWaitState();
    if (ModelPlayer::isFlaged(ModelPlayer::find(), flagStairsOpen)) {
        pushShowBBA(mainSequence);
        pushMessage(24, mainSequence);
        pushMessage(25, mainSequence);
        pushMessage(26, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(19, 20, mainSequence);
        FloorBlocks::pushOneOf({21, 22, 23}, mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
