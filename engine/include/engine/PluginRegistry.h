#pragma once
// The host's plug-ins by name ("AdsAid", "AdsIcon", "ShareIntent" …). Main thread only.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Plugin.h"

namespace engine {

class PluginRegistry {
public:
    static PluginRegistry& getInstance();                             // the process-wide registry

    void registerPlugin(const std::string& name, std::shared_ptr<Plugin> plugin); // adds or replaces a plug-in
    void unregisterPlugin(const std::string& name);                   // removes a plug-in
    void clear();                                                     // removes every plug-in
    std::shared_ptr<Plugin> loadPlugin(const std::string& name) const; // the plug-in, or nullptr when none has that name

private:
    PluginRegistry() = default;

    std::unordered_map<std::string, std::shared_ptr<Plugin>> plugins_;
};

} // namespace engine
