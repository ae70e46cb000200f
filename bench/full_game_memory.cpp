// The peak memory of one full game played from a fresh start, each round in a fresh process,
// against the peak of a start that plays nothing. (The soak that plays the game again and
// again in one process is a game test.)

#include "BenchStats.h"

#include "HeadlessRunner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int rounds = 5;
const std::string fullGame = VORTALIS_GAME_SCRIPTS "/full_game.txt";

// Plays `script` in a fresh process with its output thrown away; false unless it held. Its
// peak resident memory in kilobytes.
bool playRound(const std::string& script, const std::string& dataDir, long& peakKb)
{
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::string scriptArg = script, dataArg = dataDir, assetArg = VORTALIS_ASSET_DIR;
        char arg0[] = "vortalis", arg1[] = "--headless", arg2[] = "--seed", arg3[] = "1", arg4[] = "--clock",
             arg5[] = "2014-03-01T09:00:00", arg6[] = "--data-dir", arg8[] = "--script", arg10[] = "--assets";
        char* argv[] = {arg0, arg1, arg2, arg3, arg4, arg5, arg6,
                        dataArg.data(), arg8, scriptArg.data(), arg10, assetArg.data(), nullptr};
        _exit(HeadlessRunner::main(12, argv));
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main()
{
    if (!fs::exists(fullGame)) {
        std::fprintf(stderr, "full_game_memory: no full-game script at %s (build the tests first)\n", fullGame.c_str());
        return 1;
    }
    char pattern[] = "/tmp/vortalis-memory-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path folder = pattern;
    const std::string startOnly = (folder / "start.txt").string();
    std::ofstream(startOnly) << "advance 0\n";

    std::vector<double> gamePeaks, startPeaks;
    for (int round = 0; round < rounds; ++round) {
        long startKb = 0, gameKb = 0;
        const std::string data = (folder / std::to_string(round)).string();
        if (!playRound(startOnly, data + "-start", startKb) || !playRound(fullGame, data, gameKb)) {
            std::fprintf(stderr, "full_game_memory: round %d did not play through\n", round);
            return 1;
        }
        startPeaks.push_back(static_cast<double>(startKb));
        gamePeaks.push_back(static_cast<double>(gameKb));
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);

    const double gameMedian = median(gamePeaks);
    const double startMedian = median(startPeaks);
    std::printf("start-up:  peak %.1f MB (median of %d rounds)\n", startMedian / 1024, rounds);
    std::printf("full game: peak %.1f MB (median of %d rounds)\n", gameMedian / 1024, rounds);
    std::printf("full_game_memory: ratio %.2f (goal <= 8)\n", gameMedian / startMedian);
    return 0;
}
