// The full game played again and again in one process, each run after a copy of the game was
// killed at a random moment of its play: memory stays flat from run to run, and no save,
// killed or finished, is damaged. A few runs here; the long soak is the disabled test
// (run it with --gtest_also_run_disabled_tests --gtest_filter='*Twenty*').

#include "HeadlessRunner.h"
#include "common/ProcessMemory.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::string fullGame = VORTALIS_GAME_SCRIPTS "/full_game.txt";
// Growth allowed from the second run to the last: allocator noise, not a leak.
constexpr long flatKb = 4 * 1024;

// Plays the full game in this process with its output thrown away; the runner's status.
int playFullGame(const std::string& dataDir)
{
    std::fflush(stdout);
    const int savedOut = dup(STDOUT_FILENO);
    const int savedErr = dup(STDERR_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    close(quiet);
    // The script's screenshots go beside the save folders, not into the working folder.
    std::string scriptArg = fullGame, dataArg = dataDir, assetArg = VORTALIS_ASSET_DIR,
                shotArg = fs::path(dataDir).parent_path().string();
    char arg0[] = "vortalis", arg1[] = "--headless", arg2[] = "--seed", arg3[] = "1", arg4[] = "--clock",
         arg5[] = "2014-03-01T09:00:00", arg6[] = "--data-dir", arg8[] = "--script", arg10[] = "--assets",
         arg12[] = "--screenshots";
    char* argv[] = {arg0, arg1, arg2, arg3, arg4, arg5, arg6, dataArg.data(),
                    arg8, scriptArg.data(), arg10, assetArg.data(), arg12, shotArg.data(), nullptr};
    const int status = HeadlessRunner::main(14, argv);
    std::fflush(stdout);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);
    return status;
}

// A copy of the game playing the full game, killed after `delay`.
void playAndKill(const std::string& dataDir, std::chrono::milliseconds delay)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(playFullGame(dataDir));
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

std::string firstValue(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    std::string value = "(none)";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return value;
}

// "ok" when the folder holds no save yet (a copy killed before the title made it) or a
// database that passes SQLite's own check with at most one player row on a floor the game
// has; otherwise what is wrong. A copy killed between making the tables and the row leaves
// no row, which the next start makes.
std::string saveState(const std::string& dataDir)
{
    const std::string path = dataDir + "/vortalis.db";
    if (!fs::exists(path) || fs::file_size(path) == 0)
        return "ok";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open " + path;
    }
    const std::string check = firstValue(db, "PRAGMA integrity_check");
    const bool hasTable = firstValue(db, "SELECT count(*) FROM sqlite_master WHERE name = 'players'") == "1";
    const std::string rows = hasTable ? firstValue(db, "SELECT count(*) FROM players") : "0";
    const std::string inRange =
        rows == "1" ? firstValue(db, "SELECT currentStage BETWEEN 0 AND 31 AND completedStages BETWEEN 0 AND 31 FROM players")
                    : "1";
    sqlite3_close(db);
    if (check == "ok" && (rows == "0" || rows == "1") && inRange == "1")
        return "ok";
    return path + ": integrity " + check + ", " + rows + " rows, floor in range " + inRange;
}

void soak(int runs)
{
    if (!fs::exists(fullGame))
        GTEST_SKIP() << "no full-game script at " << fullGame;
    char pattern[] = "/tmp/vortalis-soak-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> killAt(50, 3000);
    std::vector<long> resident;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        const std::string killed = (folder / ("killed-" + std::to_string(run))).string();
        playAndKill(killed, std::chrono::milliseconds(killAt(random)));
        EXPECT_EQ(saveState(killed), "ok");
        const std::string played = (folder / ("played-" + std::to_string(run))).string();
        ASSERT_EQ(playFullGame(played), 0);
        EXPECT_EQ(saveState(played), "ok");
        resident.push_back(ProcessMemory::residentKb());
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::printf("resident MB after each run:");
    for (long kb : resident)
        std::printf(" %.1f", static_cast<double>(kb) / 1024);
    std::printf("\n");
    // The first run fills caches that later runs reuse; from the second on nothing may grow.
    // Under AddressSanitizer freed memory is held back in quarantine, so the process's size
    // says nothing about the game's; there the leak checker does this job.
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(resident.back() - resident[1], flatKb) << "resident kB after the second and the last run: "
                                                     << resident[1] << ", " << resident.back();
#endif
}

} // namespace

TEST(FullGameSoak, ThreeRunsInOneProcessWithKillsBetween)
{
    soak(3);
}

TEST(FullGameSoak, DISABLED_TwentyRunsInOneProcessWithKillsBetween)
{
    soak(20);
}
