#pragma once
// The wall clock and the local calendar date, real or simulated. The game reads dates and the
// local time through it; a simulated clock moves only when the director advances it.

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    static Clock& getInstance(); // the process-wide clock

    std::time_t now() const;               // seconds since the epoch
    double nowSeconds() const;             // seconds since the epoch, to the microsecond
    std::tm localNow() const;              // now() as local calendar time (tm_year from 1900, tm_mon 0-11)
    static std::tm toLocal(std::time_t t); // a time as local calendar time

    void setSimulated(std::time_t start); // from now on, time starts at start and moves by advance()
    void setReal();                       // back to the real wall clock (the default)
    bool isSimulated() const { return simulated_; }
    void advance(double seconds); // moves a simulated clock on; no effect on the real one

private:
    Clock() = default;

    bool simulated_ = false;
    std::time_t simulatedStart_ = 0;
    std::int64_t simulatedElapsedNs_ = 0; // whole nanoseconds, so 60 steps of 1/60 s make a full second
};

} // namespace engine
