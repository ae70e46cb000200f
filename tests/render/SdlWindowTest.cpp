// The desktop window on SDL's off-screen video driver: events in, the director's input and the
// application's hooks out.
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/sdl/SdlWindow.h"
#include "common/LeakCheckPause.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

struct Seen {
    std::string what;         // "began 2", "ended 1", "back" …
    std::vector<Vec2> points; // design points of the touches
};

// Turns the engine's callbacks into a flat list in order of arrival, which the tests compare with
// the SDL events they fed in. The scene owns the layer, so the list has to be read before the
// director is reset.
class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create() { return engine::createAutoreleased<RecordingLayer>(); }
    bool init() override
    {
        if (!Layer::init())
            return false;
        setTouchEnabled(true);
        setKeyboardEnabled(true);
        return true;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& t, engine::Event*) override { note("began", t); }
    void onTouchesMoved(const std::vector<engine::Touch*>& t, engine::Event*) override { note("moved", t); }
    void onTouchesEnded(const std::vector<engine::Touch*>& t, engine::Event*) override { note("ended", t); }
    void onTouchesCancelled(const std::vector<engine::Touch*>& t, engine::Event*) override { note("cancelled", t); }
    // Key presses are not recorded, so a full press and release of a back key leaves one entry.
    // Other keys leave none.
    void onKeyReleased(engine::KeyCode key, engine::Event*) override
    {
        if (key == engine::KeyCode::BACK)
            seen.push_back({"back", {}});
    }

    std::vector<Seen> seen;

private:
    // The points are copied at the moment of delivery, so a touch that moves later does not change
    // entries already recorded.
    void note(const char* what, const std::vector<engine::Touch*>& touches)
    {
        Seen s{std::string(what) + " " + std::to_string(touches.size()), {}};
        for (const engine::Touch* touch : touches)
            s.points.push_back(touch->getLocation());
        seen.push_back(s);
    }
};

// Counts the two hooks so that a test can tell a single switch to the background from a repeated
// one.
class CountingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    int backgrounds = 0;
    int foregrounds = 0;
};

SDL_Event windowEvent(Uint8 which)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

// Motion and button events use different members of the SDL_Event union, so the fields must be set
// on the member that matches the type. The position is in window pixels with y growing downwards.
// The mask marks the left button as held, which makes the motion a drag.
SDL_Event mouse(Uint32 type, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, with y downwards. The id
// ties a later motion or release to the finger that went down.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::SdlWindow::Options options;
        options.zoom = 0.5f; // a 320 x 568 window over the 640 x 1136 frame
        options.hidden = true;
        {
            // The video and renderer drivers that SDL loads keep allocations for the life of
            // the process; only leaks of our own objects are of interest here.
            LeakCheckPause pause;
            window_ = engine::SdlWindow::open(options);
        }
        ASSERT_TRUE(window_) << SDL_GetError();
        window_->attach();
        director()->setContentScaleFactor(2.0f);
        director()->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
        engine::Scene* scene = engine::Scene::create();
        layer_ = RecordingLayer::create();
        scene->addChild(layer_);
        director()->runWithScene(scene);
        director()->mainLoop();
    }
    void TearDown() override
    {
        director()->reset();
        window_.reset();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // Plays one frame: the events are handed in, pumpEvents passes on what they add up to, and the
    // loop delivers it. Events in one call therefore share a frame, and a test that needs separate
    // frames makes separate calls.
    void feed(std::initializer_list<SDL_Event> events)
    {
        for (const SDL_Event& e : events)
            window_->handleEvent(e);
        window_->pumpEvents();
        director()->mainLoop();
    }

    std::unique_ptr<engine::SdlWindow> window_;
    // Not owned: the running scene keeps it alive.
    RecordingLayer* layer_ = nullptr;
    // No test hands this to the window; it only has to exist for the window's events to reach its
    // hooks.
    CountingApplication application_;
};

