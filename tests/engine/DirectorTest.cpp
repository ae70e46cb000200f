#include "EngineScene.h"
#include "TraceCapture.h"

#include "engine/Clock.h"
#include "engine/MainThread.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class DirectorTest : public EngineScene {
protected:
    struct Probe : Scene {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void onEnter() override
        {
            Scene::onEnter();
            log->push_back(name + ".onEnter");
        }
        void onEnterTransitionDidFinish() override
        {
            Scene::onEnterTransitionDidFinish();
            log->push_back(name + ".onEnterTransitionDidFinish");
        }
        void onExitTransitionDidStart() override
        {
            log->push_back(name + ".onExitTransitionDidStart");
            Scene::onExitTransitionDidStart();
        }
        void onExit() override
        {
            log->push_back(name + ".onExit");
            Scene::onExit();
        }
    };

    // The scene is autoreleased: a caller must give it to the director or hold a reference if it
    // has to last.
    Probe* probe(const std::string& name)
    {
        auto* scene = createAutoreleased<Probe>();
        scene->log = &log;
        scene->name = name;
        return scene;
    }

    std::vector<std::string> log;
};

TEST_F(DirectorTest, HooksRunInOrderAcrossEveryKindOfReplacement)
{
    struct Case {
        const char* what;
        std::function<Scene*(Scene*)> wrap;
        int framesUntilDone;
    };
    const Case cases[] = {
        {"fade over one second", [](Scene* s) { return TransitionFade::create(1.0f, s); }, 61},
        {"fade through white", [](Scene* s) { return TransitionFade::create(0.5f, s, Color3B::WHITE); }, 31},
        {"column split", [](Scene* s) { return TransitionSplitCols::create(0.25f, s); }, 16},
    };
    for (const Case& c : cases) {
        log.clear();
        director()->replaceScene(probe("old"));
        step();
        log.clear();
        Scene* incoming = probe("new"); // made before the old scene leaves
        director()->replaceScene(c.wrap(incoming));
        step();
        EXPECT_EQ(log, (std::vector<std::string>{"old.onExitTransitionDidStart", "new.onEnter"})) << c.what;
        EXPECT_FALSE(director()->getEventDispatcher()->isEnabled()) << c.what << ": input waits";
        step(c.framesUntilDone - 2);
        EXPECT_EQ(log.size(), 2u) << c.what << ": finished early";
        step();
        EXPECT_EQ(log, (std::vector<std::string>{"old.onExitTransitionDidStart", "new.onEnter", "old.onExit",
                                                 "new.onEnterTransitionDidFinish"}))
            << c.what;
        EXPECT_EQ(director()->getRunningScene(), incoming) << c.what;
        EXPECT_TRUE(director()->getEventDispatcher()->isEnabled()) << c.what;
    }
}

TEST_F(DirectorTest, PlainReplacementSwapsAtTheEndOfTheStep)
{
    director()->replaceScene(probe("old"));
    step();
    log.clear();
    Scene* incoming = probe("new");
    director()->replaceScene(incoming);
    EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), 0u);
    EXPECT_NE(director()->getRunningScene(), incoming) << "the swap waits for a safe point";
    step();
    EXPECT_EQ(director()->getRunningScene(), incoming);
    // Without a transition the old scene exits before the new one enters; with one, both are
    // entered for a while and old.onExit comes later.
    EXPECT_EQ(log, (std::vector<std::string>{"old.onExitTransitionDidStart", "old.onExit", "new.onEnter",
                                             "new.onEnterTransitionDidFinish"}));
}

TEST_F(DirectorTest, ReplacingFromASceneCallbackIsSafe)
{
    // The splash pattern: when the scene has come in, wait 3 s, then fade 1 s to the next.
    Scene* next = probe("title");
    // Nobody else owns the title scene during the three seconds before the transition takes it, so
    // this reference keeps it alive.
    RefPtr<Scene> keepNext(next);
    scene_->scheduleOnce([&](float) { director()->replaceScene(TransitionFade::create(1.0f, next)); }, 3.0f, "go");
    // 3 s are 180 steps, so the callback is still one step away.
    step(179);
    EXPECT_TRUE(log.empty());
    step();
    // The callback and the swap share one step. scene_ is no Probe and logs nothing, and the
    // title's second hook waits for the fade to end.
    EXPECT_EQ(log, std::vector<std::string>{"title.onEnter"}) << "swapped in at the end of the 180th step";
    step(60);
    EXPECT_EQ(log.back(), "title.onEnterTransitionDidFinish");
}

