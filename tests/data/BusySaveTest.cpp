// Another copy of the game or a backup tool holding the save file: a short lock is waited
// for instead of being read as a player without a save, and copies starting together on one
// fresh folder make one player row between them.

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Command.h"
#include "common/ForeignLock.h"
#include "ScratchFolder.h"
#include "data/ModelPlayer.h"
#include "data/Sqlite.h"

namespace {

using Kelo::ModelPlayer;
using Kelo::PlayerStruct;
using Kelo::Sqlite;

class BusySaveTest : public ::testing::Test {
protected:
    std::string tool(const std::string& sql) const { return runSqliteTool(Sqlite::getInstance()->dbPath(), sql).output; }

    ScratchFolder folder;
};

TEST_F(BusySaveTest, ALockHeldForAMomentIsWaitedForByReadsAndWrites)
{
    Sqlite::getInstance()->initDbIfNeeded();
    PlayerStruct saved = ModelPlayer::find();
    saved.currentStage = 12;
    saved.completedStages = 11;
    saved.gold = 50;
    ModelPlayer::save(saved);

    PlayerStruct player;
    {
        ForeignLock lock(std::chrono::milliseconds(300));
        ASSERT_TRUE(lock.locked());
        player = ModelPlayer::find();
    }
    EXPECT_TRUE(ModelPlayer::wasRead(player));
    EXPECT_EQ(player.currentStage, 12);
    EXPECT_EQ(player.gold, 50);

    {
        ForeignLock lock(std::chrono::milliseconds(300));
        ASSERT_TRUE(lock.locked());
        player.gold = 60;
        ModelPlayer::save(player);
    }
    EXPECT_EQ(tool("SELECT count(*), currentStage, completedStages, gold FROM players;"), "1|12|11|60\n");
}

// The store waits up to three seconds for a lock: a lock let go a little before that is
// waited out; one held a little past it fails a write with a message, leaving the row as it
// was, and makes a read yield a record marked as not read.
TEST_F(BusySaveTest, ALockIsWaitedForUpToTheBusyTimeoutAndNoLonger)
{
    const struct {
        std::chrono::milliseconds held;
        bool write;
        bool waitedOut;
    } cases[] = {
        {std::chrono::milliseconds(2400), true, true},
        {std::chrono::milliseconds(3700), true, false},
        {std::chrono::milliseconds(3700), false, false},
    };
    Sqlite::getInstance()->initDbIfNeeded();
    ModelPlayer::find();
    int gold = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.held.count()) + (c.write ? " ms, write" : " ms, read"));
        const std::string before = tool("SELECT gold FROM players;");
        std::string written;
        PlayerStruct read;
        {
            ForeignLock lock(c.held);
            ASSERT_TRUE(lock.locked());
            if (c.write)
                written = Sqlite::getInstance()->update("UPDATE players SET gold = " + std::to_string(++gold) + ";");
            else
                read = ModelPlayer::find();
        }
        if (c.write) {
            EXPECT_EQ(written.empty(), c.waitedOut) << written;
            EXPECT_EQ(tool("SELECT gold FROM players;"), c.waitedOut ? std::to_string(gold) + "\n" : before);
        } else {
            EXPECT_EQ(ModelPlayer::wasRead(read), c.waitedOut);
        }
    }
}

// A record that could not be read carries no real progress: writing it would replace the
// player's row with zeros.
TEST_F(BusySaveTest, ARecordThatWasNotReadIsNeverWritten)
{
    Sqlite::getInstance()->initDbIfNeeded();
    PlayerStruct saved = ModelPlayer::find();
    saved.currentStage = 12;
    ModelPlayer::save(saved);

    PlayerStruct unread; // what find() yields for a file it cannot read
    unread.currentStage = 1;
    ModelPlayer::save(unread);
    ModelPlayer::flag(unread, 2);
    EXPECT_EQ(tool("SELECT id, currentStage, currentFlags FROM players;"), "1|12|0\n");
}

// Four copies of the game start at once on a fresh folder: each creates the tables when it
// finds them missing and tries to make the player row; one of them makes it.
TEST_F(BusySaveTest, CopiesStartingTogetherOnAFreshFolderMakeOneRow)
{
    std::vector<pid_t> children;
    for (int i = 0; i < 4; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            Sqlite::getInstance()->initDbIfNeeded();
            _exit(ModelPlayer::createDefaultPlayer() ? 1 : 0);
        }
        children.push_back(child);
    }
    int creators = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        creators += WEXITSTATUS(status);
    }
    EXPECT_EQ(creators, 1);
    EXPECT_EQ(tool("SELECT count(*) FROM players;"), "1\n");
    EXPECT_FALSE(ModelPlayer::createDefaultPlayer()) << "a later start finds the row";
}

} // namespace
