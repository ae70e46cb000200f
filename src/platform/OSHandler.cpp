/*
 * Carries the game's requests out to the platform and the activity's events back in. Outgoing
 * calls trace themselves first; those backed by a plug-in then load it by name and pass it a map
 * of strings, while the device queries read DeviceInfo or a plug-in's answer. Incoming events go
 * through deliver, which posts a closure to the main loop to call the delegate. The delegate
 * pointer is the state that joins the two ends: without one, events are dropped.
 */
#include "platform/OSHandler.h"

#include "platform/DeviceInfo.h"
#include "platform/OSHandlerDelegate.h"

#include "engine/MainThread.h"
#include "engine/PluginRegistry.h"
#include "engine/Trace.h"

#include <locale>
#include <sstream>
#include <utility>

namespace Kelo {

namespace {

// Ad identifiers are configuration of the build; they are handed to the plug-ins and never shown.
#ifndef VORTALIS_AID_ID
#define VORTALIS_AID_ID "vortalisaid00001"
#endif
#ifndef VORTALIS_ADSTIR_MEDIA_ID
#define VORTALIS_ADSTIR_MEDIA_ID "MEDIA-vortalis"
#endif
#ifndef VORTALIS_ICON_AD_ID
#define VORTALIS_ICON_AD_ID "vortalis-icon-ads-01"
#endif
constexpr const char* aidId = VORTALIS_AID_ID;
constexpr const char* adstirMediaId = VORTALIS_ADSTIR_MEDIA_ID;
constexpr const char* iconAdId = VORTALIS_ICON_AD_ID;

// The registry is asked for plug-ins by these names. Where JniPlugin is the fallback, each is also
// the last part of a Java class path, so a changed name needs a Java class to match.
constexpr const char* interstitialPlugin = "AdsAid";
constexpr const char* wallPlugin = "AdsAmoad";
constexpr const char* bannerPlugin = "AdsAdstir";
constexpr const char* iconPlugin = "AdsIcon";
constexpr const char* sharePlugin = "ShareIntent";

// Constructing a std::string from a null pointer is undefined, so the C string arguments pass
// through here and null becomes "".
std::string text(const char* value)
{
    return value ? value : "";
}

// Numbers travel to the plug-ins as a default output stream writes them: 80.0f is "80".
template <class Number>
std::string decimal(Number value)
{
    std::ostringstream out;
    // The classic locale keeps the decimal point and leaves out digit grouping, whatever the
    // global locale is. The stream's default precision is six significant digits, so 1234.567f
    // travels as "1234.57".
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

void trace(const char* call, engine::ValueVector args = {})
{
    if (engine::Trace::enabled())
        engine::Trace::emit("os", {{"call", call}, {"args", std::move(args)}});
}

// Every operation loads its plug-in afresh; one that is not there makes the operation do nothing.
template <class Use>
void withPlugin(const char* name, Use use)
{
    // use runs before this returns, so callers may capture their locals by reference, as
    // getCountryCodeString does to bring its result out.
    if (auto plugin = engine::PluginRegistry::getInstance().loadPlugin(name))
        use(*plugin);
}

void show(const char* pluginName, const engine::PluginParams& params = {})
{
    withPlugin(pluginName, [&](engine::Plugin& plugin) { plugin.showAds(params, engine::Plugin::kPositionDefault); });
}

void configure(const char* pluginName, const engine::PluginParams& info)
{
    withPlugin(pluginName, [&](engine::Plugin& plugin) { plugin.configDeveloperInfo(info); });
}

void share(const engine::PluginParams& params)
{
    withPlugin(sharePlugin, [&](engine::Plugin& plugin) { plugin.share(params); });
}

// Runs one activity callback on the main loop against the delegate current at that moment.
template <class Call>
void deliver(Call call)
{
    // With no delegate the event is dropped here and nothing is queued, so one that arrives before
    // setDelegate is not kept for a later delegate.
    if (!OSHandler::getInstance()->getDelegate())
        return;
    engine::MainThread::post([call = std::move(call)]() {
        // The delegate is looked up again because it may have been replaced or cleared between the
        // post and this run; a pointer captured earlier could refer to a destroyed object.
        if (OSHandlerDelegate* delegate = OSHandler::getInstance()->getDelegate())
            call(*delegate);
    });
}

} // namespace

OSHandler* OSHandler::getInstance()
{
    // Created on the first call and not deleted, so it remains usable while static objects are
    // being destroyed at exit.
    static OSHandler* instance = new OSHandler();
    return instance;
}

void OSHandler::setDelegate(OSHandlerDelegate* delegate)
{
    // Only the pointer is kept, so whoever sets a delegate has to clear or replace it before that
    // object is destroyed. After a null, events already queued find no delegate and do nothing.
    delegate_ = delegate;
}

const char* OSHandler::getUUID()
{
    trace("getUUID");
    // Main thread only, like every caller; the text stays valid until the next call.
    static std::string uuid;
    // DeviceInfo returns a temporary, whose c_str would dangle after the return; the static gives
    // the text somewhere to live.
    uuid = DeviceInfo::uuid();
    return uuid.c_str();
}

float OSHandler::getOSVersion()
{
    trace("getOSVersion");
    return DeviceInfo::osVersion();
}

float OSHandler::getAppVersion()
{
    trace("getAppVersion");
    // A constant that does not depend on the platform; LogSender puts it into both log URLs.
    return 1.0f;
}

std::string OSHandler::getCountryCodeString()
{
    trace("getCountryCodeString");
    std::string countryCode;
    // Whatever the share plug-in answers to getSDKVersion is taken as the country code, so that
    // Java method has to supply it. When the plug-in is not there the code stays empty.
    withPlugin(sharePlugin, [&](engine::Plugin& plugin) { countryCode = plugin.getSDKVersion(); });
    return countryCode;
}

void OSHandler::showIntersticial()
{
    trace("showIntersticial");
    show(interstitialPlugin);
}

void OSHandler::showIntersticial(unsigned int kind)
{
    // The kind is recorded in the trace; the plug-in receives the same call as from the overload
    // without it.
    trace("showIntersticial", {kind});
    show(interstitialPlugin);
}

void OSHandler::showWall()
{
    trace("showWall");
    show(wallPlugin);
}

void OSHandler::showWall(unsigned int kind)
{
    trace("showWall", {kind});
    show(wallPlugin);
}

void OSHandler::showBannerOnBottom()
{
    trace("showBannerOnBottom");
    // The id has to reach the plug-in before showAds. It is sent on every show because the plug-in
    // is loaded afresh each time, so earlier configuration is not relied on.
    configure(bannerPlugin, {{"AdstirID", adstirMediaId}});
    show(bannerPlugin);
}

void OSHandler::showBannerOnBottom(unsigned int kind)
{
    trace("showBannerOnBottom", {kind});
    configure(bannerPlugin, {{"AdstirID", adstirMediaId}});
    show(bannerPlugin);
}

void OSHandler::showIconsOnTop()
{
    trace("showIconsOnTop");
    configure(iconPlugin, {{"AstID", iconAdId}});
    show(iconPlugin);
}

void OSHandler::showSpotIcon(float x, float y, int tag, bool load)
{
    trace("showSpotIcon", {x, y, tag, load});
    // The map holds only strings, so 80.0f goes as "80" and the flag as "1" or "0". hideSpotIcon
    // sends the tag under the same key and in the same form, which lets the plug-in match the two.
    // showIconsOnTop calls the same plug-in with an empty map.
    show(iconPlugin, {{"x", decimal(x)}, {"y", decimal(y)}, {"tag", decimal(tag)}, {"load", load ? "1" : "0"}});
}

void OSHandler::hideSpotIcon(int tag)
{
    trace("hideSpotIcon", {tag});
    withPlugin(iconPlugin, [&](engine::Plugin& plugin) { plugin.hideAds({{"tag", decimal(tag)}}); });
}

void OSHandler::onBackButtonPressed()
{
    trace("onBackButtonPressed");
    // The exit key is what sets this call apart from showIntersticial, which shows the same
    // plug-in with an empty map.
    show(interstitialPlugin, {{"exit", "1"}});
}

void OSHandler::applicationDidFinishLaunching()
{
    trace("applicationDidFinishLaunching");
    // showIntersticial does not configure the plug-in itself, so the id has to be handed over
    // here, before the first show.
    configure(interstitialPlugin, {{"AidID", aidId}});
}

void OSHandler::applicationDidEnterBackground()
{
    trace("applicationDidEnterBackground");
    withPlugin(interstitialPlugin, [](engine::Plugin& plugin) { plugin.hideAds({}); });
}

void OSHandler::applicationWillEnterForeground()
{
    trace("applicationWillEnterForeground");
    // Hands over the id again on return, after applicationDidEnterBackground has called hideAds on
    // the same plug-in.
    configure(interstitialPlugin, {{"AidID", aidId}});
}

void OSHandler::openUrl(const char* url)
{
    trace("openUrl", {text(url)});
    // Links and posts all go through the plug-in's one share operation, and the type value tells
    // it which is meant: "url", "twitter", "facebook" or "line". A key whose argument was null is
    // still present, with empty text.
    share({{"type", "url"}, {"url", text(url)}});
}

void OSHandler::navigateToTwitter(const char* message, const char* url)
{
    trace("navigateToTwitter", {text(message), text(url)});
    share({{"type", "twitter"}, {"text", text(message)}, {"url", text(url)}});
}

void OSHandler::navigateToFacebook(const char* message, const char* url)
{
    trace("navigateToFacebook", {text(message), text(url)});
    share({{"type", "facebook"}, {"text", text(message)}, {"url", text(url)}});
}

void OSHandler::navigateToLine(const char* message)
{
    trace("navigateToLine", {text(message)});
    // This type has no url key at all, unlike the other three.
    share({{"type", "line"}, {"text", text(message)}});
}

void OSHandler::registerLocalNotification(int seconds, const char* message)
{
    trace("registerLocalNotification", {seconds, text(message)});
}

void OSHandler::clearLocalNotification()
{
    trace("clearLocalNotification");
}

void OSHandler::sendFlurryEvent(const char* eventName)
{
    trace("sendFlurryEvent", {text(eventName)});
}

void OSHandler::showReviewPopup()
{
    trace("showReviewPopup");
}

void OSHandler::postImageToFacebook(int*, const char* message, const char* url)
{
    trace("postImageToFacebook", {text(message), text(url)});
}

void OSHandler::postImageToTwitter(int*, const char* message, const char* url)
{
    trace("postImageToTwitter", {text(message), text(url)});
}

void OSHandler::gameCenterLogin()
{
    trace("gameCenterLogin");
}

void OSHandler::gameCenterLeadersBoard()
{
    trace("gameCenterLeadersBoard");
}

void OSHandler::gameCenterAchievement()
{
    trace("gameCenterAchievement");
}

void OSHandler::gameCenterLeadersBoardSubmit(long score)
{
    trace("gameCenterLeadersBoardSubmit", {score});
}

void OSHandler::gameCenterAchievementSubmit(const char* achievementId, double percent)
{
    trace("gameCenterAchievementSubmit", {text(achievementId), percent});
}

void OSHandler::deliverRemoteAdExists(std::string first, std::string second, std::string third)
{
    // The closure owns the three texts because it runs after this call has returned. The pointers
    // passed to the delegate are good only during the callback, so a delegate that keeps a text
    // has to copy it.
    deliver([first = std::move(first), second = std::move(second), third = std::move(third)](OSHandlerDelegate& delegate) {
        delegate.onRemoteAdExists(first.c_str(), second.c_str(), third.c_str());
    });
}

void OSHandler::deliverReviewOpened()
{
    deliver([](OSHandlerDelegate& delegate) { delegate.onReviewOpened(); });
}

void OSHandler::deliverPostedTwitter()
{
    deliver([](OSHandlerDelegate& delegate) { delegate.onPostedTwitter(); });
}

void OSHandler::deliverPostedFacebook()
{
    deliver([](OSHandlerDelegate& delegate) { delegate.onPostedFacebook(); });
}

} // namespace Kelo
