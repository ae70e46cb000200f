#pragma once
// The application object the engine starts once per process: launch (resolution, sound and
// sheet preloads, the first scene, ad set-up) and the background and foreground changes.

#include "engine/Application.h"

namespace Kelo {

class GameApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;  // runs the launch steps in order; true
    void applicationDidEnterBackground() override;  // stops frames and sounds, then hides the ads
    void applicationWillEnterForeground() override; // resumes frames and sounds, then asks for an interstitial

    void setResolution(); // design size and policy from the frame size
    void preloadSound();  // the title music and the common effects
    void preloadPlist();  // the object and item sheets

    static constexpr float contentScaleFactor = 2.0f;
    static constexpr float tallFrameHeight = 1136.0f;
    static constexpr float tallFrameMinWidth = 640.0f;
};

} // namespace Kelo
