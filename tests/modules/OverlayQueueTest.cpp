// Overlays played through the real command queue: branches over an open overlay, the
// save question, shop cancelling and a solved gimmick's branch.

#include "OverlayFixture.h"

#include "events/RecordingStage.h"
#include "events/GameEventStageAbstract.h"
#include "modules/GameEventModuleAccessibleImage.h"
#include "modules/GameEventModuleConfirm.h"
#include "modules/GameEventModuleGimicCodeBreak.h"
#include "modules/GameEventModuleMessage.h"
#include "modules/GameEventModuleShop.h"
#include "modules/GameEventModuleWait.h"

#include <algorithm>

namespace {

using Q = Kelo::GameEventStageAbstract;

// A floor script whose branch events each play one message, or only a sound that
// finishes at once.
class BranchingScript : public Q {
public:
    // Ids of the branch events in the order they were launched. The list grows across passes of a
    // loop unless a test clears it.
    std::vector<int> branches;
    bool soundOnly = false;
    bool init() override { return true; }
    void load() override {}
    void launch(int) override {}
    void launchItemDetail(int) override {}
    void launchHint() override {}
    void launchBranchEvent(int id) override
    {
        // Noted before anything is queued, so the id is in the list even when the branch's sound
        // finishes inside this very call.
        branches.push_back(id);
        if (soundOnly)
            pushSE("se_branch.mp3", true);
        else
            pushMessage(1, true);
        // Starts what was pushed just above, as the tests do after their own pushes. The flag true
        // marks the command as part of a branch; the tests queue their main sequence with false.
        executeSequence();
    }
};

// The stage's part: open the real modules and arbitrate which one takes touches.
class ModuleStage : public RecordingStage {
public:
    std::vector<Kelo::GameEventModuleAbstract*> modules; // in the stage's order
    Kelo::GameEventModuleMessage* window = nullptr;
    Kelo::GameEventModuleWait* timer = nullptr;
    Kelo::GameEventModuleAccessibleImage* picture = nullptr;
    Kelo::GameEventModuleConfirm* question = nullptr;
    Kelo::GameEventModuleShop* shop = nullptr;
    Kelo::GameEventModuleGimicCodeBreak* dials = nullptr;

    void assignResponder() override
    {
        RecordingStage::assignResponder();
        for (auto* module : modules)
            module->presentBranch();
    }
    void sortResponder() override
    {
        RecordingStage::sortResponder();
        for (auto* module : modules)
            module->resignBranch();
    }
    bool hasActiveResponder() override
    {
        return std::any_of(modules.begin(), modules.end(), [](auto* module) { return module->isVisible(); });
    }
    void showMessage(int id) override
    {
        RecordingStage::showMessage(id);
        window->show(1, id);
    }
    void showSaveMessage() override
    {
        RecordingStage::showSaveMessage();
        window->showSave();
    }
    void showSaveConfirm() override
    {
        RecordingStage::showSaveConfirm();
        question->showSave();
    }
    void showAccessibleImage(int id) override
    {
        RecordingStage::showAccessibleImage(id);
        picture->show(1, id);
    }
    void showConfirm(int id) override
    {
        RecordingStage::showConfirm(id);
        question->show(1, id);
    }
    void showShop(int id) override
    {
        RecordingStage::showShop(id);
        shop->show(1, id);
    }
    void showGimicCodeBreak(int id) override
    {
        RecordingStage::showGimicCodeBreak(id);
        dials->show(1, id);
    }
    void wait(float seconds) override
    {
        RecordingStage::wait(seconds);
        timer->wait(seconds);
    }
};

class OverlayQueueTest : public OverlayFixture {
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        // The positions are static members, shared by all instances and kept from test to test, so
        // they are set anew here before the modules are created.
        Kelo::GameEventModuleAccessibleImage::imagePosition = engine::Vec2(pictureX, pictureTop);
        Kelo::GameEventModuleGimic::imagePosition = engine::Vec2(pictureX, pictureTop);
        Kelo::GameEventModuleShop::bgPosition = engine::Vec2(pictureX, pictureTop);
        Kelo::GameEventModuleConfirm::bgPosition = engine::Vec2(312, pictureTop);
        // The script comes before the modules because own() hands them its address as their
        // delegate.
        floorScript = engine::createAutoreleased<BranchingScript>();
        floorScript->delegate = &stage;
        // The depths are the ones the real stage uses: message, question and shop at 600 lie over
        // pictures and gimmicks at 400, so a branch's message covers the picture that launched it.
        stage.window = own<Kelo::GameEventModuleMessage>(600);
        stage.picture = own<Kelo::GameEventModuleAccessibleImage>(400);
        stage.question = own<Kelo::GameEventModuleConfirm>(600);
        stage.dials = own<Kelo::GameEventModuleGimicCodeBreak>(400);
        stage.shop = own<Kelo::GameEventModuleShop>(600);
        stage.modules = {stage.window, stage.picture, stage.question, stage.dials, stage.shop};
        stage.timer = own<Kelo::GameEventModuleWait>(0);
    }

