#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/Clock.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/MainThread.h"
#include "engine/Misuse.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/Trace.h"
#include "engine/Transition.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Director::QueuedInput {
    enum class Kind { TOUCHES,
                      KEY_PRESSED,
                      KEY_RELEASED };
    Kind kind = Kind::TOUCHES;
    TouchPhase phase = TouchPhase::BEGAN;
    std::vector<TouchPoint> points;
    KeyCode key = KeyCode::NONE;
};

Director* Director::getInstance()
{
    static Director* instance = new Director(); // never destroyed: nodes may outlive static teardown
    return instance;
}

// Starts with a headless view, so view_ can be used before setOpenGLView() is called.
Director::Director()
    : view_(GLView::create("headless")),
      scheduler_(Scheduler::create()),
      actionManager_(ActionManager::create()),
      eventDispatcher_(EventDispatcher::create())
{
}

Director::~Director() = default;

// --- scenes

void Director::runWithScene(Scene* scene)
{
    if (!Misuse::check(scene != nullptr, "runWithScene with no scene", "build the scene first; scene builders never return null"))
        return;
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    runningScene_ = scene;
    changePending_ = true;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene)
{
    if (!Misuse::check(scene != nullptr, "replaceScene with no scene", "build the scene first; scene builders never return null"))
        return;
    // A transition hands over to its incoming scene when it ends; anyone else replacing the
    // scene meanwhile cuts the transition short.
    const auto* playing = dynamic_cast<const TransitionScene*>(runningScene_.get());
    Misuse::check(!playing || playing->getInScene() == scene, "replaceScene while a transition plays",
                  "replace the scene from onEnterTransitionDidFinish, or after the transition has ended");
    if (!runningScene_) {
        runWithScene(scene);
        return;
    }
    // Only noted here; mainLoop() makes the change. If this is called several times within a step,
    // the last scene wins.
    nextScene_ = scene;
}

// Needs nextScene_ to be set, as mainLoop() checks. From a plain scene to a transition, only the
// transition's enter hooks run here; when the transition then hands over to its scene, only the
// transition's exit hooks and cleanup run.
void Director::setNextScene()
{
    RefPtr<Scene> outgoing = runningScene_;
    // Emptied before the hooks run, so a hook that calls replaceScene() sets up the next change
    // without overwriting this one. The local outgoing keeps the old scene alive through its exit
    // hooks.
    RefPtr<Scene> incoming = std::move(nextScene_);
    nextScene_.reset();
    const bool runningIsTransition = dynamic_cast<TransitionScene*>(outgoing.get()) != nullptr;
    const bool incomingIsTransition = dynamic_cast<TransitionScene*>(incoming.get()) != nullptr;

    // A transition coming in takes over the outgoing scene's exit hooks.
    if (outgoing && !incomingIsTransition) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
    }
    runningScene_ = incoming;
    // A transition going out has already entered the incoming scene.
    if (!runningIsTransition) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

// --- view and sizes

void Director::setOpenGLView(GLView* view)
{
    if (view)
        view_ = view;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    view_->setDesignResolutionSize(width, height, policy);
}

Size Director::getWinSize() const { return view_->getDesignResolutionSize(); }

// A design size of 960 x 640 with a factor of 2 gives 1920 x 1280.
Size Director::getWinSizeInPixels() const { return getWinSize() * contentScaleFactor_; }

Size Director::getVisibleSize() const { return view_->getVisibleSize(); }

Vec2 Director::getVisibleOrigin() const { return view_->getVisibleOrigin(); }

Vec2 Director::convertToGL(const Vec2& framePixel) const { return view_->convertToDesign(framePixel); }

Vec2 Director::convertToUI(const Vec2& designPoint) const { return view_->convertToFrame(designPoint); }

void Director::setContentScaleFactor(float factor)
{
    // Zero, negative and NaN factors fail this test and leave the old value.
    if (factor > 0.0f)
        contentScaleFactor_ = factor;
}

// --- time

void Director::setAnimationInterval(double seconds)
{
    if (seconds > 0.0)
        animationInterval_ = seconds;
}

void Director::startAnimation()
{
    animating_ = true;
    changePending_ = true;
}

void Director::stopAnimation() { animating_ = false; }

// Holds back only the scheduler and the actions. Input, posted tasks, the clock, scene changes and
// the render hook go on.
void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

// The set interval, not measured time: a slow frame still advances the game by one step, which
// keeps runs repeatable.
float Director::getDeltaTime() const { return static_cast<float>(animationInterval_); }

void Director::mainLoop()
{
    if (animating_) {
        const float dt = getDeltaTime();
        // Counted before dispatchInput(), which empties the queue.
        std::size_t work = input_.size();
        dispatchInput();
        work += MainThread::runPending();
        Clock::getInstance().advance(animationInterval_);
        if (!paused_) {
            // Taken before the updates, so an action that ends in this step still counts and its
            // last change is drawn.
            work += actionManager_->getNumberOfRunningActions();
            work += scheduler_->update(dt);
            actionManager_->update(dt);
        }
        // With no input, tasks, actions, scheduler work, pending change or next scene, the step is
        // marked as unchanged.
        drawingChanged_ = changePending_ || work > 0 || nextScene_;
        changePending_ = false;
        // After the updates, so callbacks finish on the old scene, and before drawScene(), so the
        // new one is drawn in this same step.
        if (nextScene_)
            setNextScene();
        ++totalFrames_;
        totalTime_ += animationInterval_;
        drawScene();
    }
    // Runs even when animation is stopped, or autoreleased objects would pile up.
    AutoreleasePool::current().drain();
}

