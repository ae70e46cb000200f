#include "DesktopAdPlugin.h"

#include <iostream>
#include <utility>

namespace Kelo {

namespace {

void print(const std::string& plugin, const char* what, const engine::PluginParams& info)
{
    std::cerr << "vortalis: " << plugin << ' ' << what;
    for (const auto& [key, value] : info)
        std::cerr << ' ' << key << '=' << value;
    std::cerr << '\n';
}

} // namespace

DesktopAdPlugin::DesktopAdPlugin(std::string name) : Plugin(std::move(name)) {}

void DesktopAdPlugin::onShowAds(const engine::PluginParams& info, int)
{
    print(getName(), "would show an ad", info);
}

void DesktopAdPlugin::onHideAds(const engine::PluginParams& info)
{
    print(getName(), "would hide its ad", info);
}

} // namespace Kelo