    void TearDown() override
    {
        floorScript.reset();
        OverlayFixture::TearDown();
    }

    // Unlike the fixture's add(), this makes the floor script the delegate instead of the
    // recording one, and returns a plain pointer that is good as long as the scene holds the
    // module.
    template <class Module>
    Module* own(int z)
    {
        Module* module = Module::create();
        module->delegate = floorScript.get();
        scene->addChild(module, z);
        return module;
    }

    // Taps until the message window has typed its message and closed again.
    void readMessage()
    {
        step(2);
        tap(engine::Vec2(160, 100)); // the whole message at once
        tap(engine::Vec2(160, 100)); // closes
        step(2);
    }

    // Compares the whole command with its argument, and looks at everything recorded since the
    // calls were last cleared.
    bool heard(const std::string& command) const
    {
        // Kept in a local so that both iterators come from the same vector.
        const auto commands = stage.commands();
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }

    // Neither lookup checks for a missing child, so ask while the overlay is open and its menu
    // exists.
    static engine::Node* item(const Kelo::GameEventModuleMenuAbstract* module, int menuTag, int tag)
    {
        return module->getChildByTag(menuTag)->getChildByTag(tag);
    }

    // Declared before floorScript and therefore destroyed after it, since the script keeps this
    // object's address as its delegate.
    ModuleStage stage;
    engine::RefPtr<BranchingScript> floorScript;
};

TEST_F(OverlayQueueTest, AreaWithAnEventAndNoDismissKeepsThePictureOpenAndTakesTapsAfterTheBranch)
{
    Q::pushAccessibleImage(1, false);
    Q::pushSE("se_after.mp3", false);
    floorScript->executeSequence();
    step();

    // With the left edge at 160 - 100 = 60, picture pixel (25, 125) lands at design point (85,
    // 305). The area there has event 7 and no dismiss.
    const engine::Vec2 area7 = onPicture(25, 125, 200);
    tap(area7);
    EXPECT_EQ(floorScript->branches, std::vector<int>{7});
    EXPECT_TRUE(stage.window->isVisible()) << "the branch's message plays over the picture";
    EXPECT_TRUE(stage.picture->isVisible());
    // Both ways in must be shut during the branch: the picture's own touches, which serve the
    // areas, and the menu with the close button.
    EXPECT_FALSE(stage.picture->isTouchEnabled());
    EXPECT_FALSE(static_cast<engine::Menu*>(stage.picture->getChildByTag(Kelo::GameEventModuleAccessibleImage::tagMenu))->isEnabled());
    readMessage();
    EXPECT_FALSE(stage.window->isVisible());
    EXPECT_TRUE(stage.picture->isTouchEnabled()) << "the picture takes taps again";
    // The end of a branch must not count as the end of the picture's own command, or the sound
    // behind it would play while the picture is still open.
    EXPECT_FALSE(heard("playSoundEffect se_after.mp3")) << "the queue stays on the picture";

    // The same area a second time shows that touches are back in working order and not just
    // flagged as enabled.
    tap(area7);
    EXPECT_EQ(floorScript->branches, (std::vector<int>{7, 7}));
    readMessage();
    tap(centreOf(item(stage.picture, Kelo::GameEventModuleAccessibleImage::tagMenu, Kelo::GameEventModuleAccessibleImage::tagClose)));
    EXPECT_TRUE(heard("playSoundEffect se_after.mp3"));
    EXPECT_EQ(stage.commands().back(), "enterActiveState");
}

TEST_F(OverlayQueueTest, AreaThatClosesThePictureMovesTheQueueOnOnceWhateverItsBranchDoes)
{
    for (const bool soundOnly : {false, true}) {
        SCOPED_TRACE(soundOnly ? "a branch that ends at once" : "a branch with a message");
        // The counts below are meant for one pass, so the record of the pass before has to go.
        stage.calls.clear();
        floorScript->soundOnly = soundOnly;
        Q::pushAccessibleImage(1, false);
        Q::pushSE("se_after.mp3", false);
        floorScript->executeSequence();
        step();
        // This area has an event and a dismiss, so two things could move the queue on: the closing
        // picture and the end of the branch.
        tap(onPicture(125, 125, 200));
        EXPECT_FALSE(stage.picture->isVisible());
        // The sound-only branch is over within the tap's own step, and the main sequence has then
        // moved on already. Just the message leaves a moment in which the queue can be seen
        // waiting.
        if (!soundOnly) {
            EXPECT_FALSE(heard("playSoundEffect se_after.mp3"));
            readMessage();
        }
        const auto commands = stage.commands();
        // Exactly one, not at least one: a double advance would show up here as a repeated
        // command.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "playSoundEffect se_after.mp3"), 1);
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "enterActiveState"), 1);
        EXPECT_EQ(commands.back(), "enterActiveState");
    }
}

