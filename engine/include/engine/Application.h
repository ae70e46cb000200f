#pragma once
// The application object: the engine creates one per process and calls its hooks on launch and
// on going to and coming back from the background.

namespace engine {

enum class Platform { ANDROID,
                      IPHONE,
                      IPAD };

class Application {
public:
    Application();          // becomes the process's application object
    virtual ~Application(); // stops being it
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance(); // the live application object, or nullptr

    virtual bool applicationDidFinishLaunching() = 0; // set-up after launch; false aborts the run
    virtual void applicationDidEnterBackground() {}   // the app went to the background
    virtual void applicationWillEnterForeground() {}  // the app is about to come back

    static Platform getTargetPlatform();              // the platform the game runs as (Android unless set)
    static void setTargetPlatform(Platform platform); // runs the game as another platform (tests, runner)
};

} // namespace engine
