/*
 * Tells the time from the system or from a simulated clock that moves only through advance().
 * Simulated time is a start second plus a whole count of nanoseconds, so each small step is
 * rounded once and the sum gathers no further floating-point error.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

Clock& Clock::getInstance()
{
    static Clock clock;
    return clock;
}

std::time_t Clock::now() const
{
    if (!simulated_)
        return std::time(nullptr);
    // Drops the started second: a start of 1000 and 2.5 s elapsed give 1002, while nowSeconds()
    // gives 1002.5.
    return simulatedStart_ + static_cast<std::time_t>(simulatedElapsedNs_ / 1000000000);
}

double Clock::nowSeconds() const
{
    if (!simulated_) {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() * 1e-6;
    }
    return static_cast<double>(simulatedStart_) + static_cast<double>(simulatedElapsedNs_) * 1e-9;
}

std::tm Clock::toLocal(std::time_t t)
{
    std::tm local{};
    // The _r form fills our own struct, not a buffer shared between threads.
    localtime_r(&t, &local);
    return local;
}

std::tm Clock::localNow() const { return toLocal(now()); }

void Clock::setSimulated(std::time_t start)
{
    simulated_ = true;
    simulatedStart_ = start;
    simulatedElapsedNs_ = 0;
}

void Clock::setReal() { simulated_ = false; }

void Clock::advance(double seconds)
{
    // Time never runs backwards, so a negative or NaN step is ignored.
    if (simulated_ && seconds > 0)
        simulatedElapsedNs_ += std::llround(seconds * 1e9);
}

} // namespace engine