TEST_F(DirectorTest, TransitionsShowTheOldSceneThenTheNew)
{
    Scene* incoming = Scene::create();
    auto* fade = TransitionFade::create(1.0f, incoming);
    director()->replaceScene(fade);
    step(); // the transition comes in; its clock starts
    EXPECT_EQ(fade->getShownScene(), scene_);
    EXPECT_EQ(fade->getFadeOpacity(), 0);
    step(29);
    EXPECT_EQ(fade->getShownScene(), scene_);
    step();
    EXPECT_EQ(fade->getFadeOpacity(), 255) << "fully covered half-way";
    EXPECT_EQ(fade->getShownScene(), incoming);
    step(29);
    EXPECT_LT(fade->getFadeOpacity(), 10);
}

TEST_F(DirectorTest, StoppedAnimationDoesNotAdvanceTheGame)
{
    Node* node = addNode();
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    int posted = 0;
    director()->stopAnimation();
    // Posted while stopped, the function stays queued and runs once after the restart.
    MainThread::post([&] { ++posted; });
    step(30);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_EQ(posted, 0);
    director()->startAnimation();
    step(30);
    // Half of the one-second move by 60 is done; the 30 stopped steps are not caught up.
    EXPECT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(posted, 1);
    EXPECT_NEAR(director()->getTotalTime(), 0.5, 1e-9);
}

TEST_F(DirectorTest, EachStepAdvancesTheSimulatedClock)
{
    Clock::getInstance().setSimulated(1000);
    step(120);
    // 120 steps are two seconds.
    EXPECT_EQ(Clock::getInstance().now(), 1002);
    Clock::getInstance().setReal();
}

TEST_F(DirectorTest, RenderHookSeesTheRunningSceneEveryStepButNotHeadless)
{
    std::vector<Scene*> drawn;
    director()->setRenderHook([&](Scene* s) { drawn.push_back(s); });
    step(2);
    EXPECT_EQ(drawn, (std::vector<Scene*>{scene_, scene_}));
    // run() returns the number of steps done, and the hook is not called for them.
    EXPECT_EQ(HeadlessLoop::run(10), 10u);
    EXPECT_EQ(drawn.size(), 2u);
    int left = 3;
    // The condition is asked before each step: it holds for 3, 2 and 1, then fails, so three of
    // the ten steps run.
    EXPECT_EQ(HeadlessLoop::run(10, [&] { return left-- > 0; }), 3u);
    step();
    EXPECT_EQ(drawn.size(), 3u) << "the hook is back after a headless run";
}

TEST_F(DirectorTest, TellsWhetherAStepCanHaveChangedWhatIsDrawn)
{
    step();
    EXPECT_TRUE(director()->hasDrawingChanged()) << "the first scene is new";
    step();
    EXPECT_FALSE(director()->hasDrawingChanged()) << "nothing runs";

    Node* node = addNode();
    Action* spin = node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
    director()->pause();
    step();
    EXPECT_FALSE(director()->hasDrawingChanged()) << "paused actions change nothing";
    director()->resume();
    node->stopAction(spin);

    const struct {
        const char* what;
        std::function<void()> cause;
        int changedSteps; // steps that report a change, then one that does not
    } cases[] = {
        {"a touch", [] { director()->queueTouches(TouchPhase::BEGAN, {{0, 1, 1}}); }, 1},
        {"a posted function", [] { MainThread::post([] {}); }, 1},
        {"a callback due in two steps", [node] { node->scheduleOnce([](float) {}, 1.5f / 60, "once"); }, 1},
        {"an action of three steps", [node] { node->runAction(MoveBy::create(3.0f / 60, Vec2(3, 0))); }, 3},
        {"a new scene", [this] { director()->replaceScene(probe("next")); }, 1},
    };
    for (const auto& c : cases) {
        c.cause();
        int changed = 0;
        for (int i = 0; i < 10; ++i) {
            step();
            changed += director()->hasDrawingChanged() ? 1 : 0;
        }
        EXPECT_EQ(changed, c.changedSteps) << c.what;
    }
}

