#pragma once
// The desktop's own keys, the mouse's wheel and hover, and the gamepad, on top of the window's
// touches and back key:
//   Esc closes what is on top (the message history, the quit question, the how-to card, a
//   picture's or board's close button, a notice), goes back from floor select to the title,
//   and only then is the back key; Enter and Space press the focused button, else the quit
//   question's yes, the open message or picture, the only button, or the screen's middle where
//   a screen has no buttons; arrows and Tab move the focus, the hover shows it; the wheel
//   scrolls the item strip and floor select, and over the stage (or Page Up) opens the message
//   history; M mutes, - and + change the volume, Z switches between filling the screen and whole
//   pixels, F12 saves a screenshot. A gamepad's d-pad and left stick move the focus, A presses,
//   B is Esc and Start the back key. Changed settings are written at once.

#include "DesktopSettings.h"
#include "FocusRing.h"
#include "MessageHistory.h"

#include <map>
#include <memory>
#include <string>

union SDL_Event;
struct _SDL_GameController;

namespace engine {
class SdlAudioBackend;
class SdlWindow;
} // namespace engine

class DesktopControls {
public:
    static constexpr float wheelPoints = 32.0f; // one wheel notch: one item of the strip
    static constexpr int stickDeadZone = 16000; // of 32767: a push of the stick beyond this moves the focus once

    DesktopControls(engine::SdlWindow& window, DesktopSettings& settings, std::string settingsFile,
                    std::shared_ptr<engine::SdlAudioBackend> audio);
    ~DesktopControls();
    DesktopControls(const DesktopControls&) = delete;
    DesktopControls& operator=(const DesktopControls&) = delete;

    bool handle(const SDL_Event& event); // the window's event hook: true when used
    void update();                       // once a step: the focus frame follows its button
    void applySound();                   // the settings' volume and mute to the mixer
    void saveSettings();                 // writes the file when something changed since the last write
    void setSettingsWritable(bool writable) { writable_ = writable; }

    bool closeTop();                         // Esc: true when it closed something or went back a screen
    bool press();                            // Enter: true when it pressed something
    static bool tapOpenMessage();            // a tap on the stage's open message window; false when none is open
    static bool scroll(float notches);       // the item strip or floor select, toward the start for positive notches
    static std::string picturesFolder();     // the XDG pictures folder
    bool saveScreenshot(std::string& where); // a new PNG there; where says the file
    FocusRing& focus() { return focus_; }
    MessageHistory& history() { return history_; }
    std::size_t gamepadCount() const { return gamepads_.size(); }

private:
    bool handleKey(const SDL_Event& event);
    bool handleWheel(const SDL_Event& event);
    bool handleGamepad(const SDL_Event& event);
    bool move(FocusRing::Way way);
    void changeSound(float volume, bool muted);
    static void backKey();

    engine::SdlWindow& window_;
    DesktopSettings& settings_;
    DesktopSettings saved_;
    std::string settingsFile_;
    bool writable_ = true;
    std::shared_ptr<engine::SdlAudioBackend> audio_;
    FocusRing focus_;
    MessageHistory history_;
    bool escapeUsed_ = false;                      // the Esc press closed something: its release is no back key
    std::map<int, _SDL_GameController*> gamepads_; // by joystick instance id
    int stickX_ = 0, stickY_ = 0;                  // -1, 0, 1: where the stick was pushed last
};
