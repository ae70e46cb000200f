#include "engine/PluginRegistry.h"
#include "engine/RecordingPlugin.h"

#include <gtest/gtest.h>

#include <memory>

#include "TraceCapture.h"

using namespace engine;

namespace {

class PluginRegistryTest : public ::testing::Test {
protected:
    // The registry is one shared instance, so plugins registered by a test would otherwise be
    // found by the next.
    void TearDown() override { PluginRegistry::getInstance().clear(); }
};

} // namespace

TEST_F(PluginRegistryTest, LoadsByNameAndNothingForUnknownNames)
{
    auto& registry = PluginRegistry::getInstance();
    auto ads = std::make_shared<RecordingPlugin>("AdsIcon");
    registry.registerPlugin("AdsIcon", ads);
    EXPECT_EQ(registry.loadPlugin("AdsIcon"), ads);
    EXPECT_EQ(registry.loadPlugin("AdsAid"), nullptr);
    EXPECT_EQ(registry.loadPlugin("adsicon"), nullptr); // names are exact

    auto replacement = std::make_shared<RecordingPlugin>("AdsIcon");
    registry.registerPlugin("AdsIcon", replacement);
    EXPECT_EQ(registry.loadPlugin("AdsIcon"), replacement);
    registry.registerPlugin("AdsIcon", nullptr); // registering nothing removes it
    EXPECT_EQ(registry.loadPlugin("AdsIcon"), nullptr);

    registry.registerPlugin("ShareIntent", std::make_shared<RecordingPlugin>("ShareIntent"));
    registry.unregisterPlugin("ShareIntent");
    EXPECT_EQ(registry.loadPlugin("ShareIntent"), nullptr);
}

TEST_F(PluginRegistryTest, FallbackMakesOnlyWhatIsNotRegistered)
{
    auto& registry = PluginRegistry::getInstance();
    auto registered = std::make_shared<RecordingPlugin>("AdsAid");
    registry.registerPlugin("AdsAid", registered);
    registry.setFallback([](const std::string& name) { return std::make_shared<RecordingPlugin>(name); });

    // A registered plugin wins, and the fallback is not used for its name.
    EXPECT_EQ(registry.loadPlugin("AdsAid"), registered);
    auto made = registry.loadPlugin("ShareIntent");
    ASSERT_NE(made, nullptr);
    // The fallback receives the requested name and passes it to the plugin it makes.
    EXPECT_EQ(made->getName(), "ShareIntent");

    registry.setFallback(nullptr);
    // Null here also shows that the plugin made by the fallback earlier did not stay in the
    // registry.
    EXPECT_EQ(registry.loadPlugin("ShareIntent"), nullptr);
}

TEST_F(PluginRegistryTest, RecordsEveryCallWithItsMapAndPosition)
{
    auto plugin = std::make_shared<RecordingPlugin>("AdsIcon");
    PluginRegistry::getInstance().registerPlugin("AdsIcon", plugin);
    // Only sets the answer for getSDKVersion. It is not recorded, as the first entry below is
    // configDeveloperInfo.
    plugin->setSDKVersion("JP");

    TraceCapture trace;
    auto loaded = PluginRegistry::getInstance().loadPlugin("AdsIcon");
    loaded->configDeveloperInfo({{"AstID", "id"}});
    loaded->showAds({{"y", "140"}, {"x", "80"}, {"tag", "1"}, {"load", "0"}}, 0);
    loaded->hideAds({{"tag", "4"}});
    loaded->share({{"type", "line"}, {"text", "hi"}});
    EXPECT_EQ(loaded->getSDKVersion(), "JP");
    EXPECT_EQ(loaded->getPluginVersion(), "");

    const auto& calls = plugin->calls();
    // Four actions and two version queries: the getters are recorded too.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, "configDeveloperInfo");
    EXPECT_EQ(calls[0].params, (PluginParams{{"AstID", "id"}}));
    EXPECT_EQ(calls[1].op, "showAds");
    EXPECT_EQ(calls[1].position, 0);
    EXPECT_EQ(calls[2].op, "hideAds");
    // hideAds takes no position. The record marks that with -1, which keeps it apart from the real
    // position 0 of showAds; the trace leaves the field out altogether.
    EXPECT_EQ(calls[2].position, -1);
    EXPECT_EQ(calls[3].op, "share");
    EXPECT_EQ(calls[4].op, "getSDKVersion");
    EXPECT_EQ(calls[5].op, "getPluginVersion");

    // Parameter maps are sorted by key, so the trace shows load, tag, x, y.
    ASSERT_EQ(trace.events.size(), 6u);
    // Event 1 is the showAds call, in the same place as in calls().
    const auto& [kind, fields] = trace.events[1];
    EXPECT_EQ(kind, "plugin");
    EXPECT_EQ(fields.at("plugin").asString(), "AdsIcon");
    EXPECT_EQ(fields.at("op").asString(), "showAds");
    EXPECT_EQ(fields.at("position").asInt(), 0);
    std::vector<std::string> keys;
    for (const auto& entry : fields.at("params").asValueMap())
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"load", "tag", "x", "y"}));
    EXPECT_EQ(trace.events[2].second.count("position"), 0u);
}

TEST_F(PluginRegistryTest, APlainPluginDoesNothing)
{
    // The base class accepts every call used here without needing a registry, and its version is
    // an empty string.
    Plugin plugin("AdsAid");
    plugin.showAds({});
    plugin.share({{"type", "url"}});
    EXPECT_EQ(plugin.getSDKVersion(), "");
    EXPECT_EQ(plugin.getName(), "AdsAid");
}
