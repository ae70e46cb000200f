/*
 * Keeps shared plugins by name in one process-wide registry, with an optional factory for names it
 * lacks.
 */
#include "engine/PluginRegistry.h"

namespace engine {

PluginRegistry& PluginRegistry::getInstance()
{
    static PluginRegistry registry;
    return registry;
}

void PluginRegistry::registerPlugin(const std::string& name, std::shared_ptr<Plugin> plugin)
{
    // Null removes the name, so a hit in loadPlugin is not a null stored here.
    if (plugin)
        plugins_[name] = std::move(plugin);
    else
        plugins_.erase(name);
}

void PluginRegistry::unregisterPlugin(const std::string& name) { plugins_.erase(name); }

void PluginRegistry::clear() { plugins_.clear(); }

void PluginRegistry::setFallback(std::function<std::shared_ptr<Plugin>(const std::string& name)> makePlugin)
{
    fallback_ = std::move(makePlugin);
}

std::shared_ptr<Plugin> PluginRegistry::loadPlugin(const std::string& name) const
{
    auto found = plugins_.find(name);
    if (found != plugins_.end())
        return found->second;
    // The result is not stored here, so a repeated miss calls the factory again.
    return fallback_ ? fallback_(name) : nullptr;
}

} // namespace engine