TEST_F(SdlWindowTest, MouseBecomesOneTouchInDesignPoints)
{
    feed({mouse(SDL_MOUSEBUTTONDOWN, 160, 284)}); // the middle of the window
    feed({mouse(SDL_MOUSEMOTION, 80, 142), mouse(SDL_MOUSEMOTION, 40, 426)});
    feed({mouse(SDL_MOUSEBUTTONUP, 40, 426)});
    ASSERT_EQ(layer_->seen.size(), 3u);
    EXPECT_EQ(layer_->seen[0].what, "began 1");
    EXPECT_TRUE(layer_->seen[0].points[0].fuzzyEquals(Vec2(160, 284), 0.01f));
    EXPECT_EQ(layer_->seen[1].what, "moved 1"); // two moves in one frame: the last place counts
    EXPECT_TRUE(layer_->seen[1].points[0].fuzzyEquals(Vec2(40, 142), 0.01f));
    EXPECT_EQ(layer_->seen[2].what, "ended 1");
}

TEST_F(SdlWindowTest, FingersDownTogetherArriveTogether)
{
    feed({finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f), finger(SDL_FINGERDOWN, 12, 0.75f, 0.25f)});
    feed({finger(SDL_FINGERUP, 11, 0.25f, 0.5f)});
    // A motion and a release in the same frame are not merged: the layer sees the move first and
    // then the end, which makes four entries in all.
    feed({finger(SDL_FINGERMOTION, 12, 0.5f, 0.5f), finger(SDL_FINGERUP, 12, 0.5f, 0.5f)});
    ASSERT_EQ(layer_->seen.size(), 4u);
    EXPECT_EQ(layer_->seen[0].what, "began 2");
    EXPECT_TRUE(layer_->seen[0].points[0].fuzzyEquals(Vec2(80, 284), 0.01f));
    // The second finger is at 0.75 * 320 = 240 across and 0.25 * 568 = 142 down, which is 568 -
    // 142 = 426 from the bottom.
    EXPECT_TRUE(layer_->seen[0].points[1].fuzzyEquals(Vec2(240, 426), 0.01f));
    EXPECT_EQ(layer_->seen[1].what, "ended 1");
    EXPECT_EQ(layer_->seen[2].what, "moved 1");
    EXPECT_EQ(layer_->seen[3].what, "ended 1");
}

TEST_F(SdlWindowTest, EscAndBackspaceAreOnlyTheBackKeyAndCtrlQLeaves)
{
    SDL_Event ctrlQ = key(SDL_KEYDOWN, SDLK_q);
    ctrlQ.key.keysym.mod = KMOD_LCTRL;
    // The rows share one window and nothing between them clears its quit request, so the row that
    // quits has to stay last.
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        std::size_t backKeys;
        bool quits;
    } cases[] = {
        {"Esc", {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}, 1, false},
        {"Backspace", {key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYUP, SDLK_BACKSPACE)}, 1, false},
        {"Q alone", {key(SDL_KEYDOWN, SDLK_q), key(SDL_KEYUP, SDLK_q)}, 0, false},
        {"Ctrl+Q", {ctrlQ}, 0, true},
    };
    for (const auto& c : cases) {
        // Entries of the row before would otherwise be counted again.
        layer_->seen.clear();
        for (const SDL_Event& e : c.events)
            window_->handleEvent(e);
        window_->pumpEvents();
        director()->mainLoop();
        EXPECT_EQ(layer_->seen.size(), c.backKeys) << c.what;
        EXPECT_EQ(window_->isQuitRequested(), c.quits) << c.what;
    }
}

TEST_F(SdlWindowTest, TheHookSeesKeysAndTheWheelFirst)
{
    std::vector<Uint32> hooked;
    window_->setEventHook([&](const SDL_Event& e) {
        hooked.push_back(e.type);
        return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE; // takes Esc for itself
    });
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    feed({key(SDL_KEYDOWN, SDLK_m), wheel, key(SDL_KEYDOWN, SDLK_ESCAPE), mouse(SDL_MOUSEBUTTONDOWN, 1, 1)});
    EXPECT_EQ(hooked, (std::vector<Uint32>{SDL_KEYDOWN, SDL_MOUSEWHEEL, SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN}));
    ASSERT_EQ(layer_->seen.size(), 1u) << "a handled key goes no further; a click the hook declines is a touch";
    EXPECT_EQ(layer_->seen[0].what, "began 1");
}

