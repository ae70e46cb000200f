#pragma once
// The share plug-in for the desktop player: opens http and https links in the browser
// through xdg-open (started directly, never through a shell), prints share texts on stderr,
// and answers the country-code query from the locale's territory ("US" for en_US.UTF-8).

#include "engine/Plugin.h"

#include <string>

namespace Kelo {

class DesktopSharePlugin : public engine::Plugin {
public:
    DesktopSharePlugin();

    static bool isWebLink(const std::string& url);         // true for http:// and https:// links only
    static std::string territoryOfLocale(const char* locale); // "en_US.UTF-8" -> "US"; "" when it names none

protected:
    void onShare(const engine::PluginParams& info) override;
    std::string onGetSDKVersion() override;

private:
    static void openInBrowser(const std::string& url);
};

} // namespace Kelo
