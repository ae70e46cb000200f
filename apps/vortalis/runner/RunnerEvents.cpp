#include "RunnerEvents.h"

#include "RunnerJson.h"

#include "engine/Trace.h"

#include <cmath>

namespace {

// The plug-in trace calls the map handed to a plug-in "params"; the stream names it "map".
engine::ValueMap normalised(const std::string& kind, engine::ValueMap fields)
{
    if (kind == "plugin") {
        auto params = fields.find("params");
        if (params != fields.end() && fields.count("map") == 0) {
            engine::ValueMap map = params->second.asValueMap();
            engine::ValueMap renamed;
            for (auto& [key, value] : fields)
                renamed.emplace(key == "params" ? "map" : key, key == "params" ? engine::Value(map) : value);
            return renamed;
        }
    }
    return fields;
}

} // namespace

RunnerEvents::~RunnerEvents()
{
    uninstall();
    flush();
}

void RunnerEvents::install()
{
    installed_ = true;
    engine::Trace::setSink([this](const std::string& kind, const engine::ValueMap& fields) { print(kind, fields); });
}

void RunnerEvents::uninstall()
{
    if (installed_)
        engine::Trace::setSink(nullptr);
    installed_ = false;
}

std::string RunnerEvents::line(double seconds, const std::string& kind, const engine::ValueMap& fields)
{
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", std::round(seconds * 100.0) / 100.0);
    std::string out = "{\"t\":";
    out += time;
    out += ",\"ev\":";
    out += RunnerJson::quoted(kind);
    for (const auto& [key, value] : fields) {
        if (key == "t" || key == "ev")
            continue;
        out += ',';
        out += RunnerJson::quoted(key);
        out += ':';
        RunnerJson::append(out, value);
    }
    out += "}\n";
    return out;
}

void RunnerEvents::print(const std::string& kind, engine::ValueMap fields)
{
    fields = normalised(kind, std::move(fields));
    if (out_) {
        const std::string text = line(seconds_, kind, fields);
        std::fwrite(text.data(), 1, text.size(), out_);
    }

    // Looked up, not indexed: indexing would add the fields an event lacks, as nulls that
    // `wait-for` would then match. An opening without an id forgets the module's last one.
    const auto module = fields.find("module");
    if (kind == "overlay" && module != fields.end()) {
        const auto id = fields.find("id");
        if (id != fields.end() && id->second.isNumber())
            overlayIds_[module->second.asString()] = id->second.asInt();
        else
            overlayIds_.erase(module->second.asString());
    }
    RunnerEvent event{kind, std::move(fields)};
    if (watch_ && !seen_ && watch_(event))
        seen_ = true;
    if (listener_)
        listener_(event);
    thisCommand_.push_back(event);
    sinceMark_.push_back(std::move(event));
}

int RunnerEvents::lastOverlayId(const std::string& module) const
{
    const auto found = overlayIds_.find(module);
    return found == overlayIds_.end() ? -1 : found->second;
}

void RunnerEvents::watch(Watch watch)
{
    watch_ = std::move(watch);
    seen_ = false;
}

void RunnerEvents::beginCommand()
{
    lastCommand_.swap(thisCommand_);
    thisCommand_.clear();
}
