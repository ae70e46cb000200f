#pragma once
// The base of every floor script and the command queue they share.
//
// A script answers a tap by appending commands to one of two process-wide sequences
// and starting the queue; the queue runs one command at a time through the stage's
// GameEventDelegate. A choice made inside an overlay runs as a branch sequence nested
// in the main one, which keeps its place on the overlay's command meanwhile.

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "events/GameEventModuleDelegate.h"
#include "events/GameEventSequence.h"

#include <cstdint>
#include <vector>

namespace Kelo {

class GameEventDelegate;

class GameEventStageAbstract : public engine::Ref, public GameEventModuleDelegate {
public:
    // The queue, shared by whichever floor script is current.
    static std::vector<GameEventSequence> eventSequence;       // the main sequence
    static std::vector<GameEventSequence> branchEventSequence; // the branch sequence, non-empty while a branch runs
    static uint32_t currentSequence;                           // index of the running main command, 0 when idle
    static uint32_t currentBranchSequence;                     // index of the running branch command, 0 when idle
    static bool isIdle();                                      // true when neither sequence holds a command

    int floorNumber = 0;                   // the floor this script belongs to
    GameEventDelegate* delegate = nullptr; // the current stage; not owned

    void launch(int eventId) override = 0;             // the hero has reached a tapped object
    void launchBranchEvent(int branchId) override = 0; // an overlay reports a choice
    virtual void launchOpeningEvent();                 // the floor's enter transition has finished; waits for a load still running
    virtual void launchItemDetail(int itemId) = 0;     // an item of the item strip was tapped
    virtual void launchHint() = 0;                     // the hint button
    virtual void load() = 0;                           // rebuild the floor from the progress flags
    virtual void launchSave();                         // the home button: save message, then the save question
    void launchTitleTransition() override;             // queue the move to the title and run it
    virtual void executeSequence();                    // run the current command
    void launchNextEventOrFinish() override;           // advance to the next command or end the event
    int getSelectedItemId() override;                  // the stage's selected item
    std::vector<int> getItemIds() override;            // the stage's items
    int getNextEventType() override;                   // kind of the next command, 0 at the end of a sequence
    virtual bool init() = 0;                           // sets floorNumber; true on success

    // Push operations: each appends one command to the branch sequence when `branch`
    // is true, else to the main sequence. Nothing runs until executeSequence().
    static constexpr bool mainSequence = false;  // the `branch` argument that means the main sequence
    static constexpr bool branchSequence = true; // ...and the one that means the branch sequence
    static void pushUrl(const char* url, bool branch);
    static void pushAdFullScreen(bool branch);
    static void pushAdIntersticial(bool branch);
    static void pushStage(unsigned int floor, bool branch);
    static void pushHintEnabled(bool enabled, bool branch);
    static void pushMessage(int messageId, bool branch);
    static void pushSimpleImage(int imageId, bool branch);
    static void pushSimpleAnimationImage(int animationId, bool branch);
    static void pushAccessibleImage(int imageId, bool branch);
    static void pushGimicButtonOrder(int gimicId, bool branch);
    static void pushGimicCodeBreak(int gimicId, bool branch);
    static void pushGimicInteractiveButtons(int gimicId, bool branch);
    static void pushGimicPazzleTile(int gimicId, const std::vector<int>& pieceIds, bool branch);
    static void pushConfirm(int confirmId, bool branch);
    static void pushShop(int shopId, bool branch);
    static void pushAddObject(int objectId, bool branch);
    static void pushRemoveObject(int objectId, bool branch);
    static void pushAnimateObject(int objectId, const std::vector<int>& frames, float delay, int loops, bool branch);
    static void pushChangeObjectFrame(int objectId, int frame, bool branch);
    static void pushChangeObjectZOrder(int objectId, int z, bool branch);
    static void pushChangeObjectPassibility(int objectId, bool passable, bool branch);
    static void pushChangeObjectAddress(int objectId, engine::Vec2 address, bool branch);
    static void pushAddItem(int itemId, bool branch);
    static void pushRemoveItem(int itemId, bool branch);
    static void pushWait(float seconds, bool branch);
    static void pushSE(const char* file, bool branch);
    static void pushJump(int objectId, float height, bool branch);
    static void pushShake(int objectId, int times, bool branch);
    static void pushMoveTo(int objectId, engine::Vec2 address, bool branch);
    static void pushMoveBy(int objectId, engine::Vec2 delta, bool branch);
    static void pushWalk(int objectId, bool branch);
    static void pushTurn(int objectId, int direction, bool branch);
    static void pushAddGoldBy(int amount, bool branch);
    static void pushAddGoldTo(int amount, bool branch);
    static void pushFlag(int flag, bool branch);
    static void pushDeflag(int flag, bool branch);
    static void pushBGMStop(bool branch);
    static void pushBGMPlay(const char* file, bool branch);
    static void pushSpecificEffect(int kind, int objectId, bool branch);
    static void pushRetry(bool branch);
    static void pushNextStage(bool branch);
    static void pushBoss(bool branch);
    static void pushWhackAMole(bool branch);
    static void pushGameOver(bool branch);
    static void pushCredit(bool branch);
    static void pushShowBBA(bool branch);
    static void pushHideBBA(bool branch);

protected:
    GameEventStageAbstract() = default;
    ~GameEventStageAbstract() override = default;

    // The end of launch and launchItemDetail: play what was appended, or, when
    // nothing was, give control straight back to the player.
    void executeOrReturnControl();
    // The end of launchBranchEvent: play the branch when the choice appended any;
    // otherwise the asking overlay stays as it is.
    void executeBranchIfAny();
    // The object id of the hero, read from the stage when the handler runs.
    int heroObjectId();

private:
    static void append(GameEventSequence command, bool branch);
    void finishEvent(); // empties the main sequence and gives control back to the player
};

} // namespace Kelo
