#include "PlatformFixture.h"

#include "platform/DeviceInfo.h"

#include <functional>

using Kelo::OSHandler;

namespace {

// One plug-in call as the recording plug-in reports it. In the table below, position is 0 for
// showAds and -1 for every other operation.
struct ExpectedCall {
    std::string plugin;
    std::string op;
    engine::PluginParams params;
    int position;
};

struct OperationCase {
    const char* name;
    std::function<void()> run;
    std::vector<ExpectedCall> calls;
};

// These ids are written out again here instead of being shared with the code under test, so a
// change to an id there has to be repeated here on purpose.
const std::string aidId = "vortalisaid00001";
const std::string adstirId = "MEDIA-vortalis";
const std::string iconId = "vortalis-icon-ads-01";

} // namespace

class OSHandlerOperations : public PlatformFixture {};

TEST_F(OSHandlerOperations, EachOperationMakesExactlyItsPluginCalls)
{
    const std::vector<OperationCase> cases = {
        {"showIntersticial()", [] { OSHandler::showIntersticial(); }, {{"AdsAid", "showAds", {}, 0}}},
        {"showIntersticial(7)", [] { OSHandler::showIntersticial(7); }, {{"AdsAid", "showAds", {}, 0}}},
        {"showWall(2)", [] { OSHandler::showWall(2); }, {{"AdsAmoad", "showAds", {}, 0}}},
        {"showWall()", [] { OSHandler::showWall(); }, {{"AdsAmoad", "showAds", {}, 0}}},
        {"showBannerOnBottom(2)", [] { OSHandler::showBannerOnBottom(2); }, {{"AdsAdstir", "configDeveloperInfo", {{"AdstirID", adstirId}}, -1}, {"AdsAdstir", "showAds", {}, 0}}},
        {"showIconsOnTop()", [] { OSHandler::showIconsOnTop(); }, {{"AdsIcon", "configDeveloperInfo", {{"AstID", iconId}}, -1}, {"AdsIcon", "showAds", {}, 0}}},
        {"showSpotIcon(80, 140, 1, false)", [] { OSHandler::showSpotIcon(80, 140, 1, false); }, {{"AdsIcon", "showAds", {{"load", "0"}, {"tag", "1"}, {"x", "80"}, {"y", "140"}}, 0}}},
        {"showSpotIcon(180.5, 284, 4, true)", [] { OSHandler::showSpotIcon(180.5f, 284, 4, true); }, {{"AdsIcon", "showAds", {{"load", "1"}, {"tag", "4"}, {"x", "180.5"}, {"y", "284"}}, 0}}},
        {"showSpotIcon keeps six significant digits", [] { OSHandler::showSpotIcon(1234567.0f, 0.1f, -2, false); }, {{"AdsIcon", "showAds", {{"load", "0"}, {"tag", "-2"}, {"x", "1.23457e+06"}, {"y", "0.1"}}, 0}}},
        {"hideSpotIcon(4)", [] { OSHandler::hideSpotIcon(4); }, {{"AdsIcon", "hideAds", {{"tag", "4"}}, -1}}},
        {"onBackButtonPressed()", [] { OSHandler::onBackButtonPressed(); }, {{"AdsAid", "showAds", {{"exit", "1"}}, 0}}},
        {"launch hook", [] { OSHandler::applicationDidFinishLaunching(); }, {{"AdsAid", "configDeveloperInfo", {{"AidID", aidId}}, -1}}},
        {"foreground hook", [] { OSHandler::applicationWillEnterForeground(); }, {{"AdsAid", "configDeveloperInfo", {{"AidID", aidId}}, -1}}},
        {"background hook", [] { OSHandler::applicationDidEnterBackground(); }, {{"AdsAid", "hideAds", {}, -1}}},
        {"openUrl", [] { OSHandler::openUrl("https://example.org/a?b=c"); }, {{"ShareIntent", "share", {{"type", "url"}, {"url", "https://example.org/a?b=c"}}, -1}}},
        {"navigateToTwitter", [] { OSHandler::navigateToTwitter("塔を登った", "https://example.org"); }, {{"ShareIntent", "share", {{"type", "twitter"}, {"text", "塔を登った"}, {"url", "https://example.org"}}, -1}}},
        {"navigateToFacebook", [] { OSHandler::navigateToFacebook("hello", "https://example.org"); }, {{"ShareIntent", "share", {{"type", "facebook"}, {"text", "hello"}, {"url", "https://example.org"}}, -1}}},
        {"navigateToLine has no url key", [] { OSHandler::navigateToLine("hello"); }, {{"ShareIntent", "share", {{"type", "line"}, {"text", "hello"}}, -1}}},
        {"a null text is shared as empty text", [] { OSHandler::navigateToLine(nullptr); }, {{"ShareIntent", "share", {{"type", "line"}, {"text", ""}}, -1}}},
    };

    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& [name, plugin] : plugins)
            plugin->clear();
        c.run();

        std::vector<ExpectedCall> actual;
        for (auto& [name, plugin] : plugins)
            for (const engine::PluginCall& call : plugin->calls())
                actual.push_back({name, call.op, call.params, call.position});
        ASSERT_EQ(actual.size(), c.calls.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].plugin, c.calls[i].plugin);
            EXPECT_EQ(actual[i].op, c.calls[i].op);
            EXPECT_EQ(actual[i].params, c.calls[i].params);
            EXPECT_EQ(actual[i].position, c.calls[i].position);
        }
    }
}

