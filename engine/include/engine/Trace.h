#pragma once
// One stream of everything observable (scene, message, overlay, os, plugin, http, sound, save,
// missing-asset). The headless runner installs a sink; without one, emitting costs a branch.
// Main thread only.

#include <functional>
#include <string>

#include "engine/Value.h"

namespace engine {

class Trace {
public:
    using Sink = std::function<void(const std::string& kind, const ValueMap& fields)>;

    static void setSink(Sink sink);                                    // installs the receiver (empty to remove it)
    static bool enabled();                                             // true when a sink is installed
    static void emit(const std::string& kind, const ValueMap& fields); // hands one event to the sink, if any
};

} // namespace engine
