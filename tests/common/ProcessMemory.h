#pragma once
// The test process's own memory as the kernel counts it, for tests that check a run stays flat
// or a flood costs nothing.

#include <fstream>
#include <string>

namespace ProcessMemory {

// One kilobyte figure of /proc/self/status ("VmRSS", "VmHWM", ...), or -1 where there is none.
inline long statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    const std::string prefix = field + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

inline long residentKb() { return statusKb("VmRSS"); } // resident now
inline long peakKb() { return statusKb("VmHWM"); }     // resident at most since the last resetPeak()

// Starts the peak anew; false where the kernel does not allow it.
inline bool resetPeak()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    return static_cast<bool>(refs.flush());
}

} // namespace ProcessMemory
