#pragma once
// The desktop window: opens it, draws the director's scenes into it and turns its events into
// the director's queued input.
//
// The GL view's frame is the device the game believes it runs on (640 x 1136 pixels by
// default); the window shows it at a zoom chosen at start so it fits the screen. Resizing the
// window changes the frame by the same zoom, and the design resolution and policy stay. With
// crisp placement the design area is drawn at a whole number of window pixels per design
// point, centred, so no row of the pixel art or the pixel font drops out; with fill placement
// too where that fills nine tenths of the window, else it is drawn at the next whole number
// into a texture that is scaled down smoothly. A shown part of the design (say, without its ad
// strips) is fitted in place of the whole. Where the window manager puts the window elsewhere
// than asked, the window is asked again, corrected by the difference, so it does not drift;
// where it stands is read back on every pump for a while, since a corrected place may come
// with no move event.
// A step's picture is presented only when the change test finds it differs.
// Mouse and touch become touches in frame pixels; Esc, Backspace and the Android back key
// become the back key and nothing else; Ctrl+Q and closing the window quit; F11 toggles full
// screen; minimising or losing focus sends the application to the background, and regaining
// it brings it back. Keys, the wheel, pointer motion, clicks and gamepad events go to the
// event hook first; one it uses is drawn at the next step. Main thread only.

#include "engine/Director.h"
#include "engine/Renderer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class Scene;

class SdlWindow {
public:
    struct Options {
        std::string title = "Vortalis";
        int frameWidth = 640; // device pixels the game sees
        int frameHeight = 1136;
        float zoom = 0.0f;                       // window pixels per frame pixel; 0: fit the screen, at most 1
        int framePixelsPerPoint = 0;             // over 0: crisp placement, the zoom fitted in whole points
        bool fill = false;                       // whole points when they fill the window well, else scaled down smoothly
        Rect shown;                              // design points the window shows; empty: the whole design area
        int minimumWidth = 0, minimumHeight = 0; // the smallest the window may be made, window points
        bool hidden = false;                     // no window on the screen (tests)
        int x = -1, y = -1;                      // where the window opens; -1: centred
        int width = 0, height = 0;               // the window's size; 0: the frame at the zoom
        bool fullscreen = false;
    };
    struct Geometry { // the window's place when it is not full screen
        int x = 0, y = 0, width = 0, height = 0;
        bool fullscreen = false;
    };
    // Brings the window's inside to a meant place under a window manager that may put the frame,
    // not the inside, where a window is asked to be, and may do so on some asks only (the first,
    // before the frame is known): a new place the window is seen at is asked for again, then
    // corrected by its distance from the meant one, a few times at most. Plain arithmetic, so any manager can be tried.
    struct Settler {
        static constexpr int corrections = 3;
        int meantX = 0, meantY = 0;
        int askX = 0, askY = 0; // the place asked for last
        int seenX = 0, seenY = 0;
        int left = 0;
        // Settling on x, y, with the window now at nowX, nowY: that place is no answer yet.
        void begin(int x, int y, int nowX, int nowY);
        bool see(int x, int y); // the window is at x, y: true when askX, askY is to be asked now
    };
    using EventHook = std::function<bool(const SDL_Event&)>; // true when it has handled the event

    static bool displayAvailable(); // true when SDL can open a video device
    // Window pixels per design point for a picture that fits at `fits`: the whole number below
    // it when that fills at least 90 % as much (or always, for whole pixels only), else fits.
    static float sharpScale(float fits, bool wholeOnly);
    static std::unique_ptr<SdlWindow> open(const Options& options); // nullptr when no window opens
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void attach();                            // gives the director a GL view of the frame and a render hook
    void fitFrameToWindow();                  // the frame follows the window's size at the zoom
    bool pumpEvents();                        // queues input from waiting events; false once the window is closed
    void handleEvent(const SDL_Event& event); // one event (pumpEvents calls it)
    void toggleFullscreen();
    void setEventHook(const EventHook& hook) { hook_ = hook; } // sees every key, wheel and pointer motion event before the window does
    // Asked before a step's picture is drawn when the director says the step may have changed
    // it: false skips the frame (nothing on the screen would differ).
    void setChangeTest(const std::function<bool(Scene*)>& test) { changeTest_ = test; }
    void requestRedraw() { redraw_ = true; } // the next step draws whatever it did
    // Whole window pixels per design point, or filling the window (scaled down smoothly).
    void setWholePixels(bool whole)
    {
        crisp_ = whole;
        fill_ = !whole;
        redraw_ = true;
    }
    unsigned long getFramesShown() const { return framesShown_; }
    Vec2 designPointFromWindow(int x, int y) const; // a window point in design points (origin bottom-left)
    void requestQuit() { quit_ = true; }
    bool setIcon(const std::string& pngFile);        // the window's icon; false when the picture does not load
    bool saveScreenshot(const std::string& pngFile); // draws the running scene and writes what the window shows
    Geometry getGeometry() const;
    float getZoom() const { return zoom_; }
    bool isInBackground() const { return background_; }
    bool isQuitRequested() const { return quit_; }
    Renderer& getRenderer() { return *renderer_; }
    SDL_Window* getSdlWindow() const;
    void drawNow(); // draws the running scene and shows it

private:
    SdlWindow() = default;
    void drawIfChanged(Scene* scene); // the render hook: draws only after a step that changed something
    void draw(Scene* scene);
    void drawSmooth(Scene* scene, const Placement& onWindow); // at whole points off the window, scaled down onto it
    Placement placement() const;                              // design points onto the drawable's pixels
    void handleKey(const SDL_Event& event);
    void remember();                                 // notes the windowed place while not full screen
    void settleOn(int x, int y, int nowX, int nowY); // watches the window come to x, y from nowX, nowY
    void settle(int x, int y);                       // the window is seen at x, y: asked again where that is off
    void noteMove(int x, int y);
    void goBackground();
    void goForeground();
    void addTouch(TouchPhase phase, const TouchPoint& point);
    void flushTouches();
    int touchIdForFinger(std::int64_t finger, bool create);
    TouchPoint framePointFromWindow(int id, int x, int y) const;
    float frameWidth() const; // the GL view's frame, pixels
    float frameHeight() const;

    struct Handle;
    std::unique_ptr<Handle> window_;
    std::unique_ptr<Renderer> renderer_;
    int frameWidth_ = 0; // the frame asked for at start
    int frameHeight_ = 0;
    float zoom_ = 1.0f;
    bool crisp_ = false;
    bool fill_ = false;
    Rect shown_;
    // While pumps are left after a place we asked for, where the window is seen is settled
    // towards it and the meant place is the one remembered.
    Settler settler_;
    int pumpsLeft_ = 0;
    std::function<bool(Scene*)> changeTest_;
    unsigned long framesShown_ = 0;
    struct Target;
    std::unique_ptr<Target> target_; // the whole-point picture of smooth scaling
    Geometry windowed_;              // the place to come back to from full screen
    EventHook hook_;
    bool background_ = false;
    bool quit_ = false;
    bool redraw_ = true;                  // the window needs drawing whatever the step did
    std::map<std::int64_t, int> fingers_; // SDL finger -> touch id (the mouse is 0)
    std::map<int, TouchPoint> held_;      // touches down, by id, where last seen
    std::vector<TouchPoint> pending_;     // touches of one phase waiting to be queued together
    int pendingPhase_ = -1;
};

} // namespace engine