void Director::drawScene()
{
    if (renderHook_ && runningScene_)
        renderHook_(runningScene_.get());
}

// --- input

void Director::queueTouches(TouchPhase phase, const std::vector<TouchPoint>& points)
{
    // dispatchInput() takes the first point of a queued touch input, so an empty list must not get
    // in.
    if (points.empty())
        return;
    QueuedInput input;
    input.phase = phase;
    input.points = points;
    input_.push_back(std::move(input));
}

void Director::queueKeyPressed(KeyCode key) { queueKey(true, key); }

void Director::queueKeyReleased(KeyCode key) { queueKey(false, key); }

void Director::queueKey(bool pressed, KeyCode key)
{
    QueuedInput input;
    input.kind = pressed ? QueuedInput::Kind::KEY_PRESSED : QueuedInput::Kind::KEY_RELEASED;
    input.key = key;
    input_.push_back(std::move(input));
}

void Director::dispatchInput()
{
    std::vector<QueuedInput> queued;
    queued.swap(input_); // handlers may queue more for the next step
    for (const QueuedInput& input : queued) {
        if (input.kind == QueuedInput::Kind::TOUCHES) {
            if (input.phase == TouchPhase::BEGAN && !eventDispatcher_->isEnabled())
                traceDroppedTouch(input.points.front());
            dispatchTouches(input.phase, input.points);
        } else {
            EventKeyboard event(input.key, input.kind == QueuedInput::Kind::KEY_PRESSED);
            eventDispatcher_->dispatchEvent(&event);
        }
    }
}

// A finger that comes down while input is off reaches nothing; the trace says so, so that a
// tap lost to a scene change is not taken for one the game ignored.
void Director::traceDroppedTouch(const TouchPoint& point) const
{
    if (!Trace::enabled())
        return;
    const Vec2 at = convertToGL(Vec2(point.x, point.y));
    const bool inTransition = dynamic_cast<TransitionScene*>(runningScene_.get()) != nullptr;
    Trace::emit("dropped", {{"why", inTransition ? "transition" : "input off"}, {"x", static_cast<int>(std::lround(at.x))}, {"y", static_cast<int>(std::lround(at.y))}});
}

Touch* Director::findTouch(int id) const
{
    for (const auto& touch : touches_)
        if (touch->getID() == id)
            return touch.get();
    return nullptr;
}

// A touch object lives from BEGAN to ENDED or CANCELLED, so listeners meet the same one for the
// whole gesture. Points in other phases with an unknown id are left out: with finger 1 down, a
// move of 1 and 5 delivers only 1.
void Director::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points)
{
    // These references keep the touches alive during dispatch, even if a handler clears touches_.
    std::vector<RefPtr<Touch>> touches;
    for (const TouchPoint& point : points) {
        if (phase == TouchPhase::BEGAN) {
            // A finger that goes down again replaces its stale touch.
            touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                          [&](const auto& t) { return t->getID() == point.id; }),
                           touches_.end());
            touches_.emplace_back(Touch::create(point.id, Vec2(point.x, point.y)));
            touches.push_back(touches_.back());
        } else if (Touch* touch = findTouch(point.id)) {
            touch->setTouchInfo(point.id, Vec2(point.x, point.y));
            touches.push_back(touch);
        }
    }
    if (touches.empty())
        return;

    EventTouch event;
    static constexpr EventTouch::EventCode codes[] = {EventTouch::EventCode::BEGAN, EventTouch::EventCode::MOVED,
                                                      EventTouch::EventCode::ENDED, EventTouch::EventCode::CANCELLED};
    // The phase is the index, so the table must keep the order of TouchPhase.
    event.setEventCode(codes[static_cast<int>(phase)]);
    std::vector<Touch*> raw;
    for (auto& touch : touches)
        raw.push_back(touch.get());
    event.setTouches(raw);
    eventDispatcher_->dispatchEvent(&event);

    // Forgotten only after the event went out.
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED)
        for (auto& touch : touches)
            touches_.erase(std::remove(touches_.begin(), touches_.end(), touch), touches_.end());
}

// --- ending

void Director::end()
{
    nextScene_.reset();
    if (RefPtr<Scene> scene = runningScene_) {
        // Cleared before the exit hooks, so they find no running scene; the local reference keeps
        // the scene alive until cleanup() is over.
        runningScene_.reset();
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
    }
    // After the exit hooks, so listeners, actions or timers that these add are removed as well.
    eventDispatcher_->removeAllEventListeners();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    // Lets autoreleased objects go before the caches are emptied.
    AutoreleasePool::current().drain();
    purgeCachedData();
}

void Director::reset()
{
    // Comes first because exit hooks may still queue input or post tasks; the lines below throw
    // those away too.
    end();
    input_.clear();
    touches_.clear();
    MainThread::discardPending();
    view_ = GLView::create("headless");
    renderHook_ = nullptr;
    contentScaleFactor_ = 1.0f;
    animationInterval_ = 1.0 / 60.0;
    animating_ = true;
    changePending_ = true;
    paused_ = false;
    totalFrames_ = 0;
    totalTime_ = 0.0;
    eventDispatcher_->setEnabled(true);
    scheduler_->setTimeScale(1.0f);
    AutoreleasePool::current().drain();
}

void Director::purgeCachedData()
{
    // Sprite frames go before the textures they are cut from.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    Label::closeAllFonts();
}

} // namespace engine
