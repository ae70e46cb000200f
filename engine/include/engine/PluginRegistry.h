#pragma once
// The host's plug-ins by name ("AdsAid", "AdsIcon", "ShareIntent" …). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Plugin.h"

namespace engine {

class PluginRegistry {
public:
    static PluginRegistry& getInstance(); // the process-wide registry

    void registerPlugin(const std::string& name, std::shared_ptr<Plugin> plugin); // adds or replaces a plug-in
    void unregisterPlugin(const std::string& name);                               // removes a plug-in
    void clear();                                                                 // removes every plug-in
    std::shared_ptr<Plugin> loadPlugin(const std::string& name) const;            // the plug-in; else the fallback's; else nullptr

    // Makes the plug-ins for names nothing is registered under (a host whose plug-ins live
    // elsewhere, as on Android); an empty function removes it. Set it before the game runs.
    void setFallback(std::function<std::shared_ptr<Plugin>(const std::string& name)> makePlugin);

private:
    PluginRegistry() = default;

    std::unordered_map<std::string, std::shared_ptr<Plugin>> plugins_;
    std::function<std::shared_ptr<Plugin>(const std::string&)> fallback_;
};

} // namespace engine
