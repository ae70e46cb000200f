#include "events/GameEventStageAbstract.h"

#include "data/GameObjectStruct.h"
#include "data/ModelPlayer.h"
#include "events/GameEventDelegate.h"
#include "events/ScriptCall.h"

#include <array>
#include <utility>

namespace Kelo {

// Commands stay in their sequence after they have run; only the index moves, and the sequence is
// cleared as a whole at its end. An index names the running command, not the next one.
std::vector<GameEventSequence> GameEventStageAbstract::eventSequence;
std::vector<GameEventSequence> GameEventStageAbstract::branchEventSequence;
uint32_t GameEventStageAbstract::currentSequence = 0;
uint32_t GameEventStageAbstract::currentBranchSequence = 0;

namespace {

using Command = GameEventSequence;
using Delegate = GameEventDelegate;

// What one kind of command does, and whether the queue moves on by itself afterwards
// (the others wait until a module, the wait module or the stage moves it on).
struct CommandKind {
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // with their two parameters.
    void (*perform)(Delegate& stage, const Command& command);
    // True makes executeSequence move on right after perform. A kind marked false needs someone to
    // call launchNextEventOrFinish later, or the queue stands still.
    bool advancesAtOnce;
};

constexpr bool atOnce = true;
constexpr bool waits = false;

// Indexed by kind number; entry 0 stands for every kind that does nothing.
const std::array<CommandKind, 51> commandKinds = {{
    {[](Delegate&, const Command&) {}, waits},
    {[](Delegate& s, const Command& c) { s.navigateToUrl(c.text); }, atOnce},
    {[](Delegate& s, const Command&) { s.showAdFullScreen(); }, waits},
    {[](Delegate& s, const Command&) { s.showAdIntersticial(); }, atOnce},
    {[](Delegate& s, const Command&) { s.txToTitle(); }, waits},
    {[](Delegate& s, const Command& c) { s.txToStage(static_cast<unsigned int>(c.id)); }, atOnce},
    {[](Delegate& s, const Command&) { s.showSaveMessage(); }, waits},
    {[](Delegate& s, const Command&) { s.showSaveConfirm(); }, waits},
    // The short wait lets the header finish switching the button before the next command.
    {[](Delegate& s, const Command& c) { s.setHintEnabled(c.boolValue); s.wait(0.01f); }, waits},
    {[](Delegate& s, const Command& c) { s.showMessage(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.showSimpleImage(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.showSimpleAnimationImage(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.showAccessibleImage(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.showGimicButtonOrder(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.showGimicCodeBreak(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.showGimicInteractiveButton(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.showGimicPazzleTile(c.id, c.intValues); }, waits},
    {[](Delegate& s, const Command& c) { s.showConfirm(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.showShop(c.id); }, waits},
    {[](Delegate& s, const Command& c) { s.putObjectWithObjectId(c.id); }, atOnce},
    {[](Delegate& s, const Command& c) { s.removeObjectWithObjectId(c.id); }, atOnce},
    {[](Delegate& s, const Command& c) { s.animateObjectWithObjectId(c.id, c.intValues, c.floatValue, c.intValue); }, atOnce},
    {[](Delegate& s, const Command& c) { s.changeObjectFrameWithObjectId(c.id, c.intValue); }, atOnce},
    {[](Delegate& s, const Command& c) { s.changeObjectZOrderWithObjectId(c.id, c.intValue); }, atOnce},
    {[](Delegate& s, const Command& c) { s.changeObjectPassibilityWithObjectId(c.id, c.boolValue); }, atOnce},
    {[](Delegate& s, const Command& c) { s.changeObjectAddressWithObjectId(c.id, c.point); }, waits},
    {[](Delegate& s, const Command& c) { s.addItem(c.id); }, atOnce},
    {[](Delegate& s, const Command& c) { s.removeItem(c.id); }, atOnce},
    {[](Delegate& s, const Command& c) { s.wait(c.floatValue); }, waits},
    {[](Delegate& s, const Command& c) { s.playSoundEffect(c.text); }, atOnce},
    {[](Delegate& s, const Command& c) { s.jump(c.id, c.floatValue); }, atOnce},
    {[](Delegate& s, const Command& c) { s.shake(c.id, c.intValue); }, waits},
    {[](Delegate& s, const Command& c) { s.moveTo(c.id, c.point); }, waits},
    {[](Delegate& s, const Command& c) { s.moveBy(c.id, c.point); }, waits},
    {[](Delegate& s, const Command& c) { s.walk(c.id); }, atOnce},
    {[](Delegate& s, const Command& c) { s.turn(c.id, c.intValue); }, atOnce},
    {[](Delegate& s, const Command& c) { s.addGoldBy(c.intValue); }, atOnce},
    {[](Delegate& s, const Command& c) { s.addGoldTo(c.intValue); }, atOnce},
    {[](Delegate&, const Command& c) { ModelPlayer::flag(ModelPlayer::find(), c.intValue); }, atOnce},
    {[](Delegate&, const Command& c) { ModelPlayer::deflag(ModelPlayer::find(), c.intValue); }, atOnce},
    {[](Delegate& s, const Command&) { s.stopBGM(); }, atOnce},
    {[](Delegate& s, const Command& c) { s.playBGM(c.text); }, atOnce},
    {[](Delegate& s, const Command& c) { s.runSpecificEffect(c.id, c.intValue); }, atOnce},
    {[](Delegate& s, const Command&) { s.retryCurrentStage(); }, atOnce},
    {[](Delegate& s, const Command&) { s.enterNextStage(); }, waits},
    {[](Delegate& s, const Command&) { s.enterBossStage(); }, waits},
    {[](Delegate& s, const Command&) { s.enterWhackAMole(); }, waits},
    {[](Delegate& s, const Command&) { s.enterGameOver(); }, waits},
    {[](Delegate& s, const Command&) { s.enterCredit(); }, waits},
    {[](Delegate& s, const Command&) { s.showBBA(); }, waits},
    {[](Delegate& s, const Command&) { s.hideBBA(); }, waits},
}};

// The table has 51 entries, so types 1 to 50 find their own and others, such as 51 or -3, fall
// back to entry 0. That entry waits, so an unknown command is not passed over by itself.
const CommandKind& commandKindOf(int type)
{
    const bool known = type > 0 && type < static_cast<int>(commandKinds.size());
    return commandKinds[known ? type : 0];
}

Command commandOf(int type)
{
    Command command;
    command.type = type;
    return command;
}

} // namespace

// ---- running the queue ------------------------------------------------------------

bool GameEventStageAbstract::isIdle()
{
    // A sequence on its last command is still not empty, so the queue counts as busy until that
    // command is done and the sequence is cleared.
    return eventSequence.empty() && branchEventSequence.empty();
}

// Performs the current command without moving an index itself, so calling it twice in a row on a
// waiting command performs that command twice.
void GameEventStageAbstract::executeSequence()
{
    // An empty branch with index 0 gives 0 < 0, which is false, and the main sequence is used.
    const bool inBranch = currentBranchSequence < branchEventSequence.size();
    if (!inBranch && currentSequence >= eventSequence.size()) {
        // Nothing to run: treat it as the end of the event so the player is never stuck.
        finishEvent();
        return;
    }
    // The command runs from its own copy: the stage may clear the sequences meanwhile.
    const Command command = inBranch ? branchEventSequence[currentBranchSequence] : eventSequence[currentSequence];
    // This refers to the constant table, not to a sequence, so it stays valid whatever perform
    // does to the queues.
    const CommandKind& kind = commandKindOf(command.type);
    kind.perform(*delegate, command);
    // Comes after perform, so it also sees an overlay the command has just opened. The delegate is
    // used again here, so a command that leaves the floor must not destroy the stage before
    // perform returns.
    delegate->assignResponder();
    // This is a recursion: for a flag, a sound and a message in a row, the first two run and the
    // message opens within a single outer call, which returns with the queue held on the message.
    if (kind.advancesAtOnce) {
        launchNextEventOrFinish();
    }
}

// Called when the running command is done. It tries, in this order, the next branch command, the
// end of the branch, the next main command and the end of the event. In a branch of three at index
// 1, 1 + 1 < 3 leads to index 2; the following call finds 2 + 1 < 3 false and closes the branch.
void GameEventStageAbstract::launchNextEventOrFinish()
{
    // Adding 1 to the index, rather than taking 1 from size(), keeps an empty sequence from
    // wrapping round: 0 + 1 < 0 is simply false.
    if (currentBranchSequence + 1 < branchEventSequence.size()) {
        ++currentBranchSequence;
        executeSequence();
        return;
    }
    // The branch was on its last command. Clearing it lets executeSequence see the main sequence
    // again and keeps the next branch from being appended behind the old commands.
    if (!branchEventSequence.empty()) {
        branchEventSequence.clear();
        // Has to go with the clear: a leftover index of 2 would make the next branch start at its
        // third command.
        currentBranchSequence = 0;
        delegate->sortResponder();
        // An overlay that started the branch and is still open moves the main sequence on when it closes.
        if (delegate->hasActiveResponder()) {
            // currentSequence still names the main command that was running when the branch began,
            // so the later call continues with the one after it.
            return;
        }
    }
    if (currentSequence + 1 < eventSequence.size()) {
        ++currentSequence;
        executeSequence();
        return;
    }
    finishEvent();
}

// Resets the main sequence only, as both callers arrive with no branch command left to run. The
// queue is emptied before enterActiveState, so the stage gets control back with nothing pending.
void GameEventStageAbstract::finishEvent()
{
    eventSequence.clear();
    currentSequence = 0;
    delegate->enterActiveState();
}

// Looks one command ahead without moving an index, following the same order as
// launchNextEventOrFinish.
int GameEventStageAbstract::getNextEventType()
{
    if (currentBranchSequence + 1 < branchEventSequence.size()) {
        return branchEventSequence[currentBranchSequence + 1].type;
    }
    // On the last branch command the answer is 0 even when main commands remain, since the end of
    // a branch may stop there until an overlay closes.
    if (!branchEventSequence.empty()) {
        return 0;
    }
    if (currentSequence + 1 < eventSequence.size()) {
        return eventSequence[currentSequence + 1].type;
    }
    return 0;
}

// ---- defaults of every floor -------------------------------------------------------

// A load whose queue still waits on a command finishes the event itself; moving the queue on
// here would skip that command.
void GameEventStageAbstract::launchOpeningEvent()
{
    // With both sequences empty the call falls through to finishEvent, which hands the field to
    // the player.
    if (isIdle())
        launchNextEventOrFinish();
}

// Expects an empty main sequence: append adds at the end, while executeSequence performs the
// command at currentSequence, so an event still queued would have its own command performed
// instead of the save message.
void GameEventStageAbstract::launchSave()
{
    delegate->enterWaitState();
    append(commandOf(GameEventSequence::kindSaveMessage), false);
    append(commandOf(GameEventSequence::kindSaveConfirm), false);
    executeSequence();
}

void GameEventStageAbstract::launchTitleTransition()
{
    append(commandOf(GameEventSequence::kindTitle), false);
    executeSequence();
}

int GameEventStageAbstract::getSelectedItemId()
{
    return delegate->getSelectedItemId();
}

std::vector<int> GameEventStageAbstract::getItemIds()
{
    return delegate->getItemIds();
}

void GameEventStageAbstract::executeOrReturnControl()
{
    if (eventSequence.empty()) {
        ScriptCall::traceNothingAppended(floorNumber);
        delegate->enterActiveState();
    } else {
        executeSequence();
    }
}

void GameEventStageAbstract::executeBranchIfAny()
{
    if (!branchEventSequence.empty()) {
        executeSequence();
    } else {
        ScriptCall::traceNothingAppended(floorNumber);
    }
}

// Each call has the stage copy the hero's whole record, so keep the id when it is needed
// repeatedly.
int GameEventStageAbstract::heroObjectId()
{
    return delegate->getHeroStruct().objectId;
}

// ---- push operations ---------------------------------------------------------------

void GameEventStageAbstract::append(GameEventSequence command, bool branch)
{
    (branch ? branchEventSequence : eventSequence).push_back(std::move(command));
}

namespace {

// These helpers build on one another, each filling in one more field of a default command;
// whatever a kind does not read stays 0, false, null or empty.
Command withId(int type, int id)
{
    Command command = commandOf(type);
    command.id = id;
    return command;
}

Command withIdAndInt(int type, int id, int value)
{
    Command command = withId(type, id);
    command.intValue = value;
    return command;
}

// The id stays 0, because the gold and flag kinds read only intValue.
Command withIntValue(int type, int value)
{
    return withIdAndInt(type, 0, value);
}

// Keeps the pointer until the command runs, possibly much later, so the c_str() of a local string
// would dangle by then.
Command withText(int type, const char* text)
{
    Command command = commandOf(type);
    command.text = text;
    return command;
}

// The kind decides how the point is read: (3, 2) is column 3, row 2 for kindMoveTo, but three
// columns and two rows further on for kindMoveBy.
Command withPoint(int type, int id, engine::Vec2 point)
{
    Command command = withId(type, id);
    command.point = point;
    return command;
}

Command withBool(int type, int id, bool value)
{
    Command command = withId(type, id);
    command.boolValue = value;
    return command;
}

Command withFloat(int type, int id, float value)
{
    Command command = withId(type, id);
    command.floatValue = value;
    return command;
}

} // namespace

using S = GameEventSequence;

// Each push operation has to fill the very fields that its kind's entry in commandKinds reads; the
// compiler does not notice a mismatch between the two.
void GameEventStageAbstract::pushUrl(const char* url, bool branch) { append(withText(S::kindUrl, url), branch); }
void GameEventStageAbstract::pushAdFullScreen(bool branch) { append(commandOf(S::kindAdFullScreen), branch); }
void GameEventStageAbstract::pushAdIntersticial(bool branch) { append(commandOf(S::kindAdIntersticial), branch); }
void GameEventStageAbstract::pushStage(unsigned int floor, bool branch) { append(withId(S::kindStage, static_cast<int>(floor)), branch); }
void GameEventStageAbstract::pushHintEnabled(bool enabled, bool branch) { append(withBool(S::kindHintEnabled, 0, enabled), branch); }
void GameEventStageAbstract::pushMessage(int messageId, bool branch) { append(withId(S::kindMessage, messageId), branch); }
void GameEventStageAbstract::pushSimpleImage(int imageId, bool branch) { append(withId(S::kindSimpleImage, imageId), branch); }
void GameEventStageAbstract::pushSimpleAnimationImage(int animationId, bool branch) { append(withId(S::kindSimpleAnimationImage, animationId), branch); }
void GameEventStageAbstract::pushAccessibleImage(int imageId, bool branch) { append(withId(S::kindAccessibleImage, imageId), branch); }
void GameEventStageAbstract::pushGimicButtonOrder(int gimicId, bool branch) { append(withId(S::kindGimicButtonOrder, gimicId), branch); }
void GameEventStageAbstract::pushGimicCodeBreak(int gimicId, bool branch) { append(withId(S::kindGimicCodeBreak, gimicId), branch); }
void GameEventStageAbstract::pushGimicInteractiveButtons(int gimicId, bool branch) { append(withId(S::kindGimicInteractiveButtons, gimicId), branch); }

// The piece ids are copied into the command, so the caller's list may change or go away before the
// board opens.
void GameEventStageAbstract::pushGimicPazzleTile(int gimicId, const std::vector<int>& pieceIds, bool branch)
{
    Command command = withId(S::kindGimicPazzleTile, gimicId);
    command.intValues = pieceIds;
    append(std::move(command), branch);
}

void GameEventStageAbstract::pushConfirm(int confirmId, bool branch) { append(withId(S::kindConfirm, confirmId), branch); }
void GameEventStageAbstract::pushShop(int shopId, bool branch) { append(withId(S::kindShop, shopId), branch); }
void GameEventStageAbstract::pushAddObject(int objectId, bool branch) { append(withId(S::kindAddObject, objectId), branch); }
void GameEventStageAbstract::pushRemoveObject(int objectId, bool branch) { append(withId(S::kindRemoveObject, objectId), branch); }

// Uses four arguments: object 7 with frames {1, 2}, delay 0.5 and 3 loops becomes id 7, intValues
// {1, 2}, floatValue 0.5 and intValue 3.
void GameEventStageAbstract::pushAnimateObject(int objectId, const std::vector<int>& frames, float delay, int loops, bool branch)
{
    Command command = withFloat(S::kindAnimateObject, objectId, delay);
    command.intValues = frames;
    command.intValue = loops;
    append(std::move(command), branch);
}

void GameEventStageAbstract::pushChangeObjectFrame(int objectId, int frame, bool branch) { append(withIdAndInt(S::kindChangeObjectFrame, objectId, frame), branch); }

void GameEventStageAbstract::pushChangeObjectZOrder(int objectId, int z, bool branch) { append(withIdAndInt(S::kindChangeObjectZOrder, objectId, z), branch); }

void GameEventStageAbstract::pushChangeObjectPassibility(int objectId, bool passable, bool branch) { append(withBool(S::kindChangeObjectPassibility, objectId, passable), branch); }
// Unlike the frame, z order and passability changes, this kind waits, so the queue goes on only
// when it is moved on from outside.
void GameEventStageAbstract::pushChangeObjectAddress(int objectId, engine::Vec2 address, bool branch) { append(withPoint(S::kindChangeObjectAddress, objectId, address), branch); }
void GameEventStageAbstract::pushAddItem(int itemId, bool branch) { append(withId(S::kindAddItem, itemId), branch); }
void GameEventStageAbstract::pushRemoveItem(int itemId, bool branch) { append(withId(S::kindRemoveItem, itemId), branch); }
void GameEventStageAbstract::pushWait(float seconds, bool branch) { append(withFloat(S::kindWait, 0, seconds), branch); }
void GameEventStageAbstract::pushSE(const char* file, bool branch) { append(withText(S::kindSE, file), branch); }
// A following command starts while the object is still in the air; push a wait between them when
// it has to land first.
void GameEventStageAbstract::pushJump(int objectId, float height, bool branch) { append(withFloat(S::kindJump, objectId, height), branch); }

// Holds the queue, as the two moves below do, while a walk or a turn lets it go on at once.
void GameEventStageAbstract::pushShake(int objectId, int times, bool branch) { append(withIdAndInt(S::kindShake, objectId, times), branch); }

void GameEventStageAbstract::pushMoveTo(int objectId, engine::Vec2 address, bool branch) { append(withPoint(S::kindMoveTo, objectId, address), branch); }
void GameEventStageAbstract::pushMoveBy(int objectId, engine::Vec2 delta, bool branch) { append(withPoint(S::kindMoveBy, objectId, delta), branch); }
void GameEventStageAbstract::pushWalk(int objectId, bool branch) { append(withId(S::kindWalk, objectId), branch); }

void GameEventStageAbstract::pushTurn(int objectId, int direction, bool branch) { append(withIdAndInt(S::kindTurn, objectId, direction), branch); }

void GameEventStageAbstract::pushAddGoldBy(int amount, bool branch) { append(withIntValue(S::kindAddGoldBy, amount), branch); }
void GameEventStageAbstract::pushAddGoldTo(int amount, bool branch) { append(withIntValue(S::kindAddGoldTo, amount), branch); }
// Flags bypass the stage: the player is fetched through ModelPlayer::find() when the command runs,
// not when it is pushed.
void GameEventStageAbstract::pushFlag(int flag, bool branch) { append(withIntValue(S::kindFlag, flag), branch); }
void GameEventStageAbstract::pushDeflag(int flag, bool branch) { append(withIntValue(S::kindDeflag, flag), branch); }
void GameEventStageAbstract::pushBGMStop(bool branch) { append(commandOf(S::kindBGMStop), branch); }
void GameEventStageAbstract::pushBGMPlay(const char* file, bool branch) { append(withText(S::kindBGMPlay, file), branch); }

// Here id carries the effect number and intValue the object, unlike the other object commands:
// effect 4 on object 12 is stored as id 4, intValue 12.
void GameEventStageAbstract::pushSpecificEffect(int kind, int objectId, bool branch) { append(withIdAndInt(S::kindSpecificEffect, kind, objectId), branch); }

// A retry advances at once, so commands pushed behind it still run unless the stage clears the
// sequences while it reloads.
void GameEventStageAbstract::pushRetry(bool branch) { append(commandOf(S::kindRetry), branch); }
// This kind and those below it wait, so anything pushed behind them runs only if the queue is
// moved on from outside.
void GameEventStageAbstract::pushNextStage(bool branch) { append(commandOf(S::kindNextStage), branch); }
void GameEventStageAbstract::pushBoss(bool branch) { append(commandOf(S::kindBoss), branch); }
void GameEventStageAbstract::pushWhackAMole(bool branch) { append(commandOf(S::kindWhackAMole), branch); }
void GameEventStageAbstract::pushGameOver(bool branch) { append(commandOf(S::kindGameOver), branch); }
void GameEventStageAbstract::pushCredit(bool branch) { append(commandOf(S::kindCredit), branch); }
void GameEventStageAbstract::pushShowBBA(bool branch) { append(commandOf(S::kindShowBBA), branch); }
void GameEventStageAbstract::pushHideBBA(bool branch) { append(commandOf(S::kindHideBBA), branch); }

} // namespace Kelo
