// The command queue: what each kind does, when it moves on, and how branches nest.

#include "QueueFixture.h"

using Strings = std::vector<std::string>;

namespace {

struct KindCase {
    const char* name;
    std::function<void()> push;
    const char* call; // the stage call the command makes
    bool advancesAtOnce;
};

} // namespace

class QueueTest : public QueueFixture {};

TEST_F(QueueTest, EveryKindCallsTheStageWithItsFieldsAndWaitsOrNot)
{
    using Q = Kelo::GameEventStageAbstract;
    // Static, so the lambdas below can use it without a capture.
    static const char* const url = "https://example.invalid/";
    // The last argument of a push picks the sequence: false is the main one, true the branch one.
    // Rows such as "jump 22 60" use two different numbers, so swapped fields would show in the
    // call text.
    const std::vector<KindCase> cases = {
        {"url", [] { Q::pushUrl(url, false); }, "navigateToUrl https://example.invalid/", true},
        {"ad full screen", [] { Q::pushAdFullScreen(false); }, "showAdFullScreen", false},
        {"ad interstitial", [] { Q::pushAdIntersticial(false); }, "showAdIntersticial", true},
        {"stage", [] { Q::pushStage(7, false); }, "txToStage 7", true},
        {"message", [] { Q::pushMessage(3, false); }, "showMessage 3", false},
        {"simple image", [] { Q::pushSimpleImage(4, false); }, "showSimpleImage 4", false},
        {"animation image", [] { Q::pushSimpleAnimationImage(5, false); }, "showSimpleAnimationImage 5", false},
        {"accessible image", [] { Q::pushAccessibleImage(6, false); }, "showAccessibleImage 6", false},
        {"button order", [] { Q::pushGimicButtonOrder(7, false); }, "showGimicButtonOrder 7", false},
        {"code break", [] { Q::pushGimicCodeBreak(8, false); }, "showGimicCodeBreak 8", false},
        {"panel switch", [] { Q::pushGimicInteractiveButtons(9, false); }, "showGimicInteractiveButton 9", false},
        {"pazzle tile", [] { Q::pushGimicPazzleTile(10, {3, 1, 2}, false); }, "showGimicPazzleTile 10 [3,1,2]", false},
        {"confirm", [] { Q::pushConfirm(11, false); }, "showConfirm 11", false},
        {"shop", [] { Q::pushShop(12, false); }, "showShop 12", false},
        {"add object", [] { Q::pushAddObject(13, false); }, "putObject 13", true},
        {"remove object", [] { Q::pushRemoveObject(14, false); }, "removeObject 14", true},
        {"animate object", [] { Q::pushAnimateObject(15, {1, 2}, 0.25f, 3, false); }, "animateObject 15 [1,2] 0.25 3", true},
        {"object frame", [] { Q::pushChangeObjectFrame(16, 2, false); }, "changeObjectFrame 16 2", true},
        {"object z", [] { Q::pushChangeObjectZOrder(17, 40, false); }, "changeObjectZOrder 17 40", true},
        {"object passable", [] { Q::pushChangeObjectPassibility(18, true, false); }, "changeObjectPassibility 18 true", true},
        {"object address", [] { Q::pushChangeObjectAddress(19, {7, 3}, false); }, "changeObjectAddress 19 7 3", false},
        {"add item", [] { Q::pushAddItem(20, false); }, "addItem 20", true},
        {"remove item", [] { Q::pushRemoveItem(21, false); }, "removeItem 21", true},
        {"wait", [] { Q::pushWait(0.5f, false); }, "wait 0.5", false},
        {"sound", [] { Q::pushSE("se_open.mp3", false); }, "playSoundEffect se_open.mp3", true},
        {"jump", [] { Q::pushJump(22, 60, false); }, "jump 22 60", true},
        {"shake", [] { Q::pushShake(23, 4, false); }, "shake 23 4", false},
        {"move to", [] { Q::pushMoveTo(24, {4, 4}, false); }, "moveTo 24 4 4", false},
        {"move by", [] { Q::pushMoveBy(25, {-1, 2}, false); }, "moveBy 25 -1 2", false},
        {"walk", [] { Q::pushWalk(26, false); }, "walk 26", true},
        {"turn", [] { Q::pushTurn(27, 2, false); }, "turn 27 2", true},
        {"gold by", [] { Q::pushAddGoldBy(30, false); }, "addGoldBy 30", true},
        {"gold to", [] { Q::pushAddGoldTo(40, false); }, "addGoldTo 40", true},
        {"music stop", [] { Q::pushBGMStop(false); }, "stopBGM", true},
        {"music play", [] { Q::pushBGMPlay("bgm_29.mp3", false); }, "playBGM bgm_29.mp3", true},
        {"effect: kind first, object second", [] { Q::pushSpecificEffect(2, 28, false); }, "runSpecificEffect 2 28", true},
        {"retry", [] { Q::pushRetry(false); }, "retryCurrentStage", true},
        {"next stage", [] { Q::pushNextStage(false); }, "enterNextStage", false},
        {"boss", [] { Q::pushBoss(false); }, "enterBossStage", false},
        {"whack-a-mole", [] { Q::pushWhackAMole(false); }, "enterWhackAMole", false},
        {"game over", [] { Q::pushGameOver(false); }, "enterGameOver", false},
        {"credit", [] { Q::pushCredit(false); }, "enterCredit", false},
        {"hint character in", [] { Q::pushShowBBA(false); }, "showBBA", false},
        {"hint character out", [] { Q::pushHideBBA(false); }, "hideBBA", false},
    };
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        // The sequences are static, so a row whose command waits would otherwise leave it behind
        // for the next row.
        Kelo::GameEventHandler::clearEventSequence();
        stage.calls.clear();
        kind.push();
        script->executeSequence();
        // assignResponder follows the command's own call for waiting and non-waiting kinds alike.
        // A kind that advances at once then finds nothing behind it, so the event ends and control
        // returns through enterActiveState.
        Strings expected = {kind.call, "assignResponder"};
        if (kind.advancesAtOnce) {
            expected.push_back("enterActiveState");
        }
        EXPECT_EQ(stage.calls, expected);
    }
}

