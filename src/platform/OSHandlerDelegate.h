#pragma once
// The callbacks that the host platform's activity sends to the running game.
// Every scene implements it; OSHandler holds the scene that was initialised last.

namespace Kelo {

class OSHandlerDelegate {
public:
    virtual ~OSHandlerDelegate() = default;

    virtual void onRemoteAdExists(const char* first, const char* second, const char* third) = 0;
    virtual void onReviewOpened() = 0;
    virtual void onPostedTwitter() = 0;
    virtual void onPostedFacebook() = 0;

    // Lifecycle notifications; the bridge never calls these.
    virtual void applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace Kelo
