#pragma once
// The desktop window: opens it, draws the director's scenes into it and turns its events into
// the director's queued input.
//
// The GL view's frame is the device the game believes it runs on (640 x 1136 pixels by
// default); the window shows it at a fixed zoom chosen at start so it fits the screen. Resizing
// the window changes the frame by the same zoom, and the design resolution and policy stay.
// Mouse and touch become touches in frame pixels; Esc, Backspace and the Android back key
// become the back key (Esc then also closes the window); F11 toggles full screen; minimising or
// losing focus sends the application to the background, and regaining it brings it back.
// Main thread only.

#include "engine/Director.h"
#include "engine/Renderer.h"

#include <cstdint>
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
        int frameWidth = 640;                               // device pixels the game sees
        int frameHeight = 1136;
        float zoom = 0.0f;                                  // window pixels per frame pixel; 0: fit the screen, at most 1
        bool hidden = false;                                // no window on the screen (tests)
    };

    static bool displayAvailable();                         // true when SDL can open a video device
    static std::unique_ptr<SdlWindow> open(const Options& options); // nullptr when no window opens
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void attach();                                          // gives the director a GL view of the frame and a render hook
    bool pumpEvents();                                      // queues input from waiting events; false once the window is closed
    void handleEvent(const SDL_Event& event);               // one event (pumpEvents calls it)
    void toggleFullscreen();
    float getZoom() const { return zoom_; }
    bool isInBackground() const { return background_; }
    bool isQuitRequested() const { return quit_; }
    Renderer& getRenderer() { return *renderer_; }
    SDL_Window* getSdlWindow() const;
    void drawNow();                                         // draws the running scene and shows it

private:
    SdlWindow() = default;
    void drawIfChanged(Scene* scene);                       // the render hook: draws only after a step that changed something
    void draw(Scene* scene);
    void resized();
    void goBackground();
    void goForeground();
    void addTouch(TouchPhase phase, const TouchPoint& point);
    void flushTouches();
    int touchIdForFinger(std::int64_t finger, bool create);
    TouchPoint framePointFromWindow(int id, int x, int y) const;
    float frameWidth() const;                               // the GL view's frame, pixels
    float frameHeight() const;

    struct Handle;
    std::unique_ptr<Handle> window_;
    std::unique_ptr<Renderer> renderer_;
    int frameWidth_ = 0;                                    // the frame asked for at start
    int frameHeight_ = 0;
    float zoom_ = 1.0f;
    bool background_ = false;
    bool quit_ = false;
    bool redraw_ = true;                                    // the window needs drawing whatever the step did
    std::map<std::int64_t, int> fingers_;                   // SDL finger -> touch id (the mouse is 0)
    std::map<int, TouchPoint> held_;                        // touches down, by id, where last seen
    std::vector<TouchPoint> pending_;                       // touches of one phase waiting to be queued together
    int pendingPhase_ = -1;
};

} // namespace engine