TEST_F(QueueTest, FinishingWithNothingQueuedReturnsControlOnce)
{
    // Moving on with both sequences empty ends the event and leaves both positions at 0, not past
    // the end, so later pushes start from the beginning.
    script->launchNextEventOrFinish();
    EXPECT_EQ(stage.calls, Strings{"enterActiveState"});
    EXPECT_EQ(Queue::currentSequence, 0u);
    EXPECT_EQ(Queue::currentBranchSequence, 0u);
}

TEST_F(QueueTest, ExecutingWithNothingQueuedEndsTheEvent)
{
    // Starting an empty queue has the same effect as finishing one, so control is not lost when an
    // event turns out to have no commands.
    script->executeSequence();
    EXPECT_EQ(stage.calls, Strings{"enterActiveState"});
}

TEST_F(QueueTest, UnknownKindOnlyAssignsTheResponderAndParksTheQueue)
{
    Kelo::GameEventSequence unknown;
    // 99 matches no kind, so no call of its own reaches the stage, and the queue stops there: the
    // message behind it is not shown.
    unknown.type = 99;
    Queue::eventSequence.push_back(unknown);
    Queue::pushMessage(1, false);
    script->executeSequence();
    EXPECT_EQ(stage.calls, Strings{"assignResponder"});
}

TEST_F(QueueTest, CommandsThatFinishAtOnceRunOnUntilOneWaits)
{
    Queue::pushAddObject(2, false);
    Queue::pushSE("se_heavy.mp3", false);
    Queue::pushMessage(6, false);
    Queue::pushTurn(0, 1, false);
    script->executeSequence();
    // takeCommands gives what was called since it was last asked, here without the assignResponder
    // entries that stage.calls holds.
    EXPECT_EQ(takeCommands(), (Strings{"putObject 2", "playSoundEffect se_heavy.mp3", "showMessage 6"}));
    // Stands in for the message window closing. The turn advances at once and is the last command,
    // so this one call runs it, ends the event and empties the sequence.
    script->launchNextEventOrFinish();
    EXPECT_EQ(takeCommands(), (Strings{"turn 0 1", "enterActiveState"}));
    EXPECT_TRUE(Queue::eventSequence.empty());
    EXPECT_EQ(Queue::currentSequence, 0u);
}

TEST_F(QueueTest, HintButtonChangeWaitsAHundredthOfASecond)
{
    Queue::pushHintEnabled(true, false);
    Queue::pushMessage(3, false);
    script->executeSequence();
    // One pushed command makes two stage calls here, and the short wait is what holds the message
    // back until the queue is told to go on.
    EXPECT_EQ(takeCommands(), (Strings{"setHintEnabled true", "wait 0.01"}));
    script->launchNextEventOrFinish();
    EXPECT_EQ(takeCommands(), Strings{"showMessage 3"});
}

