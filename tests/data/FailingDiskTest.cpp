// A read-only or full disk: every write fails, every call still returns, the saved row is
// untouched, and a later start on a healthy disk carries on.

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "Command.h"
#include "ScratchFolder.h"
#include "data/ModelPlayer.h"
#include "data/Sqlite.h"

namespace {

using Kelo::ModelPlayer;
using Kelo::PlayerStruct;
using Kelo::Sqlite;

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

// Root may write anywhere, so a read-only folder only binds an unprivileged user.
void becomeUnprivileged()
{
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
        _exit(3);
}

// Nothing may grow a file any more: the journal cannot be written, nor new pages.
void fillTheDisk()
{
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
}

// Every write the game makes, on a saved row of gold 42; 0 when all of them returned
// and the row still reads as before.
int playOnFailingDisk()
{
    PlayerStruct player = ModelPlayer::find();
    player.gold = 7;
    ModelPlayer::save(player);
    ModelPlayer::flag(player, 3);
    ModelPlayer::deflag(player, 0);
    ModelPlayer::createDefaultPlayer();
    Sqlite::getInstance()->initDbIfNeeded();
    const PlayerStruct after = ModelPlayer::find();
    return after.gold == 42 && after.currentFlags == 1 ? 0 : 1;
}

class FailingDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Sqlite::getInstance()->initDbIfNeeded());
        PlayerStruct player = ModelPlayer::find();
        player.gold = 42;
        player.currentFlags = 1;
        ModelPlayer::save(player);
    }

    std::string savedRow() const
    {
        return runSqliteTool(Sqlite::getInstance()->dbPath(),
                             "PRAGMA integrity_check; SELECT count(*), gold, currentFlags FROM players;")
            .output;
    }

    ScratchFolder folder;
};

TEST_F(FailingDiskTest, ReadOnlyFolderRefusesWritesQuietly)
{
    fs::permissions(Sqlite::getInstance()->dbPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    EXPECT_EQ(runInChild([] {
                  becomeUnprivileged();
                  return playOnFailingDisk();
              }),
              0);
    EXPECT_EQ(savedRow(), "ok\n1|42|1\n");
}

TEST_F(FailingDiskTest, FullDiskRefusesWritesQuietly)
{
    EXPECT_EQ(runInChild([] {
                  fillTheDisk();
                  return playOnFailingDisk();
              }),
              0);
    EXPECT_EQ(savedRow(), "ok\n1|42|1\n");
}

// A first start on a full disk leaves at most an empty file; the next start on a healthy
// disk makes the tables and the row, and saves land.
TEST_F(FailingDiskTest, FirstStartOnAFullDiskIsRepairedLater)
{
    Sqlite::getInstance()->resetDb();
    EXPECT_EQ(runInChild([] {
                  fillTheDisk();
                  Sqlite::getInstance()->initDbIfNeeded();
                  ModelPlayer::createDefaultPlayer();
                  PlayerStruct player = ModelPlayer::find();
                  ModelPlayer::flag(player, 2);
                  return ModelPlayer::find().id == 0 ? 0 : 1; // nothing could be stored
              }),
              0);

    EXPECT_TRUE(Sqlite::getInstance()->initDbIfNeeded());
    ModelPlayer::createDefaultPlayer();
    ModelPlayer::flag(ModelPlayer::find(), 2);
    EXPECT_EQ(ModelPlayer::find().currentFlags, 4);
    EXPECT_EQ(savedRow(), "ok\n1|0|4\n");
}

} // namespace
