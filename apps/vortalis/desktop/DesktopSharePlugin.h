#pragma once
// The share plug-in for the desktop player: opens http and https links, and the web share
// pages of Twitter, Facebook and LINE for a share, in the browser through xdg-open (started
// directly, never through a shell); where no browser opens, a notice in the game shows the
// link, or the share's text and link. Answers the country-code query from the locale's
// territory ("US" for en_US.UTF-8).

#include "engine/Plugin.h"

#include <string>

namespace Kelo {

class DesktopSharePlugin : public engine::Plugin {
public:
    DesktopSharePlugin();

    static bool isWebLink(const std::string& url);            // true for http:// and https:// links only
    static std::string territoryOfLocale(const char* locale); // "en_US.UTF-8" -> "US"; "" when it names none
    // The web page that shares text and link on the service ("twitter", "facebook", "line");
    // "" for another service.
    static std::string sharePage(const std::string& service, const std::string& text, const std::string& link);

protected:
    void onShare(const engine::PluginParams& info) override;
    std::string onGetSDKVersion() override;

private:
    static void openInBrowser(const std::string& url, const std::string& notice); // notice: shown when no browser opens
};

} // namespace Kelo
