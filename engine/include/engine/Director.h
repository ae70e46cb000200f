#pragma once
// The director runs one scene at a time and advances the game in fixed steps.
//
// mainLoop() is one step of the animation interval (1/60 s by default): it
// hands out queued input, runs functions posted to the main thread, advances the
// clock, the scheduler and the actions, swaps in a pending scene, draws when a
// render hook is set, and drains the autorelease pool. Nothing here reads the
// wall clock, so runs are reproducible. A step without input, posted functions,
// due callbacks, running actions or a new scene changes nothing on screen, so a
// window need not draw it again.

#include "engine/Event.h"
#include "engine/GLView.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;

enum class TouchPhase { BEGAN,
                        MOVED,
                        ENDED,
                        CANCELLED };

struct TouchPoint {
    int id = 0;
    float x = 0.0f; // frame pixels from the left
    float y = 0.0f; // frame pixels from the top
};

class Director {
public:
    using RenderHook = std::function<void(Scene*)>;

    static Director* getInstance(); // the process-wide director

    // --- scenes
    void runWithScene(Scene* scene); // starts the first scene at once
    void replaceScene(Scene* scene); // swaps scene in at the end of the current step
    Scene* getRunningScene() const { return runningScene_.get(); }

    // --- view and sizes
    void setOpenGLView(GLView* view); // the surface; the director keeps it
    GLView* getOpenGLView() const { return view_.get(); }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy); // forwards to the view
    Size getWinSize() const;                                                          // the design resolution, points
    Size getWinSizeInPixels() const;                                                  // win size × content scale factor
    Size getVisibleSize() const;                                                      // design points seen on the frame
    Vec2 getVisibleOrigin() const;
    Vec2 convertToGL(const Vec2& framePixel) const;  // frame pixel -> design point
    Vec2 convertToUI(const Vec2& designPoint) const; // design point -> frame pixel
    void setContentScaleFactor(float factor);        // texture pixels per point (1 by default)
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setDisplayStats(bool show) { displayStats_ = show; } // accepted; no statistics are drawn
    bool isDisplayStats() const { return displayStats_; }

    // --- time
    void setAnimationInterval(double seconds); // the step length
    double getAnimationInterval() const { return animationInterval_; }
    void startAnimation(); // mainLoop advances the game again
    void stopAnimation();  // mainLoop does nothing but drain the pool
    bool isAnimating() const { return animating_; }
    void pause();  // scheduler and actions stand still; input and drawing go on
    void resume(); // scheduler and actions run again
    bool isPaused() const { return paused_; }
    void mainLoop();                                           // one step
    bool hasDrawingChanged() const { return drawingChanged_; } // false when the last step cannot have changed what is drawn
    unsigned getTotalFrames() const { return totalFrames_; }   // steps that advanced the game
    double getTotalTime() const { return totalTime_; }         // simulated seconds advanced
    float getDeltaTime() const;                                // the step's length

    // --- input (in frame pixels; handed out at the start of the next step)
    void queueTouches(TouchPhase phase, const std::vector<TouchPoint>& points); // one phase for several fingers
    void queueKeyPressed(KeyCode key);                                          // a key went down
    void queueKeyReleased(KeyCode key);                                         // a key came up (KeyCode::BACK: the back key)

    // --- services
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    void setRenderHook(const RenderHook& hook) { renderHook_ = hook; } // draws the running scene after each step
    const RenderHook& getRenderHook() const { return renderHook_; }
    void drawScene(); // calls the render hook now, if any

    // --- ending
    void end();             // leaves the running scene and purges the caches
    void reset();           // end(), then forgets input, time and settings (tests)
    void purgeCachedData(); // forgets cached textures, frames and fonts

private:
    Director();
    ~Director();

    struct QueuedInput;
    void queueKey(bool pressed, KeyCode key);
    void dispatchInput();
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void setNextScene();
    void traceDroppedTouch(const TouchPoint& point) const; // the "dropped" trace of a finger that reaches nothing
    Touch* findTouch(int id) const;                        // the finger with this id that is down, or nullptr

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<GLView> view_;
    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    RefPtr<EventDispatcher> eventDispatcher_;
    RenderHook renderHook_;
    std::vector<QueuedInput> input_;
    std::vector<RefPtr<Touch>> touches_; // fingers currently down
    float contentScaleFactor_ = 1.0f;
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool paused_ = false;
    bool displayStats_ = false;
    bool drawingChanged_ = true;
    bool changePending_ = true; // a scene started or the animation resumed since the last step
    unsigned totalFrames_ = 0;
    double totalTime_ = 0.0;
};

} // namespace engine
