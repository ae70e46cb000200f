#pragma once
// The two clocks a CPU-share benchmark reads, the process's CPU time and the wall clock, and the
// sampler that measures the share in rounds while the player runs on the main thread.

#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

inline double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A thread that waits settleSeconds, then puts into ratios the CPU seconds per wall second of
// each of rounds rounds of roundSeconds.
inline std::thread cpuShareSampler(std::vector<double>& ratios, double settleSeconds, int rounds, double roundSeconds)
{
    return std::thread([&ratios, settleSeconds, rounds, roundSeconds]() {
        std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
        for (int round = 0; round < rounds; ++round) {
            const double cpu = cpuSeconds();
            const double wall = wallSeconds();
            std::this_thread::sleep_for(std::chrono::duration<double>(roundSeconds));
            ratios.push_back((cpuSeconds() - cpu) / (wallSeconds() - wall));
        }
    });
}
