#pragma once
// Installs a trace sink for one test and collects what was emitted.

#include <string>
#include <utility>
#include <vector>

#include "engine/Trace.h"

class TraceCapture {
public:
    TraceCapture()
    {
        engine::Trace::setSink([this](const std::string& kind, const engine::ValueMap& fields) {
            events.emplace_back(kind, fields);
        });
    }
    ~TraceCapture() { engine::Trace::setSink(nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::pair<std::string, engine::ValueMap>> events;
};
