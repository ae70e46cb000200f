#pragma once
// The one place where the game talks to its host platform: device facts, ads,
// sharing and links, the application life cycle, and the activity's callbacks.
// Everything but the delegate is a class-level operation; all of them are for the
// main thread except the deliver* entry points, which any thread may call.

#include <atomic>
#include <string>

namespace Kelo {

class OSHandlerDelegate;

class OSHandler {
public:
    static OSHandler* getInstance(); // created on first use, never destroyed

    void setDelegate(OSHandlerDelegate* delegate); // not owned; the scene initialised last
    OSHandlerDelegate* getDelegate() const { return delegate_.load(); }

    // Device facts for the install and access logs.
    static const char* getUUID();              // device id as UTF-8; "" when unavailable
    static float getOSVersion();               // 0.0 when unavailable
    static float getAppVersion();              // always 1.0
    static std::string getCountryCodeString(); // the share plug-in's SDK-version answer

    // Ads. The unsigned arguments are accepted and ignored.
    static void showIntersticial();
    static void showIntersticial(unsigned int kind);
    static void showWall();
    static void showWall(unsigned int kind);
    static void showBannerOnBottom();
    static void showBannerOnBottom(unsigned int kind);
    static void showIconsOnTop();
    static void showSpotIcon(float x, float y, int tag, bool load);
    static void hideSpotIcon(int tag);
    static void onBackButtonPressed(); // asks the interstitial plug-in for its exit ad

    // Application life cycle, called by the application object.
    static void applicationDidFinishLaunching();  // after the first scene has started
    static void applicationDidEnterBackground();  // after animation and sounds are paused
    static void applicationWillEnterForeground(); // after animation resumes, before sounds

    // Sharing and links.
    static void openUrl(const char* url);
    static void navigateToTwitter(const char* text, const char* url);
    static void navigateToFacebook(const char* text, const char* url);
    static void navigateToLine(const char* text);

    // Services this platform does not offer; callers call them at their fixed points anyway.
    static void registerLocalNotification(int seconds, const char* message);
    static void clearLocalNotification();
    static void sendFlurryEvent(const char* eventName);
    static void showReviewPopup();
    static void postImageToFacebook(int* image, const char* text, const char* url);
    static void postImageToTwitter(int* image, const char* text, const char* url);
    static void gameCenterLogin();
    static void gameCenterLeadersBoard();
    static void gameCenterAchievement();
    static void gameCenterLeadersBoardSubmit(long score);
    static void gameCenterAchievementSubmit(const char* achievementId, double percent);

    // The activity's callbacks, safe from any thread. One that arrives while no delegate is
    // registered is dropped; the others are queued for the main loop and reach, in arrival
    // order, the delegate current when the loop runs them.
    static void deliverRemoteAdExists(std::string first, std::string second, std::string third);
    static void deliverReviewOpened();
    static void deliverPostedTwitter();
    static void deliverPostedFacebook();

private:
    OSHandler() = default;
    // Written on the main thread; read by the callbacks' threads only to see whether one is set.
    std::atomic<OSHandlerDelegate*> delegate_{nullptr};
};

} // namespace Kelo
