// CPU the desktop player spends on a floor at rest: the real window loop on floor 2 once it has
// come in, the hero standing with its idle animation running, measured in rounds of wall time
// against the process's CPU time. Runs on the display when there is one (Xvfb), else on SDL's
// off-screen video driver; sound goes to SDL's dummy device.

#include "BenchClocks.h"
#include "BenchStats.h"

#include "DesktopSession.h"
#include "RunnerProbe.h"

#include "data/ModelPlayer.h"
#include "stage/Stage.h"

#include "engine/Director.h"
#include "engine/sdl/SdlWindow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

namespace {

constexpr double settleSeconds = 1.0; // the floor's own start after it came in
constexpr int rounds = 5;
constexpr double roundSeconds = 2.0;
constexpr int floorAtRest = 2;

// Steps until the game waits for the player outside any transition; false when it never does.
bool settle(DesktopSession& session)
{
    for (int quiet = 0, step = 0; step < 60 * 30; ++step) {
        session.pump();
        session.step();
        quiet = RunnerProbe::isWaiting() && !RunnerProbe::inTransition() ? quiet + 1 : 0;
        if (quiet >= 10)
            return true;
    }
    return false;
}

} // namespace

int main()
{
    // The off-screen driver has no graphics card behind it: its GL renderer is a software
    // rasteriser far slower than SDL's own software renderer, which is used there instead.
    if (!std::getenv("DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/vortalis-idle-stage-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("idle_stage: mkdtemp");
        return 1;
    }
    DesktopOptions options;
    options.assets = VORTALIS_ASSET_DIR;
    options.dataDir = pattern;
    options.settingsFile = std::string(pattern) + "/settings.ini";
    int status = 0;
    std::unique_ptr<DesktopSession> session = DesktopSession::open(options, std::cerr, status);
    if (!session || !settle(*session)) {
        std::fprintf(stderr, "idle_stage: the title did not come up (%d)\n", status);
        return 1;
    }
    Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    player.currentStage = floorAtRest;
    player.completedStages = floorAtRest;
    Kelo::ModelPlayer::save(player);
    engine::Director::getInstance()->replaceScene(Stage::createScene(floorAtRest));
    if (!settle(*session) || RunnerProbe::sceneFloor() != floorAtRest) {
        std::fprintf(stderr, "idle_stage: floor %d did not come to rest\n", floorAtRest);
        return 1;
    }

    std::vector<double> ratios;
    std::thread sampler = cpuShareSampler(ratios, settleSeconds, rounds, roundSeconds);
    const unsigned long framesBefore = session->window().getFramesShown();
    session->run(settleSeconds + rounds * roundSeconds + 0.5);
    const unsigned long frames = session->window().getFramesShown() - framesBefore;
    sampler.join();
    session.reset();
    std::filesystem::remove_all(pattern);
    if (ratios.size() != rounds) {
        std::fprintf(stderr, "idle_stage: the player ended before the rounds were done\n");
        return 1;
    }

    for (int round = 0; round < rounds; ++round)
        std::printf("round %d: %.4f CPU seconds per second on floor %d at rest\n", round + 1, ratios[round], floorAtRest);
    std::printf("frames shown: %lu in %.1f seconds\n", frames, settleSeconds + rounds * roundSeconds + 0.5);
    std::printf("idle_stage: ratio %.4f (goal <= 0.05)\n", median(ratios));
    return 0;
}
