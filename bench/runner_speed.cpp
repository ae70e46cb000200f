// How much faster than real time the headless runner plays a walkthrough (no screenshots):
// several rounds, each in a fresh process that starts the game from nothing, its start-up
// counted. The baseline is real time itself: one simulated second per second.

#include "BenchStats.h"

#include "HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int rounds = 7;

// A new game played from the title through floor 1 to floor 2, as a walkthrough plays it.
const char* const walkthrough =
    "settle\n"
    "tap-picture title_button_start_off.png\n"
    "settle\n"
    "tap-picture prologue_button_skip_off.png\n"
    "settle\n"
    "tap-picture instruction_close_off.png\n"
    "tap-object 1\n"
    "tap-through\n"
    "tap-object 1\n"
    "tap-through\n"
    "tap-picture image_1.png\n"
    "tap-through\n"
    "tap-item 1\n"
    "tap-item 1\n"
    "settle\n"
    "tap-area 1\n"
    "tap-through\n"
    "tap-picture event_accessible_image_button_close_off.png\n"
    "tap-cell 7 8\n"
    "settle\n"
    "tap-object 2\n"
    "tap-through\n"
    "tap-picture interval_button_next_off.png\n"
    "settle\n";

// The last event's time in the runner's output: the simulated seconds the round played.
double lastTime(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::string last;
    while (std::getline(in, line))
        if (!line.empty())
            last = line;
    const auto at = last.find("\"t\":");
    return at == std::string::npos ? 0.0 : std::atof(last.c_str() + at + 4);
}

// One round in a fresh process; false when the script failed. Its wall seconds and the
// simulated seconds it played.
bool playRound(const std::string& script, const std::string& output, double& wall, double& simulated)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(out, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // The pack is named outright: the default one is looked for beside the game's own
        // executable, and this one lives elsewhere in the build tree.
        std::string scriptArg = script, assetArg = VORTALIS_ASSET_DIR;
        char arg0[] = "vortalis", arg1[] = "--headless", arg2[] = "--script", arg4[] = "--clock",
             arg5[] = "2024-05-01T10:00:00", arg6[] = "--assets";
        char* argv[] = {arg0, arg1, arg2, scriptArg.data(), arg4, arg5, arg6, assetArg.data(), nullptr};
        _exit(HeadlessRunner::main(8, argv));
    }
    int status = 0;
    waitpid(child, &status, 0);
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated = lastTime(output);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main()
{
    char folder[] = "/tmp/vortalis-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string script = std::string(folder) + "/walkthrough.txt";
    const std::string startOnly = std::string(folder) + "/start.txt";
    const std::string output = std::string(folder) + "/events.jsonl";
    std::ofstream(script) << walkthrough;
    std::ofstream(startOnly) << "advance 0\n";

    // Start-up (process, libraries, launch) is measured on its own so that the walkthrough's
    // own pace can be told from it.
    std::vector<double> startWall, wall, simulated;
    for (int round = 0; round < rounds; ++round) {
        double seconds = 0, played = 0;
        if (!playRound(startOnly, output, seconds, played) || !(startWall.push_back(seconds), true) ||
            !playRound(script, output, seconds, played)) {
            std::fprintf(stderr, "runner_speed: round %d failed (see %s)\n", round, output.c_str());
            return 1;
        }
        wall.push_back(seconds);
        simulated.push_back(played);
    }
    std::remove(script.c_str());
    std::remove(startOnly.c_str());
    std::remove(output.c_str());
    rmdir(folder);

    const double startMedian = median(startWall);
    const double wallMedian = median(wall);
    const double simulatedMedian = median(simulated);
    const double playing = std::max(wallMedian - startMedian, 1e-6);
    std::printf("start-up:    median %.4f wall s over %d rounds\n", startMedian, rounds);
    std::printf("walkthrough: %.1f simulated s, median %.4f wall s with start-up (ratio %.0f)\n", simulatedMedian,
                wallMedian, simulatedMedian / wallMedian);
    std::printf("runner_speed: ratio %.0f (goal >= 500)\n", simulatedMedian / playing);
    return 0;
}