TEST_F(QueueTest, InterleavedPushesFillTwoSequencesEachInItsOrder)
{
    Queue::pushMessage(1, false);
    Queue::pushMessage(2, true);
    Queue::pushMessage(3, false);
    Queue::pushMessage(4, true);
    auto ids = [](const std::vector<Kelo::GameEventSequence>& sequence) {
        std::vector<int> result;
        for (const auto& command : sequence) {
            result.push_back(command.id);
        }
        return result;
    };
    // Messages 1 to 4 were pushed alternately; each sequence holds its own two in the order they
    // came.
    EXPECT_EQ(ids(Queue::eventSequence), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(Queue::branchEventSequence), (std::vector<int>{2, 4}));
}

TEST_F(QueueTest, RunningCommandSurvivesTheSequencesBeingCleared)
{
    // The stage may clear both sequences while a command runs (a new floor loading).
    Queue::pushGimicPazzleTile(3, {9, 8, 7}, false);
    Queue::pushUrl("https://example.invalid/after", false);
    // Clears and refills the main sequence from inside the stage call, while the queue is still
    // busy with the command. A reference into the vector would no longer be valid after this, so
    // the fields of the running command have to be kept apart from it.
    stage.onCall = [](const std::string& call) {
        if (call.rfind("showGimicPazzleTile", 0) == 0 || call.rfind("navigateToUrl", 0) == 0) {
            Kelo::GameEventHandler::clearEventSequence();
            Kelo::GameEventStageAbstract::pushMessage(50, false);
            Kelo::GameEventStageAbstract::pushMessage(51, false);
        }
    };
    script->executeSequence();
    // The tile puzzle waits, so the new messages stay queued, and the recorded call still carries
    // the list 9, 8, 7.
    EXPECT_EQ(takeCommands(), Strings{"showGimicPazzleTile 3 [9,8,7]"});

    // The hook comes off and the sequences are emptied, so the second half starts with the URL as
    // the one queued command.
    stage.onCall = nullptr;
    Kelo::GameEventHandler::clearEventSequence();
    Queue::pushUrl("https://example.invalid/", false);
    // The same clearing, now during a kind that advances at once, so the queue goes on straight
    // into the refilled sequence.
    stage.onCall = [](const std::string& call) {
        if (call.rfind("navigateToUrl", 0) == 0) {
            Kelo::GameEventHandler::clearEventSequence();
            Kelo::GameEventStageAbstract::pushMessage(50, false);
            Kelo::GameEventStageAbstract::pushMessage(51, false);
        }
    };
    // The URL ran at position 0 and the advance goes to position 1, which now holds message 51;
    // message 50 at position 0 is passed over.
    script->executeSequence();
    // The cleared URL command still advances as a URL command: on to the new second entry.
    EXPECT_EQ(takeCommands(), (Strings{"navigateToUrl https://example.invalid/", "showMessage 51"}));
}

TEST_F(QueueTest, NextEventTypeLooksOnlyAtTheRunningSequence)
{
    Queue::pushMessage(1, false);
    Queue::pushMessage(2, false);
    Queue::pushAccessibleImage(5, false);
    Queue::pushWait(1, false);
    script->executeSequence();
    EXPECT_EQ(script->getNextEventType(), Kelo::GameEventSequence::kindMessage);
    script->launchNextEventOrFinish();
    EXPECT_EQ(script->getNextEventType(), Kelo::GameEventSequence::kindAccessibleImage);

    script->launchNextEventOrFinish(); // the picture is open; a choice starts a branch
    script->branchAnswer = [](int) {
        Kelo::GameEventStageAbstract::pushMessage(14, true);
        Kelo::GameEventStageAbstract::pushMessage(15, true);
    };
    script->launchBranchEvent(3);
    EXPECT_EQ(script->getNextEventType(), Kelo::GameEventSequence::kindMessage);
    script->launchNextEventOrFinish();
    EXPECT_EQ(script->getNextEventType(), 0) << "the last branch command ignores what the main sequence holds";

    stage.activeResponder = false;
    script->launchNextEventOrFinish(); // branch over, picture closed: on to the last main command
    EXPECT_EQ(script->getNextEventType(), 0);
}

TEST_F(QueueTest, BranchOverAnOpenOverlayWaitsForItToClose)
{
    Queue::pushAccessibleImage(5, false);
    Queue::pushMessage(9, false);
    script->executeSequence();
    script->branchAnswer = [](int) {
        Kelo::GameEventStageAbstract::pushSE("se_switch.mp3", true);
        Kelo::GameEventStageAbstract::pushMessage(14, true);
    };
    takeCommands();

    script->launchBranchEvent(3);
    EXPECT_EQ(takeCommands(), (Strings{"playSoundEffect se_switch.mp3", "showMessage 14"}));

    stage.activeResponder = true;      // the picture is still on screen
    script->launchNextEventOrFinish(); // the branch message closes
    EXPECT_EQ(takeCommands(), Strings{"sortResponder"});
    EXPECT_TRUE(Queue::branchEventSequence.empty());
    EXPECT_EQ(Queue::currentBranchSequence, 0u);

    stage.activeResponder = false;
    script->launchNextEventOrFinish(); // the picture closes itself
    EXPECT_EQ(takeCommands(), Strings{"showMessage 9"});
}