TEST_F(OSHandlerOperations, EmptyOperationsReachNoPlugin)
{
    int image = 0;
    OSHandler::registerLocalNotification(60, "come back");
    OSHandler::clearLocalNotification();
    OSHandler::sendFlurryEvent("title");
    OSHandler::showReviewPopup();
    OSHandler::postImageToFacebook(&image, "a", "b");
    OSHandler::postImageToTwitter(&image, "a", "b");
    OSHandler::gameCenterLogin();
    OSHandler::gameCenterLeadersBoard();
    OSHandler::gameCenterAchievement();
    OSHandler::gameCenterLeadersBoardSubmit(10);
    OSHandler::gameCenterAchievementSubmit("floor_10", 100.0);

    EXPECT_TRUE(pluginCalls().empty());
    // One trace event for each of the eleven calls above: an operation that does nothing on the
    // plug-in side still announces itself.
    EXPECT_EQ(osCalls().size(), 11u);
    const engine::ValueMap& last = events.back().fields;
    EXPECT_EQ(last.at("call").asString(), "gameCenterAchievementSubmit");
    // Arguments keep their type and order in the trace: the name is a string and the percentage a
    // number, unlike plug-in parameters, which are text.
    EXPECT_EQ(last.at("args"), engine::Value(engine::ValueVector{engine::Value("floor_10"), engine::Value(100.0)}));
}

TEST_F(OSHandlerOperations, TheTraceNamesTheCallBeforeItsPluginCalls)
{
    OSHandler::showSpotIcon(80, 140, 1, false);

    // Exactly two events, the call first and then its plug-in call. The first carries the four
    // arguments as given, before they are turned into named parameters.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, "os");
    EXPECT_EQ(events[0].fields.at("call").asString(), "showSpotIcon");
    EXPECT_EQ(events[0].fields.at("args").asValueVector().size(), 4u);
    EXPECT_EQ(events[1].kind, "plugin");
}

TEST_F(OSHandlerOperations, MissingPluginsMakeOperationsDoNothing)
{
    // Empties only the registry; the fixture still holds the plug-in objects, but OSHandler can no
    // longer find them by name.
    engine::PluginRegistry::getInstance().clear();

    OSHandler::showIntersticial(2);
    OSHandler::showBannerOnBottom(2);
    OSHandler::hideSpotIcon(1);
    OSHandler::openUrl("https://example.org");
    EXPECT_EQ(OSHandler::getCountryCodeString(), "");
    // Read from the trace, which also still holds the "os" events of the calls above.
    EXPECT_TRUE(pluginCalls().empty());
}

TEST_F(OSHandlerOperations, DeviceFacts)
{
    // The country code is whatever the ShareIntent plug-in reports as its SDK version, while id
    // and OS version come from DeviceInfo.
    plugins["ShareIntent"]->setSDKVersion("JP");
    Kelo::DeviceInfo::setDesktopFacts("device-1", 4.4f);

    EXPECT_EQ(OSHandler::getCountryCodeString(), "JP");
    EXPECT_STREQ(OSHandler::getUUID(), "device-1");
    EXPECT_FLOAT_EQ(OSHandler::getOSVersion(), 4.4f);
    // Not set by this test: setDesktopFacts covers only the id and the OS version.
    EXPECT_FLOAT_EQ(OSHandler::getAppVersion(), 1.0f);

    Kelo::DeviceInfo::setDesktopFacts("", 0.0f);
    EXPECT_STREQ(OSHandler::getUUID(), "");
    EXPECT_FLOAT_EQ(OSHandler::getOSVersion(), 0.0f);
}

TEST_F(OSHandlerOperations, GetInstanceIsOneObject)
{
    EXPECT_EQ(OSHandler::getInstance(), OSHandler::getInstance());
}
