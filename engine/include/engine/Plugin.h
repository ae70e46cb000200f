#pragma once
// A plug-in of the host platform, reached by name through PluginRegistry. Ad plug-ins take
// developer info, show and hide; the share plug-in takes developer info, share and the
// SDK-version query. Each public call emits a "plugin" trace {plugin, op, params[, position]}
// and then runs the matching on... hook, which implementations override (defaults do nothing).

#include <map>
#include <string>
#include <utility>

namespace engine {

using PluginParams = std::map<std::string, std::string>; // text to text, sorted by key

class Plugin {
public:
    static constexpr int kPositionDefault = 0; // the first ad position code

    explicit Plugin(std::string name) : name_(std::move(name)) {}
    virtual ~Plugin() = default;

    const std::string& getName() const { return name_; } // the name it is registered under

    void configDeveloperInfo(const PluginParams& info);                      // hands over developer settings
    void showAds(const PluginParams& info, int position = kPositionDefault); // shows an ad
    void hideAds(const PluginParams& info);                                  // hides an ad
    void share(const PluginParams& info);                                    // shares or opens what info says
    std::string getSDKVersion();                                             // the SDK-version answer ("" by default)
    std::string getPluginVersion();                                          // the plug-in's own version ("" by default)

protected:
    virtual void onConfigDeveloperInfo(const PluginParams& /*info*/) {}
    virtual void onShowAds(const PluginParams& /*info*/, int /*position*/) {}
    virtual void onHideAds(const PluginParams& /*info*/) {}
    virtual void onShare(const PluginParams& /*info*/) {}
    virtual std::string onGetSDKVersion() { return std::string(); }
    virtual std::string onGetPluginVersion() { return std::string(); }

private:
    void trace(const char* op, const PluginParams& params, const int* position) const;

    std::string name_;
};

} // namespace engine
