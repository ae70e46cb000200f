#pragma once
// An ad plug-in for the desktop player: says on stderr what the host would show or hide.

#include "engine/Plugin.h"

#include <string>

namespace Kelo {

class DesktopAdPlugin : public engine::Plugin {
public:
    explicit DesktopAdPlugin(std::string name);

protected:
    void onShowAds(const engine::PluginParams& info, int position) override;
    void onHideAds(const engine::PluginParams& info) override;
};

} // namespace Kelo