TEST(SdlWindowPlacement, CrispPlacementDrawsWholePointsCentredAndTouchesFollowIt)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlWindow::Options options;
    options.zoom = 0.5f;
    options.framePixelsPerPoint = 2;
    options.width = 576; // 1.8 window pixels per design point fit
    options.height = 1022;
    options.hidden = true;
    std::unique_ptr<engine::SdlWindow> window;
    {
        LeakCheckPause pause;
        window = engine::SdlWindow::open(options);
    }
    ASSERT_TRUE(window) << SDL_GetError();
    window->attach();
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(2.0f);
    director->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    window->fitFrameToWindow();
    engine::Scene* scene = engine::Scene::create();
    RecordingLayer* layer = RecordingLayer::create();
    scene->addChild(layer);
    director->runWithScene(scene);
    director->mainLoop();

    const engine::Placement placement = window->getRenderer().getPlacement();
    EXPECT_EQ(placement.scaleX, 1.0f);
    EXPECT_EQ(placement.scaleY, 1.0f);
    EXPECT_EQ(placement.offsetX, 128.0f); // (576 - 320) / 2
    EXPECT_EQ(placement.offsetY, 227.0f); // (1022 - 568) / 2
    // the window's middle is the design area's middle; its top-left corner is the area's
    window->handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 288, 511));
    window->handleEvent(mouse(SDL_MOUSEBUTTONUP, 128, 227));
    window->pumpEvents();
    director->mainLoop();
    ASSERT_EQ(layer->seen.size(), 2u);
    EXPECT_TRUE(layer->seen[0].points[0].fuzzyEquals(Vec2(160, 284), 0.01f));
    EXPECT_TRUE(layer->seen[1].points[0].fuzzyEquals(Vec2(0, 568), 0.01f));
    director->reset();
}

TEST_F(SdlWindowTest, LosingTheWindowGoesToTheBackgroundOnceAndCancelsHeldTouches)
{
    feed({mouse(SDL_MOUSEBUTTONDOWN, 160, 284)});
    // Desktops can send both events for one minimise, so the second must not count as another
    // switch. The same holds for the two events on the way back.
    feed({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(application_.backgrounds, 1);
    EXPECT_EQ(application_.foregrounds, 0);
    feed({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(application_.backgrounds, 1);
    EXPECT_EQ(application_.foregrounds, 1);
    ASSERT_EQ(layer_->seen.size(), 2u);
    EXPECT_EQ(layer_->seen[1].what, "cancelled 1");
    // the button comes up after the window was lost: no second end
    feed({mouse(SDL_MOUSEBUTTONUP, 160, 284)});
    // The cancel already ended the touch, so the late release finds nothing to end.
    EXPECT_EQ(layer_->seen.size(), 2u);
}

TEST_F(SdlWindowTest, ResizingKeepsTheDesignResolutionAndPolicy)
{
    // The size changes at once but the notice is handed over directly, so the test does not depend
    // on when SDL queues its own.
    SDL_SetWindowSize(window_->getSdlWindow(), 400, 568);
    window_->handleEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    const engine::GLView* view = director()->getOpenGLView();
    // The frame is the window divided by the zoom of 0.5: 400 x 568 becomes 800 x 1136.
    EXPECT_EQ(view->getFrameSize(), engine::Size(800, 1136));
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(320, 568));
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::SHOW_ALL);
    // a tap in the middle of the wider window is still the middle of the design area
    feed({mouse(SDL_MOUSEBUTTONDOWN, 200, 284)});
    ASSERT_EQ(layer_->seen.size(), 1u);
    // The 400-pixel window has borders of (400 - 320) / 2 = 40, so window x 200 is design x 160.
    EXPECT_TRUE(layer_->seen[0].points[0].fuzzyEquals(Vec2(160, 284), 0.01f));
}

} // namespace
