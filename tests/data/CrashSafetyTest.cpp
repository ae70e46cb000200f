// A writer killed at random moments never leaves a broken file or a half-written row: after
// each kill the real sqlite3 tool finds the database intact and the row holds either the
// last write that returned or the one in flight, never a mix of two.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "Command.h"
#include "ScratchFolder.h"
#include "data/ModelPlayer.h"
#include "data/Sqlite.h"

namespace {

using Kelo::ModelPlayer;
using Kelo::PlayerStruct;
using Kelo::Sqlite;

constexpr int kills = 240;
constexpr int freshStartEvery = 8; // also kill first starts: creation of the file and the row
constexpr int maxDelayMicroseconds = 12000;

// Gold is tied to the flags so that a row mixing two writes shows.
int goldFor(int flags)
{
    return flags * 7 + 3;
}

// The game's first start (when asked) and then an endless stream of writes; each value is
// reported on the pipe once its write has returned.
[[noreturn]] void writeForever(int progress, bool freshStart)
{
    if (freshStart && Sqlite::getInstance()->initDbIfNeeded())
        ModelPlayer::createDefaultPlayer();
    PlayerStruct player = ModelPlayer::find();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int value = player.currentFlags + 1; std::chrono::steady_clock::now() < deadline; ++value) {
        player.currentFlags = value;
        player.gold = goldFor(value);
        ModelPlayer::save(player);
        if (write(progress, &value, sizeof value) != sizeof value)
            break;
    }
    _exit(0);
}

int lastReported(int progress, int before)
{
    int value = 0;
    int last = before;
    while (read(progress, &value, sizeof value) == sizeof value)
        last = value;
    return last;
}

TEST(CrashSafetyTest, KilledWriterLeavesAnIntactRowOfOneWrite)
{
    ScratchFolder folder;
    const std::string database = Sqlite::getInstance()->dbPath();
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, maxDelayMicroseconds);

    int onDisk = 0;
    int midWriteKills = 0;
    int tornWrites = 0; // kills that left a transaction to roll back
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool freshStart = kill % freshStartEvery == 0;
        if (freshStart) {
            Sqlite::getInstance()->resetDb();
            onDisk = 0;
        }
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(progress[0]);
            writeForever(progress[1], freshStart);
        }
        close(progress[1]);
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const int reported = lastReported(progress[0], onDisk);
        close(progress[0]);
        std::error_code noJournal;
        tornWrites += std::filesystem::file_size(database + "-journal", noJournal) > 0 && !noJournal;

        // What the next start does: open the file (rolling back a torn write), complete the
        // tables, read the row (making it when the kill came before it).
        if (Sqlite::getInstance()->initDbIfNeeded())
            ModelPlayer::createDefaultPlayer();
        ModelPlayer::find();
        const CommandResult check =
            runSqliteTool(database, "PRAGMA integrity_check; SELECT count(*), currentFlags, gold FROM players;");
        ASSERT_EQ(check.status, 0);
        ASSERT_EQ(check.output.substr(0, 3), "ok\n") << check.output;

        int rows = 0, flags = 0, gold = 0;
        ASSERT_EQ(std::sscanf(check.output.c_str() + 3, "%d|%d|%d", &rows, &flags, &gold), 3) << check.output;
        EXPECT_EQ(rows, 1);
        EXPECT_TRUE(flags == reported || flags == reported + 1) << flags << " after " << reported;
        if (flags != 0)
            EXPECT_EQ(gold, goldFor(flags));
        else
            EXPECT_EQ(gold, 0);
        midWriteKills += flags > 0 && flags == reported + 1;
        onDisk = flags;
    }
    std::printf("%d kills: %d inside a transaction, %d between a commit and its report\n", kills, tornWrites,
                midWriteKills);
    // The kills must land while writing, not only between runs.
    EXPECT_GT(tornWrites, 0);
    EXPECT_GT(midWriteKills, 0);
}

} // namespace