TEST_F(OverlayQueueTest, SaveQuestionYesLeadsToTheTitleAndNoBackToTheFloor)
{
    for (const int answer : {Kelo::GameEventModuleConfirm::tagAffirmative, Kelo::GameEventModuleConfirm::tagNegative}) {
        SCOPED_TRACE(answer);
        stage.calls.clear();
        floorScript->launchSave();
        step(70); // the save message has typed out
        tap(engine::Vec2(160, 100));
        step(2);
        ASSERT_EQ(stage.commands().back(), "showSaveConfirm");
        step();
        EXPECT_TRUE(stage.question->isOpen);
        auto* caption = static_cast<engine::MenuItemLabel*>(item(stage.question, Kelo::GameEventModuleConfirm::tagMenu, answer));
        tap(centreOf(caption));
        EXPECT_FALSE(stage.question->isVisible());
        EXPECT_EQ(stage.question->confirm.confirmId, 0);
        const auto commands = stage.commands();
        const bool yes = answer == Kelo::GameEventModuleConfirm::tagAffirmative;
        ASSERT_GE(commands.size(), 2u);
        EXPECT_EQ(commands.end()[yes ? -2 : -1], "enterActiveState") << "the main sequence ends either way";
        EXPECT_EQ(heard("txToTitle"), yes);
        Kelo::GameEventHandler::clearEventSequence();
    }
}

TEST_F(OverlayQueueTest, QuestionWithABranchThatKeepsItOpenTakesTapsAgainAfterwards)
{
    Q::pushConfirm(1, false);
    floorScript->executeSequence();
    step();
    engine::Node* yes = item(stage.question, Kelo::GameEventModuleConfirm::tagMenu, Kelo::GameEventModuleConfirm::tagAffirmative);
    tap(centreOf(yes));
    EXPECT_EQ(floorScript->branches, std::vector<int>{5});
    EXPECT_TRUE(stage.question->isVisible());
    tap(centreOf(yes)); // the buttons are off while the branch runs
    EXPECT_EQ(floorScript->branches, std::vector<int>{5});
    readMessage();
    tap(centreOf(yes));
    EXPECT_EQ(floorScript->branches, (std::vector<int>{5, 5}));
}

TEST_F(OverlayQueueTest, ShopCancelsWithItsEventOrStraightOn)
{
    struct Case {
        int shopId;
        // What cancelling should launch; empty means that the shop hands the queue on without a
        // branch.
        std::vector<int> branches;
    };
    for (const Case& c : {Case{1, {}}, Case{2, {9}}}) {
        SCOPED_TRACE(c.shopId);
        stage.calls.clear();
        floorScript->branches.clear();
        Q::pushShop(c.shopId, false);
        Q::pushSE("se_after.mp3", false);
        floorScript->executeSequence();
        step();
        // Cancel is found as the last child of the menu, so this lookup depends on it staying
        // behind the goods.
        engine::Node* cancel = stage.shop->getChildByTag(Kelo::GameEventModuleShop::tagMenu)->getChildren().back();
        tap(centreOf(cancel));
        EXPECT_FALSE(stage.shop->isVisible());
        EXPECT_EQ(floorScript->branches, c.branches);
        if (!c.branches.empty()) {
            EXPECT_FALSE(heard("playSoundEffect se_after.mp3")) << "the branch runs first";
            readMessage();
        }
        EXPECT_TRUE(heard("playSoundEffect se_after.mp3"));
        EXPECT_EQ(stage.commands().back(), "enterActiveState");
    }
}

TEST_F(OverlayQueueTest, SolvedGimmickClosesBeforeItsBranchAndTheQueueGoesOnAfterIt)
{
    Q::pushGimicCodeBreak(5, false);
    Q::pushSE("se_after.mp3", false);
    floorScript->executeSequence();
    step();
    auto* layer = stage.dials->getChildByTag(Kelo::GameEventModuleGimic::tagButtonsLayer);
    tap(centreOf(layer->getChildByTag(101))); // dial 1: 3 -> 0
    tap(centreOf(layer->getChildByTag(102))); // dial 2: 0 -> 1, the code (0, 1)
    step(31);
    EXPECT_FALSE(stage.dials->isVisible());
    EXPECT_EQ(floorScript->branches, std::vector<int>{51});
    EXPECT_FALSE(heard("playSoundEffect se_after.mp3"));
    readMessage();
    EXPECT_TRUE(heard("playSoundEffect se_after.mp3"));
}

} // namespace
