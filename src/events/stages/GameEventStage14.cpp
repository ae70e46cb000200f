#include "events/stages/GameEventStage14.h"

#include "data/GameIds.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/stages/FloorBlocks.h"
#include "platform/OSHandler.h"

#include <utility>
#include <vector>

namespace Kelo {

namespace {

// Flags 1 to 5 remember pieces 1 to 5 taken; piece n is item 68 + n.
constexpr int pieceCount = 5;
constexpr int flagPodLeftSmashed = 6;
constexpr int flagPodRightSmashed = 7;
constexpr int flagStairsOpen = 8;

constexpr int eventBookshelf = 1;
constexpr int eventClock = 2;
constexpr int eventPainting = 3;
constexpr int eventVase = 4;
constexpr int eventBoard = 5;
constexpr int eventDrawer = 6;
constexpr int eventPodLeft = 7;
constexpr int eventPodRight = 8;
constexpr int eventAnvil = 9;
constexpr int eventStairs = 10;

constexpr int imagePainting = 135;
constexpr int gimicBoard = 28;
constexpr int firstPieceFrontImage = 125; // pieces 1 to 5 show pictures 125 to 129 face up
constexpr int firstPieceBackImage = 130;  // and 130 to 134 turned over

// Each line ties an event to an object and a flag: event 7 breaks object 3 and is remembered by
// flag 6, event 8 breaks object 9 and is remembered by flag 7.
const std::vector<FloorBlocks::Pod> pods = {
    {eventPodLeft, 3, flagPodLeftSmashed},
    {eventPodRight, 9, flagPodRightSmashed},
};

int pieceItem(int piece)
{
    return itemShardKe + piece - 1;
}

// Piece `piece` is found: "already taken" when its flag says so, else the piece with its
// picture and message `messageId`.
void pushTakePiece(const PlayerStruct& player, int piece, int imageId, int messageId)
{
    // The piece number is used directly as the flag number, which works only while flags 1 to 5
    // belong to the pieces.
    if (ModelPlayer::isFlaged(player, piece)) {
        GameEventStageAbstract::pushMessage(4, GameEventStageAbstract::mainSequence);
        return;
    }
    GameEventStageAbstract::pushAddItem(pieceItem(piece), GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushSimpleImage(imageId, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushMessage(messageId, GameEventStageAbstract::mainSequence);
    GameEventStageAbstract::pushFlag(piece, GameEventStageAbstract::mainSequence);
}

// The list is in rising order however the pieces were found, and empty at the start of the floor.
// Finding piece 4 and then piece 2 gives {2, 4}.
std::vector<int> takenPieces(const PlayerStruct& player)
{
    std::vector<int> taken;
    for (int piece = 1; piece <= pieceCount; ++piece) {
        if (ModelPlayer::isFlaged(player, piece)) {
            taken.push_back(piece);
        }
    }
    return taken;
}

// What the hint may say: the pieces still to find, then the board's clue; once every piece is
// found, the line that says so and gives the board's clue with it.
std::vector<int> hintCandidates(const PlayerStruct& player)
{
    const FloorBlocks::Flags has{player};
    std::vector<int> candidates;
    // Piece and message are paired by hand because the messages do not follow the piece numbers:
    // piece 5 has 38, between those of pieces 1 and 2.
    const std::pair<int, int> missingPieceHints[] = {{1, 37}, {2, 39}, {3, 40}, {4, 41}, {5, 38}};
    for (const auto& [piece, message] : missingPieceHints) {
        if (!has(piece)) {
            candidates.push_back(message);
        }
    }
    // The test comes before the push, so an empty list here means that no piece is missing. With
    // only piece 3 missing the result is {40, 36}; with all five found it is {42}. The list
    // therefore always holds at least one message for launchHint to choose from.
    candidates.push_back(candidates.empty() ? 42 : 36);
    return candidates;
}

} // namespace

GameEventStage14* GameEventStage14::create()
{
    return engine::createAutoreleased<GameEventStage14>();
}

bool GameEventStage14::init()
{
    floorNumber = 14;
    return true;
}

void GameEventStage14::load()
{
    const PlayerStruct player = ModelPlayer::find();
    FloorBlocks::pushFloorStart(200, mainSequence);
    pushAddItem(itemHammer, mainSequence);
    for (int piece : takenPieces(player)) {
        pushAddItem(pieceItem(piece), mainSequence);
    }
    FloorBlocks::pushBrokenPods(player, pods, mainSequence);
    FloorBlocks::pushStairsIfOut(player, flagStairsOpen, mainSequence);
    executeSequence();
}

void GameEventStage14::launch(int eventId)
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();

    if (eventId == eventBookshelf) {
        pushMessage(17, mainSequence);
        // The place is described on each visit, and pushTakePiece alone decides what follows. The
        // first visit gives message 17, item 69, picture 125 and message 18; later ones give 17
        // and 4. The vase, the drawer and the anvil work the same way.
        pushTakePiece(player, 1, 125, 18);
    } else if (eventId == eventClock) {
        pushMessage(10, mainSequence);
        // The clock holds no piece and ends in the same message that pushTakePiece uses for a
        // place already emptied.
        pushMessage(4, mainSequence);
    } else if (eventId == eventPainting) {
        pushMessage(6, mainSequence);
        pushAccessibleImage(imagePainting, mainSequence);
    } else if (eventId == eventVase) {
        pushMessage(1, mainSequence);
        pushTakePiece(player, 4, 128, 2);
    } else if (eventId == eventBoard && ModelPlayer::isFlaged(player, flagStairsOpen)) {
        // With the stairs out the puzzle is not opened again, so this case must stand before the
        // plain one for the board.
        pushMessage(1, mainSequence);
        pushMessage(33, mainSequence);
    } else if (eventId == eventBoard) {
        // The pieces leave the strip while they lie on the board, and come back after it.
        const std::vector<int> taken = takenPieces(player);
        pushMessage(1, mainSequence);
        pushMessage(47, mainSequence);
        for (int piece : taken) {
            pushRemoveItem(pieceItem(piece), mainSequence);
        }
        // Only the found pieces go to the puzzle. With {2, 4} taken, items 70 and 72 are removed,
        // the board opens with those two, and their return is already queued behind it. A solved
        // board therefore has to undo that return, which branch 34 does.
        pushGimicPazzleTile(gimicBoard, taken, mainSequence);
        for (int piece : taken) {
            pushAddItem(pieceItem(piece), mainSequence);
        }
    } else if (eventId == eventDrawer) {
        pushMessage(15, mainSequence);
        pushTakePiece(player, 3, 127, 16);
    } else if (const FloorBlocks::Pod* pod = FloorBlocks::findPod(pods, eventId)) {
        if (ModelPlayer::isFlaged(player, pod->flag)) {
            // A smashed pot has nothing more to say.
        } else if (getSelectedItemId() == itemHammer) {
            FloorBlocks::pushSmash(heroObjectId(), 12, 13, pod->objectId, pod->flag, mainSequence);
        } else {
            pushMessage(11, mainSequence);
            pushMessage(4, mainSequence);
        }
    } else if (eventId == eventAnvil && getSelectedItemId() == itemHammer) {
        // The anvil does not break; the hammer only rings on it.
        pushMessage(12, mainSequence);
        // This path gives no piece: to get piece 2, the anvil must be touched without the hammer
        // selected.
        pushWait(0.5f, mainSequence);
        pushJump(heroObjectId(), 40, mainSequence);
        pushWait(0.2f, mainSequence);
        pushSE("se_damage.mp3", mainSequence);
        pushWait(0.5f, mainSequence);
        for (int message = 28; message <= 32; ++message) {
            pushMessage(message, mainSequence);
        }
    } else if (eventId == eventAnvil) {
        pushMessage(11, mainSequence);
        pushTakePiece(player, 2, 126, 14);
    } else if (eventId == eventStairs) {
        pushMessage(46, mainSequence);
        pushNextStage(mainSequence);
    }
    executeOrReturnControl();
}

void GameEventStage14::launchItemDetail(int itemId)
{
    delegate->enterWaitState();
    // Piece n opens picture 124 + n, its front. The back is reached only by turning the piece over
    // in launchBranchEvent.
    FloorBlocks::pushItemPicture(itemId,
                                 {{itemHammer, itemHammer},
                                  {pieceItem(1), firstPieceFrontImage},
                                  {pieceItem(2), firstPieceFrontImage + 1},
                                  {pieceItem(3), firstPieceFrontImage + 2},
                                  {pieceItem(4), firstPieceFrontImage + 3},
                                  {pieceItem(5), firstPieceFrontImage + 4}},
                                 mainSequence);
    executeOrReturnControl();
}

void GameEventStage14::launchBranchEvent(int branchId)
{
    const PlayerStruct player = ModelPlayer::find();

    // Turning a piece over (13 to 21 from the front, 23 to 31 from the back, two ids a piece)
    // closes its picture; the other side opens once the branch is done.
    const bool turnsToBack = branchId >= 13 && branchId <= 21 && branchId % 2 == 1;
    const bool turnsToFront = branchId >= 23 && branchId <= 31 && branchId % 2 == 1;
    if (turnsToBack || turnsToFront) {
        const int piece = (branchId - (turnsToBack ? 13 : 23)) / 2 + 1;
        pushWait(0.01f, branchSequence);
        pushAccessibleImage((turnsToBack ? firstPieceBackImage : firstPieceFrontImage) + piece - 1, mainSequence);
        executeBranchIfAny();
        return;
    }
    // The marks on the pieces, the same words whichever side is up.
    const std::pair<int, int> pieceMarks[] = {{12, 19}, {22, 19}, {14, 20}, {24, 20}, {16, 21}, {26, 21}, {18, 22}, {28, 22}, {20, 23}, {30, 23}};
    for (const auto& [branch, message] : pieceMarks) {
        if (branch == branchId) {
            pushMessage(message, branchSequence);
        }
    }
    switch (branchId) {
    case 11:
        pushMessage(24, branchSequence);
        pushMessage(25, branchSequence);
        break;
    case 32: pushMessage(9, branchSequence); break;
    case 33:
        if (ModelPlayer::isFlaged(player, 5)) {
            pushMessage(9, branchSequence);
        } else {
            pushMessage(7, branchSequence);
            pushAddItem(pieceItem(5), branchSequence);
            pushSimpleImage(firstPieceFrontImage + 4, branchSequence);
            pushMessage(8, branchSequence);
            pushFlag(5, branchSequence);
        }
        break;
    case 34:
        // The pieces stay in the board: they leave the strip after the board has closed.
        for (int piece = 1; piece <= pieceCount; ++piece) {
            pushRemoveItem(pieceItem(piece), mainSequence);
        }
        pushMessage(26, branchSequence);
        pushWait(0.5f, branchSequence);
        pushSE("se_heavy.mp3", branchSequence);
        FloorBlocks::pushStairs(heroObjectId(), floorNumber, 27, branchSequence);
        pushFlag(flagStairsOpen, branchSequence);
        break;
    case 35: pushMessage(100, branchSequence); break;
    default: break;
    }
    executeBranchIfAny();
}

void GameEventStage14::launchHint()
{
    delegate->enterWaitState();
    const PlayerStruct player = ModelPlayer::find();
    if (ModelPlayer::isFlaged(player, flagStairsOpen)) {
        pushShowBBA(mainSequence);
        pushMessage(43, mainSequence);
        pushMessage(44, mainSequence);
        pushMessage(45, mainSequence);
        // Earned by asking for a hint once the stairs are out. It is submitted before the three
        // lines are played, and again at each such request.
        OSHandler::gameCenterAchievementSubmit("secret14", 100);
    } else {
        FloorBlocks::pushHintOpening(34, 35, mainSequence);
        // The choice narrows as pieces are found, because hintCandidates leaves out those already
        // taken.
        FloorBlocks::pushOneOf(hintCandidates(player), mainSequence);
    }
    pushHideBBA(mainSequence);
    executeSequence();
}

} // namespace Kelo
