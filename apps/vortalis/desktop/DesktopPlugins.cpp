#include "DesktopPlugins.h"

#include "DesktopAdPlugin.h"
#include "DesktopSharePlugin.h"

#include "engine/PluginRegistry.h"

#include <memory>

namespace Kelo {

void registerDesktopPlugins(const std::function<void()>& quit)
{
    engine::PluginRegistry& registry = engine::PluginRegistry::getInstance();
    for (const char* name : {"AdsAid", "AdsAmoad", "AdsAdstir", "AdsIcon"})
        registry.registerPlugin(name, std::make_shared<DesktopAdPlugin>(name, quit));
    registry.registerPlugin("ShareIntent", std::make_shared<DesktopSharePlugin>());
}

} // namespace Kelo
