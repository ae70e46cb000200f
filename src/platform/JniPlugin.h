#pragma once
// A plug-in that lives on the Java side: every call goes to the static method of the same name
// on the Java class named after the plug-in in the plug-in package ("net/vortalis/tower/plugins/
// AdsAid"), with the map as a java.util.HashMap<String, String>. Calls run synchronously on the
// calling (main) thread, so results come back there; a class or method the app does not provide
// makes that call do nothing.

#include "engine/Plugin.h"

#include <memory>
#include <string>

namespace Kelo {

class JniPlugin : public engine::Plugin {
public:
    JniPlugin(std::string name, std::string packagePath);

    // Makes every plug-in the registry is asked for and does not hold a Java one from packagePath.
    static void installAsFallback(const std::string& packagePath);

protected:
    void onConfigDeveloperInfo(const engine::PluginParams& info) override;
    void onShowAds(const engine::PluginParams& info, int position) override;
    void onHideAds(const engine::PluginParams& info) override;
    void onShare(const engine::PluginParams& info) override;
    std::string onGetSDKVersion() override;
    std::string onGetPluginVersion() override;

private:
    void callWithMap(const char* method, const engine::PluginParams& info, const int* position);
    std::string callForText(const char* method);

    std::string classPath_;
};

} // namespace Kelo