TEST_F(QueueTest, BranchAfterTheOverlayClosedMovesTheMainSequenceOn)
{
    Queue::pushGimicCodeBreak(2, false);
    Queue::pushMessage(9, false);
    script->executeSequence();
    script->branchAnswer = [](int) { Kelo::GameEventStageAbstract::pushMessage(14, true); };
    script->launchBranchEvent(1);
    takeCommands();

    stage.activeResponder = false; // the solved gimmick closed before its branch
    script->launchNextEventOrFinish();
    EXPECT_EQ(takeCommands(), (Strings{"sortResponder", "showMessage 9"}));
}

TEST_F(QueueTest, ChoiceThatAppendsNothingLeavesTheQueueAlone)
{
    Queue::pushConfirm(1, false);
    script->executeSequence();
    takeCommands();
    // No branchAnswer is set, so nothing is pushed. The confirm remains the running command at
    // position 0, and no stage call is made.
    script->launchBranchEvent(7);
    EXPECT_TRUE(stage.calls.empty());
    EXPECT_EQ(Queue::currentSequence, 0u);
}

TEST_F(QueueTest, BranchAppendedWhileABranchRunsRepeatsTheRunningCommandFirst)
{
    Queue::pushConfirm(1, false);
    script->executeSequence();
    // The branch id doubles as the message id, so a call shows which choice it came from.
    script->branchAnswer = [](int branchId) { Kelo::GameEventStageAbstract::pushMessage(branchId, true); };
    script->launchBranchEvent(14);
    // The second choice comes while message 14 is still running, so message 15 is appended behind
    // it. What the two launches called is dropped below; the step after them has to give 15, which
    // means the branch position stayed on message 14.
    script->launchBranchEvent(15);
    takeCommands();
    script->launchNextEventOrFinish();
    EXPECT_EQ(takeCommands(), Strings{"showMessage 15"});
}

TEST_F(QueueTest, SaveShowsTheMessageThenTheQuestion)
{
    script->launchSave();
    EXPECT_EQ(takeCommands(), (Strings{"enterWaitState", "showSaveMessage"}));
    EXPECT_EQ(script->getNextEventType(), Kelo::GameEventSequence::kindSaveConfirm);
    script->launchNextEventOrFinish();
    EXPECT_EQ(takeCommands(), Strings{"showSaveConfirm"});
    script->launchNextEventOrFinish(); // the question closes first ...
    script->launchTitleTransition();   // ... then its "yes" leaves for the title
    EXPECT_EQ(takeCommands(), (Strings{"enterActiveState", "txToTitle"}));
}

TEST_F(QueueTest, OpeningEventByDefaultReturnsControl)
{
    // Nothing is queued and this script adds no opening commands, so the event ends as soon as it
    // starts.
    script->launchOpeningEvent();
    EXPECT_EQ(stage.calls, Strings{"enterActiveState"});
}

TEST_F(QueueTest, ScriptForwardsItemQuestionsToTheStage)
{
    // The values are set on the stage and read through the script, so a match shows that the
    // script passes the questions on.
    stage.selectedItem = 68;
    stage.items = {68, 1};
    EXPECT_EQ(script->getSelectedItemId(), 68);
    EXPECT_EQ(script->getItemIds(), (std::vector<int>{68, 1}));
}

TEST_F(QueueTest, OpeningEventLeavesALoadThatStillWaits)
{
    // A load whose second command waits: the opening must not move past it.
    Queue::pushAddItem(5, false);
    Queue::pushWait(1, false);
    Queue::pushAddItem(6, false);
    script->executeSequence();
    EXPECT_EQ(takeCommands(), (Strings{"addItem 5", "wait 1"}));
    script->launchOpeningEvent();
    EXPECT_TRUE(takeCommands().empty());
    script->launchNextEventOrFinish(); // the wait ends
    EXPECT_EQ(takeCommands(), (Strings{"addItem 6", "enterActiveState"}));

    script->launchOpeningEvent(); // with nothing left the opening hands control back
    EXPECT_EQ(takeCommands(), Strings{"enterActiveState"});
}
