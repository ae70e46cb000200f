#pragma once
// One run of the desktop player: the window, the sound, the game and the desktop's controls,
// and the loop that paces the director's fixed steps by the wall clock. Tests and benchmarks
// open one and drive it step by step through real SDL events.

#include "DesktopControls.h"
#include "DesktopPlayer.h"
#include "DesktopSettings.h"
#include "ScreenFingerprint.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace engine {
class SdlAudioBackend;
class SdlWindow;
} // namespace engine

namespace Kelo {
class GameApplication;
}

class DesktopSession {
public:
    // Opens everything; nullptr after saying why on report, with the exit status in status.
    static std::unique_ptr<DesktopSession> open(const DesktopOptions& options, std::ostream& report, int& status);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    bool pump(); // takes in waiting events; false once the player quits
    void step(); // one fixed step of the game
    // Paces steps by the wall clock until the player quits, or for seconds of play when that is
    // over 0 (else the options' quit-after time); the exit status.
    int run(double seconds = 0.0);

    engine::SdlWindow& window() { return *window_; }
    DesktopControls& controls() { return *controls_; }
    const DesktopSettings& settings() const { return settings_; }
    unsigned long steps() const { return steps_; }

private:
    DesktopSession() = default;
    void rememberPlace();
    void showSaveProblem();

    DesktopOptions options_;
    std::string settingsFile_;
    DesktopSettings settings_;
    std::unique_ptr<engine::SdlWindow> window_;
    std::shared_ptr<engine::SdlAudioBackend> mixer_;
    std::unique_ptr<DesktopControls> controls_;
    std::unique_ptr<Kelo::GameApplication> application_;
    ScreenFingerprint fingerprint_;
    std::shared_ptr<bool> quit_ = std::make_shared<bool>(false);
    std::string saveProblem_;                  // the notice for a save folder that cannot be written
    const void* saveProblemShownOn_ = nullptr; // the scene it was last put on
    unsigned long steps_ = 0;
};
