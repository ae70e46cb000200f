#pragma once
// The state that `dump` prints and that expectations compare against, as value maps.

#include "engine/Value.h"

#include <string>

class RunnerEvents;

class RunnerDump {
public:
    static bool isPart(const std::string& part);                                     // player, stage, scene or overlay
    static engine::ValueMap of(const std::string& part, const RunnerEvents& events); // the fields of that dump

    static engine::Value player();   // the seven fields of the saved record, or null
    static engine::ValueMap stage(); // empty when no stage runs
    static engine::ValueMap scene();
    static engine::ValueVector overlays(const RunnerEvents& events); // the open overlay modules with their ids
};
