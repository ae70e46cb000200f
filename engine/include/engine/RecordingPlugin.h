#pragma once
// A plug-in for tests: records every call with its map and position, answers version queries
// with set texts.

#include <string>
#include <utility>
#include <vector>

#include "engine/Plugin.h"

namespace engine {

struct PluginCall {
    std::string op;      // "configDeveloperInfo", "showAds", "hideAds", "share", "getSDKVersion", "getPluginVersion"
    PluginParams params; // the map passed (empty for the queries)
    int position = -1;   // the ad position for showAds, else -1
};

class RecordingPlugin : public Plugin {
public:
    explicit RecordingPlugin(std::string name) : Plugin(std::move(name)) {}

    const std::vector<PluginCall>& calls() const { return calls_; }               // every call so far, oldest first
    void clear() { calls_.clear(); }                                              // forgets the calls
    void setSDKVersion(std::string text) { sdkVersion_ = std::move(text); }       // answer to getSDKVersion
    void setPluginVersion(std::string text) { pluginVersion_ = std::move(text); } // answer to getPluginVersion

protected:
    void onConfigDeveloperInfo(const PluginParams& info) override { calls_.push_back({"configDeveloperInfo", info, -1}); }
    void onShowAds(const PluginParams& info, int position) override { calls_.push_back({"showAds", info, position}); }
    void onHideAds(const PluginParams& info) override { calls_.push_back({"hideAds", info, -1}); }
    void onShare(const PluginParams& info) override { calls_.push_back({"share", info, -1}); }
    std::string onGetSDKVersion() override
    {
        calls_.push_back({"getSDKVersion", {}, -1});
        return sdkVersion_;
    }
    std::string onGetPluginVersion() override
    {
        calls_.push_back({"getPluginVersion", {}, -1});
        return pluginVersion_;
    }

private:
    std::vector<PluginCall> calls_;
    std::string sdkVersion_;
    std::string pluginVersion_;
};

} // namespace engine