TEST(GLView, DesignResolutionPolicies)
{
    struct Case {
        const char* what;
        Size frame, design;
        ResolutionPolicy policy;
        float scaleX, scaleY;
        Size visible;
        Vec2 framePixel, designPoint; // one pixel and the point it shows
    };
    const Case cases[] = {
        {"exact fit at twice the size", {640, 960}, {320, 480}, ResolutionPolicy::EXACT_FIT, 2, 2, {320, 480}, {0, 960}, {0, 0}},
        {"exact fit stretches", {600, 1136}, {320, 480}, ResolutionPolicy::EXACT_FIT, 1.875f, 1136.0f / 480, {320, 480}, {600, 0}, {320, 480}},
        {"show all centres with borders", {640, 1136}, {320, 480}, ResolutionPolicy::SHOW_ALL, 2, 2, {320, 480}, {320, 88}, {160, 480}},
        {"show all on a tall frame", {640, 1136}, {320, 568}, ResolutionPolicy::SHOW_ALL, 2, 2, {320, 568}, {0, 1136}, {0, 0}},
        {"no border cuts the sides", {640, 480}, {320, 480}, ResolutionPolicy::NO_BORDER, 2, 2, {320, 240}, {320, 240}, {160, 240}},
    };
    for (const Case& c : cases) {
        RefPtr<GLView> view(GLView::create("test"));
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scaleX) << c.what;
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaleY) << c.what;
        EXPECT_EQ(view->getVisibleSize(), c.visible) << c.what;
        const Vec2 point = view->convertToDesign(c.framePixel);
        EXPECT_NEAR(point.x, c.designPoint.x, 1e-3) << c.what;
        EXPECT_NEAR(point.y, c.designPoint.y, 1e-3) << c.what;
        const Vec2 pixel = view->convertToFrame(c.designPoint);
        EXPECT_NEAR(pixel.x, c.framePixel.x, 1e-3) << c.what;
        EXPECT_NEAR(pixel.y, c.framePixel.y, 1e-3) << c.what;
    }
}

TEST_F(DirectorTest, SizesFollowTheViewAndTheContentScale)
{
    director()->getOpenGLView()->setFrameSize(640, 1136);
    // Both ratios are 2, so the design fills the frame without borders and the visible origin is
    // zero.
    director()->setDesignResolutionSize(320, 568, ResolutionPolicy::SHOW_ALL);
    director()->setContentScaleFactor(2.0f);
    EXPECT_EQ(director()->getVisibleSize(), Size(320, 568));
    EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);
    // The design size times the content scale: 320 x 568 times 2.
    EXPECT_EQ(director()->getWinSizeInPixels(), Size(640, 1136));
    EXPECT_EQ(Layer::create()->getContentSize(), Size(320, 568));
    director()->setContentScaleFactor(0.0f);
    EXPECT_EQ(director()->getContentScaleFactor(), 2.0f) << "a zero factor is refused";
}

} // namespace

TEST_F(DirectorTest, TracesATouchThatComesDownDuringATransition)
{
    TraceCapture trace;
    director()->replaceScene(TransitionFade::create(1.0f, Scene::create()));
    step();
    // Turns the design point into the top-left based form that queueTouches takes; the trace
    // reports it as the design point again.
    const Vec2 pixel = director()->convertToUI(Vec2(100, 200));
    director()->queueTouches(TouchPhase::BEGAN, {{0, pixel.x, pixel.y}});
    director()->queueTouches(TouchPhase::ENDED, {{0, pixel.x, pixel.y}});
    step();
    // Two touches were queued but one event is expected: the release of a dropped touch is not
    // reported separately.
    ASSERT_EQ(trace.events.size(), 1u);
    EXPECT_EQ(trace.events[0].first, "dropped");
    EXPECT_EQ(trace.events[0].second.at("why").asString(), "transition");
    EXPECT_EQ(trace.events[0].second.at("x").asInt(), 100);
    EXPECT_EQ(trace.events[0].second.at("y").asInt(), 200);

    // Once the new scene is in, a touch reaches it and nothing is dropped.
    step(61);
    // Forgets the dropped touch, so an event found below can only come from the new one.
    trace.events.clear();
    director()->queueTouches(TouchPhase::BEGAN, {{0, pixel.x, pixel.y}});
    step();
    EXPECT_TRUE(trace.events.empty());
}
