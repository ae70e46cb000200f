#include "events/stages/GameEventStage15.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"
#include "stage/FloorMusic.h"

#include <vector>

// The store pages of the three apps the posters advertise, per store: build settings.
#ifndef VORTALIS_QUILLON_PLAY_URL
#define VORTALIS_QUILLON_PLAY_URL "https://play.google.com/store/apps/details?id=net.vortalis.quillon"
#endif
#ifndef VORTALIS_QUILLON_APPSTORE_URL
// Used only if the build has not defined the macro itself, so a value passed to the compiler wins
// over this default.
#define VORTALIS_QUILLON_APPSTORE_URL "https://apps.apple.com/app/id900000001"
#endif
#ifndef VORTALIS_ESCAPE_PLAY_URL
#define VORTALIS_ESCAPE_PLAY_URL "https://play.google.com/store/apps/details?id=net.vortalis.escape"
#endif
#ifndef VORTALIS_ESCAPE_APPSTORE_URL
#define VORTALIS_ESCAPE_APPSTORE_URL "https://apps.apple.com/app/id900000002"
#endif
#ifndef VORTALIS_MARROWBY_PLAY_URL
#define VORTALIS_MARROWBY_PLAY_URL "https://play.google.com/store/apps/details?id=net.vortalis.marrowby"
#endif
#ifndef VORTALIS_MARROWBY_APPSTORE_URL
#define VORTALIS_MARROWBY_APPSTORE_URL "https://apps.apple.com/app/id900000003"
#endif

