// CPU the desktop player spends while nothing moves: the real window loop on the title, whose
// splash and fade are let pass first, measured in rounds of wall time against the process's CPU
// time. Runs on the display when there is one (Xvfb), else on SDL's off-screen video driver;
// sound goes to SDL's dummy device, so decoding and mixing the title music is counted.

#include "BenchClocks.h"
#include "BenchStats.h"

#include "DesktopPlayer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

constexpr double settleSeconds = 6.0; // splash, fade and the title's own fade in
constexpr int rounds = 5;
constexpr double roundSeconds = 2.0;

} // namespace

int main()
{
    if (!std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/vortalis-idle-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("idle_cpu: mkdtemp");
        return 1;
    }

    std::vector<double> ratios;
    std::thread sampler = cpuShareSampler(ratios, settleSeconds, rounds, roundSeconds);

    DesktopOptions options;
    options.assets = VORTALIS_ASSET_DIR;
    options.dataDir = pattern;
    options.quitAfter = settleSeconds + rounds * roundSeconds + 1.0;
    const int status = DesktopPlayer::run(options);
    sampler.join();
    std::filesystem::remove_all(pattern);
    if (status != 0 || ratios.size() != rounds) {
        std::fprintf(stderr, "idle_cpu: the player ended with %d before the rounds were done\n", status);
        return 1;
    }

    for (int round = 0; round < rounds; ++round)
        std::printf("round %d: %.4f CPU seconds per second on the still title\n", round + 1, ratios[round]);
    std::printf("idle_cpu: ratio %.4f (goal <= 0.03)\n", median(ratios));
    return 0;
}
