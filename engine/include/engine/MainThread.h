#pragma once
// Hands work from any thread to the engine's main thread; the main loop runs it once per step.

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    static void post(std::function<void()> fn); // queues fn; safe from any thread
    static std::size_t runPending();            // runs what was queued before the call, in order; returns how many
    static std::size_t pendingCount();          // number of queued functions
    static void discardPending();               // drops queued functions unrun (tests, shutdown)
};

} // namespace engine