namespace Kelo {

namespace {

// Flag numbers link one visit to the next: launch and launchBranchEvent push them, load reads them
// to rebuild the room. Giving a number a new meaning would misread the progress of players who
// already have it set.
constexpr int flagPodSmashed = 1;
constexpr int flagCupboardOpen = 2;
constexpr int flagGuardianMoved = 3;
constexpr int flagWayUpOpen = 4;

// Events 1 to 5, 8, 11 and 24 are written in launch as plain numbers. Branch ids are counted apart
// from these: event 29 is the way up, branch 29 a single message.
constexpr int eventGuardian = 6;
constexpr int eventCupboard = 7;
constexpr int eventTablet = 9;
constexpr int eventPod = 10;
constexpr int eventButtons = 25;
constexpr int eventWayUp = 29;

constexpr int objectIdGuardian = 64;
constexpr int objectIdGuardianAside = 62;
constexpr int objectIdClosedDoor = 28;
constexpr int objectIdOpeningDoor = 63;
constexpr int objectIdWayUp = 65;

constexpr int imageGuardian = 43;
constexpr int firstPosterImage = 44; // posters 2 to 4 show pictures 44 to 46
constexpr int gimicButtons = 1;

// load and launch both work from this list, so a further pod needs a row with an event, an object
// and a flag of its own, not new code in either method.
const std::vector<FloorBlocks::Pod> pods = {{eventPod, objectIdPod, flagPodSmashed}};

// A store page: the App Store's on an iPhone or iPad, Google Play's everywhere else.
const char* storePage(const char* play, const char* appStore)
{
    const engine::Platform platform = engine::Application::getTargetPlatform();
    // Hands back one of the two arguments as it stands, not a copy, so both must outlive the use
    // of the result. String literals do.
    return platform == engine::Platform::IPHONE || platform == engine::Platform::IPAD ? appStore : play;
}

// One question of the guardian's quiz: its lines, then the question. The question goes to the
// main sequence, so that it opens once the one just answered has closed; asked from the branch
// itself, its own answer would start it over and over.
void pushQuizQuestion(std::initializer_list<int> messageIds, int confirmId)
{
    for (int messageId : messageIds) {
        GameEventStageAbstract::pushMessage(messageId, GameEventStageAbstract::branchSequence);
    }
    GameEventStageAbstract::pushConfirm(confirmId, GameEventStageAbstract::mainSequence);
}

// Shared by load and branch 19, so that the room rebuilt on a later visit matches the one the
// player saw change. The argument picks the queue.
void pushGuardianMoved(bool branch)
{
    GameEventStageAbstract::pushRemoveObject(objectIdGuardian, branch);
    GameEventStageAbstract::pushAddObject(objectIdGuardianAside, branch);
}

} // namespace

GameEventStage15* GameEventStage15::create()
{
    return engine::createAutoreleased<GameEventStage15>();
}

bool GameEventStage15::init()
{
    floorNumber = 15;
    return true;
}

// Repeats the object changes alone, without the sounds and messages that went with them when they
// were first made. The steps are only queued until executeSequence starts them, so new ones belong
// above that call.
void GameEventStage15::load()
{
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    if (has(flagCupboardOpen)) {
        pushChangeObjectFrame(objectIdCupboard, frameOpen, mainSequence);
    }
    if (has(flagGuardianMoved)) {
        pushGuardianMoved(mainSequence);
    }
    if (has(flagWayUpOpen)) {
        // Goes straight from the closed door to the way up. The opening door (63) is shown by
        // branch 28 for the length of one wait and is gone again before the flag is pushed.
        pushRemoveObject(objectIdClosedDoor, mainSequence);
        pushAddObject(objectIdWayUp, mainSequence);
    }
    executeSequence();
}

// The first matching test wins, so where an event has two states the test with the flag stands
// before the bare one. With the two guardian tests swapped, the bare one would match in both
// states and message 14 would be lost. Flags pushed here do not affect the choice, which rests on
// the player read at the start.
void GameEventStage15::launch(int eventId)
{
    // The item is read as the player left it selected, before the wait state begins.
    const int item = getSelectedItemId();
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    const FloorBlocks::Flags has{player};

    if (eventId == 1) {
        pushMessage(1, mainSequence);
        pushMessage(2, mainSequence);
    } else if (eventId >= 2 && eventId <= 4) {
        pushMessage(3, mainSequence);
        // Event 3, for example, gives 44 + 3 - 2 = picture 45.
        pushAccessibleImage(firstPosterImage + eventId - 2, mainSequence);
    } else if (eventId == 5) {
        pushMessage(4, mainSequence);
    } else if (eventId == eventGuardian && has(flagGuardianMoved)) {
        pushMessage(5, mainSequence);
        pushMessage(14, mainSequence);
    } else if (eventId == eventGuardian) {
        pushMessage(5, mainSequence);
        pushAccessibleImage(imageGuardian, mainSequence);
    } else if (eventId == eventCupboard && has(flagCupboardOpen)) {
        pushMessage(12, mainSequence);
        pushMessage(13, mainSequence);
        pushMessage(14, mainSequence);
    } else if (eventId == eventCupboard) {
        pushSE("se_open.mp3", mainSequence);
        pushChangeObjectFrame(objectIdCupboard, frameOpen, mainSequence);
        pushWait(0.5f, mainSequence);
        pushMessage(11, mainSequence);
        pushFlag(flagCupboardOpen, mainSequence);
    } else if (eventId == 8) {
        pushMessage(15, mainSequence);
    } else if (eventId == eventTablet && has(flagGuardianMoved)) {
        pushMessage(19, mainSequence);
        pushMessage(20, mainSequence);
        pushMessage(21, mainSequence);
    } else if (eventId == eventTablet) {
        pushMessage(18, mainSequence);
    } else if (const FloorBlocks::Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        // findPod gives null for an event outside the list, which sends control on to the tests
        // below; in here pod points at a row of pods.
        if (has(pod->flag)) {
            // A smashed pot has nothing more to say.
        } else if (item == itemHammer) {
            FloorBlocks::pushSmash(heroObjectId(), 41, 42, pod->objectId, pod->flag, mainSequence);
        } else {
            pushMessage(22, mainSequence);
            pushMessage(14, mainSequence);
        }
    } else if (eventId == 11) {
        pushMessage(28, mainSequence);
        pushMessage(29, mainSequence);
    } else if (eventId == 24) {
        pushMessage(16, mainSequence);
    } else if (eventId == eventButtons && has(flagWayUpOpen)) {
        // The lock has done its work: solving it again would raise a second ladder.
        pushMessage(26, mainSequence);
    } else if (eventId == eventButtons) {
        pushMessage(17, mainSequence);
        // No flag is pushed here. flagWayUpOpen comes from branch 28, so until that has run, a
        // further touch offers the buttons again.
        pushGimicButtonOrder(gimicButtons, mainSequence);
    } else if (eventId == eventWayUp) {
        pushMessage(25, mainSequence);
        pushNextStage(mainSequence);
    }
    // Reached on every path, also with nothing queued, as for a smashed pod or an unknown event:
    // the wait state was entered above and control has to go back to the player.
    executeOrReturnControl();
}

void GameEventStage15::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    FloorBlocks::pushItemPicture(itemId, {{itemHammer, itemHammer}}, mainSequence);
    executeOrReturnControl();
}

