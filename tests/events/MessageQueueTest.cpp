// The queue playing through the real message window and wait module, as on a floor.

#include "ModuleFixture.h"
#include "RecordingStage.h"

#include "events/GameEventHandler.h"
#include "events/GameEventStageAbstract.h"
#include "modules/GameEventModuleMessage.h"
#include "modules/GameEventModuleWait.h"

#include <string>

namespace {

// Gives the abstract handlers empty bodies, so the tests run the queue of the base class with no
// floor's story in the way.
class PlainScript : public Kelo::GameEventStageAbstract {
public:
    bool init() override { return true; }
    void load() override {}
    void launch(int) override {}
    void launchItemDetail(int) override {}
    void launchHint() override {}
    void launchBranchEvent(int) override {}
};

} // namespace

// Closes the circle a floor has: the script's queue calls the stage, onCall passes the command to
// the real window or timer, and these report to the script as their delegate, which lets the queue
// go on.
class MessageQueueTest : public ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        // The sequences are class-wide, so events left by another test would otherwise play here.
        Kelo::GameEventHandler::clearEventSequence();
        floorScript = engine::createAutoreleased<PlainScript>();
        floorScript->delegate = &stage;
        window = Kelo::GameEventModuleMessage::create();
        timer = Kelo::GameEventModuleWait::create();
        window->delegate = floorScript.get();
        timer->delegate = floorScript.get();
        scene->addChild(window.get());
        scene->addChild(timer.get());
        // The stage's part: open the message window and run the timer.
        stage.onCall = [this](const std::string& call) {
            if (call.rfind("showMessage ", 0) == 0) {
                // Twelve is the length of "showMessage " with its space, so "showMessage 2" opens
                // message 2. The wait below cuts five characters in the same way: "wait 0.5" gives
                // 0.5.
                window->show(1, std::stoi(call.substr(12)));
            } else if (call == "showSaveMessage") {
                window->showSave();
            } else if (call.rfind("wait ", 0) == 0) {
                timer->wait(std::stof(call.substr(5)));
            }
        };
    }

    void TearDown() override
    {
        Kelo::GameEventHandler::clearEventSequence();
        floorScript.reset();
        ModuleFixture::TearDown();
    }

    bool arrowShown() const
    {
        return window->getChildByTag(Kelo::GameEventModuleMessage::tagPrompt)->isVisible();
    }

    void tap() { window->onTouchesBegan({}, nullptr); }

    RecordingStage stage;
    engine::RefPtr<PlainScript> floorScript;
    engine::RefPtr<Kelo::GameEventModuleMessage> window;
    engine::RefPtr<Kelo::GameEventModuleWait> timer;
};

// The prompt arrow depends on what comes next in the queue: message 2 shows it because message 1
// follows, and message 1 does not because a wait follows.
TEST_F(MessageQueueTest, MessagesAndWaitsPlayInTurnWithTheArrowBeforeAnotherMessage)
{
    using Q = Kelo::GameEventStageAbstract;
    Q::pushMessage(2, false);
    Q::pushMessage(1, false);
    Q::pushWait(0.5f, false);
    Q::pushSE("se_open.mp3", false);
    floorScript->executeSequence();

    step(10);
    EXPECT_TRUE(arrowShown()) << "another message follows";
    tap();
    step(2);
    EXPECT_EQ(window->messageId, 1);
    step(30);
    EXPECT_FALSE(window->isTyping);
    EXPECT_FALSE(arrowShown()) << "a wait follows";
    tap();
    step(2);
    // The tap that ends the last message closes the window, and the wait starts with no further
    // tap.
    EXPECT_FALSE(window->isVisible());

    const auto heard = stage.commands();
    EXPECT_EQ(heard.back(), "wait 0.5");
    // Half a second is 30 steps of 1/60 s; one more lets the queue move on.
    step(31);
    EXPECT_EQ(stage.commands().back(), "enterActiveState");
    // The sound needs no tap or time of its own, so it sits directly before the closing
    // enterActiveState.
    EXPECT_EQ(stage.commands().end()[-2], "playSoundEffect se_open.mp3");
}

TEST_F(MessageQueueTest, SaveMessageIsFollowedByTheQuestion)
{
    floorScript->launchSave();
    step(70);
    tap();
    step(2);
    EXPECT_EQ(stage.commands().back(), "showSaveConfirm");
}
