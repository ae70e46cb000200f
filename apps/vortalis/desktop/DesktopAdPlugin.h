#pragma once
// The ad plug-ins of the desktop player, which has no ads to show: the back key's exit request
// opens the player's own quit question, the ad wall and the hint's ad panel say in the game
// that there are no ads, and every other request is noted on stderr when verbose is set.

#include "engine/Plugin.h"

#include <functional>
#include <string>

namespace Kelo {

class DesktopAdPlugin : public engine::Plugin {
public:
    static constexpr const char* noAds = "こうこくは　ありません";
    static constexpr int tagPanelNotice = 9003; // on the stage's ad panel

    static bool verbose; // the player's --verbose

    DesktopAdPlugin(std::string name, std::function<void()> quit);

protected:
    void onShowAds(const engine::PluginParams& info, int position) override;
    void onHideAds(const engine::PluginParams& info) override;

private:
    std::function<void()> quit_;
};

} // namespace Kelo