// Carries on from an earlier launch and so does not enter the wait state itself. An id without a
// case queues nothing and still reaches executeBranchIfAny.
void GameEventStage15::launchBranchEvent(int branchId)
{
    const int hero = heroObjectId();
    switch (branchId) {
    case 12:
        pushMessage(43, branchSequence);
        pushMessage(44, branchSequence);
        break;
    // Either answer of the first three questions leads to the next; only the last one counts.
    case 13:
    case 14: pushQuizQuestion({30, 31, 32, 33}, 2); break;
    case 15:
    case 16: pushQuizQuestion({34, 35, 36, 37}, 3); break;
    case 17:
    case 18: pushQuizQuestion({38, 39, 40}, 4); break;
    case 19:
        pushMessage(8, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_switch.mp3", branchSequence);
        pushWait(1, branchSequence);
        pushJump(hero, 40, branchSequence);
        pushGuardianMoved(branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        pushWait(1, branchSequence);
        pushMessage(9, branchSequence);
        // Makes the tablet readable and adds its hint. Branch 20 pushes no flag, so after that
        // answer the guardian stays put and the quiz can be taken again.
        pushFlag(flagGuardianMoved, branchSequence);
        break;
    case 20: pushMessage(10, branchSequence); break;
    case 21:
        // Called directly, so the achievement is submitted while the page is still only queued.
        OSHandler::gameCenterAchievementSubmit("secret15_quillon", 100);
        pushUrl(storePage(VORTALIS_QUILLON_PLAY_URL, VORTALIS_QUILLON_APPSTORE_URL), branchSequence);
        break;
    case 22: pushUrl(storePage(VORTALIS_ESCAPE_PLAY_URL, VORTALIS_ESCAPE_APPSTORE_URL), branchSequence); break;
    case 23:
        OSHandler::gameCenterAchievementSubmit("secret15_marrowby", 100);
        pushUrl(storePage(VORTALIS_MARROWBY_PLAY_URL, VORTALIS_MARROWBY_APPSTORE_URL), branchSequence);
        break;
    case 26:
        pushMessage(7, branchSequence);
        pushConfirm(1, mainSequence);
        break;
    case 27: pushMessage(6, branchSequence); break;
    case 28:
        // The door swings open and the way up shows behind it.
        pushWait(0.5f, branchSequence);
        pushMessage(23, branchSequence);
        pushSE("se_open.mp3", branchSequence);
        pushRemoveObject(objectIdClosedDoor, branchSequence);
        pushAddObject(objectIdOpeningDoor, branchSequence);
        pushWait(1, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        // The opening door has to go as the way up comes; left in, it would stand in the room
        // until the next load, which does not add it.
        pushRemoveObject(objectIdOpeningDoor, branchSequence);
        pushAddObject(objectIdWayUp, branchSequence);
        pushJump(hero, 60, branchSequence);
        pushWait(0.5f, branchSequence);
        pushMessage(24, branchSequence);
        pushTurn(hero, 1, branchSequence);
        pushBGMStop(branchSequence);
        pushSE("se_clear.mp3", branchSequence);
        pushSpecificEffect(1, hero, branchSequence);
        pushWait(5, branchSequence);
        // Brings back the floor's music, stopped above to leave room for the clear sound.
        pushBGMPlay(FloorMusic::forFloor(floorNumber), branchSequence);
        pushFlag(flagWayUpOpen, branchSequence);
        break;
    case 29: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage15::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagWayUpOpen)) {
        FloorBlocks::pushHintRun(54, 57, mainSequence);
    } else {
        FloorBlocks::pushHintOpening(45, 46, mainSequence);
        // The tablet's hint (49) only once the guardian has moved and the tablet can be read.
        const int choices = ModelPlayer::isFlaged(player, flagGuardianMoved) ? 5 : 4;
        // A draw of 9 shows the effect of choices: 9 % 5 = 4 falls to the default, message 49,
        // while 9 % 4 = 1 gives message 47. Remainder 4 needs five choices, so a new hint means
        // raising both counts as well as adding a case.
        switch (engine::Random::next() % choices) {
        case 0:
            pushMessage(51, mainSequence);
            pushMessage(52, mainSequence);
            pushMessage(53, mainSequence);
            break;
        case 1: pushMessage(47, mainSequence); break;
        case 2: pushMessage(48, mainSequence); break;
        case 3: pushMessage(50, mainSequence); break;
        default: pushMessage(49, mainSequence); break;
        }
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
