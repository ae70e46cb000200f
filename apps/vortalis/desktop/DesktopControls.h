#pragma once
// The desktop's own keys and the mouse wheel, on top of the window's touches and back key:
// Enter and Space tap the open message window, the wheel scrolls the item strip and floor
// select, M mutes, - and + change the volume, F12 saves a screenshot. Sound changes are kept
// in the settings file at once.

#include "DesktopSettings.h"

#include <memory>
#include <string>

union SDL_Event;

namespace engine {
class SdlAudioBackend;
class SdlWindow;
} // namespace engine

class DesktopControls {
public:
    static constexpr float wheelPoints = 32.0f;             // one wheel notch: one item of the strip

    DesktopControls(engine::SdlWindow& window, DesktopSettings& settings, std::string settingsFile,
                    std::shared_ptr<engine::SdlAudioBackend> audio);

    bool handle(const SDL_Event& event);                    // the window's event hook: true when used
    void applySound();                                      // the settings' volume and mute to the mixer
    void saveSettings();                                    // writes the file when something changed since the last write

    static bool tapOpenMessage();                           // a tap on the stage's open message window; false when none is open
    static bool scroll(float notches);                      // the item strip or floor select, toward the start for positive notches
    static std::string picturesFolder();                    // the XDG pictures folder
    bool saveScreenshot(std::string& where);                // a new PNG there; where says the file

private:
    void changeSound(float volume, bool muted);

    engine::SdlWindow& window_;
    DesktopSettings& settings_;
    DesktopSettings saved_;
    std::string settingsFile_;
    std::shared_ptr<engine::SdlAudioBackend> audio_;
};
