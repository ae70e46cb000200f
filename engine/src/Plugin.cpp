/*
 * Each public operation first sends a trace record and then calls its matching on-hook, which does
 * the work. The record is therefore emitted before the hook runs, even if the hook fails.
 */
#include "engine/Plugin.h"

#include "engine/Trace.h"

namespace engine {

void Plugin::trace(const char* op, const PluginParams& params, const int* position) const
{
    // Leaves before the parameters are copied, so no map is built while tracing is off.
    if (!Trace::enabled())
        return;
    ValueMap map;
    for (const auto& [key, value] : params)
        map.emplace(key, Value(value));
    ValueMap fields{{"plugin", Value(name_)}, {"op", Value(op)}, {"params", Value(std::move(map))}};
    // Null means the operation has no position; the field is then left out instead of showing a
    // misleading 0.
    if (position)
        fields.emplace("position", Value(*position));
    Trace::emit("plugin", fields);
}

void Plugin::configDeveloperInfo(const PluginParams& info)
{
    trace("configDeveloperInfo", info, nullptr);
    onConfigDeveloperInfo(info);
}

void Plugin::showAds(const PluginParams& info, int position)
{
    trace("showAds", info, &position);
    onShowAds(info, position);
}

void Plugin::hideAds(const PluginParams& info)
{
    trace("hideAds", info, nullptr);
    onHideAds(info);
}

void Plugin::share(const PluginParams& info)
{
    trace("share", info, nullptr);
    onShare(info);
}

std::string Plugin::getSDKVersion()
{
    trace("getSDKVersion", {}, nullptr);
    return onGetSDKVersion();
}

std::string Plugin::getPluginVersion()
{
    trace("getPluginVersion", {}, nullptr);
    return onGetPluginVersion();
}

} // namespace engine
