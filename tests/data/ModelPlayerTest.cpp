#include "data/ModelPlayer.h"

#include <ctime>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include <limits>

#include "Command.h"
#include "ScratchFolder.h"
#include "data/Sqlite.h"
#include "engine/Clock.h"
#include "engine/Trace.h"

namespace {

using Kelo::ModelPlayer;
using Kelo::PlayerStruct;
using Kelo::Sqlite;

class ModelPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Creation times come from this clock, so it has to be fixed before any row is made.
        engine::Clock::getInstance().setSimulated(createdAt);
        // True means a first start, which holds because the folder is new for each test.
        ASSERT_TRUE(Sqlite::getInstance()->initDbIfNeeded());
    }
    // Clock and trace sink are shared by the whole process. The sink of the tracing test refers to
    // a local vector of that test, so it must not outlive the test.
    void TearDown() override
    {
        engine::Clock::getInstance().setReal();
        engine::Trace::setSink(nullptr);
    }

    // Converts through the same local time as the game, so the expected text fits whatever time
    // zone the machine uses.
    std::string expectedCreatedAt() const
    {
        const std::tm local = engine::Clock::toLocal(createdAt);
        // Ten characters of date, a space and eight of time make 19, plus the terminating zero.
        char text[20];
        std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
        return text;
    }

    std::string tool(const std::string& sql) const { return runSqliteTool(Sqlite::getInstance()->dbPath(), sql).output; }

    ScratchFolder folder;
    const std::time_t createdAt = 1393664703; // early March 2014
};

TEST_F(ModelPlayerTest, SchemeListsTheColumnsInTableOrder)
{
    std::vector<std::pair<std::string, int>> columns;
    for (const auto& [name, type] : ModelPlayer::scheme())
        columns.emplace_back(name, type.asInt());
    const std::vector<std::pair<std::string, int>> expected{
        {"id", 0}, {"name", 1}, {"currentStage", 0}, {"completedStages", 0}, {"currentFlags", 0}, {"gold", 0}, {"createdAt", 1}};
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(ModelPlayer::tableName(), "players");
}

// What the game created reads back with the real tool: the columns in order and one row
// of zeros with a 19-character creation time.
TEST_F(ModelPlayerTest, DefaultPlayerReadsBackWithTheSqliteTool)
{
    ModelPlayer::createDefaultPlayer();

    EXPECT_EQ(tool("SELECT group_concat(name, ',') FROM pragma_table_info('players');"),
              "id,name,currentStage,completedStages,currentFlags,gold,createdAt\n");
    // The tool separates columns with a bar, so the empty name shows as two bars in a row.
    EXPECT_EQ(tool("SELECT * FROM players;"), "1||0|0|0|0|" + expectedCreatedAt() + "\n");
    EXPECT_EQ(tool("SELECT length(createdAt) FROM players;"), "19\n");

    const PlayerStruct player = ModelPlayer::find();
    EXPECT_EQ(player.id, 1);
    EXPECT_EQ(player.name, "");
    EXPECT_EQ(player.currentStage, 0);
    EXPECT_EQ(player.completedStages, 0);
    EXPECT_EQ(player.currentFlags, 0);
    EXPECT_EQ(player.gold, 0);
    EXPECT_EQ(player.createdAt, expectedCreatedAt());
}

// Without a row, find used to yield id 0 and every later save wrote nothing.
TEST_F(ModelPlayerTest, FindOnAnEmptyTableCreatesTheRowSoSavesLand)
{
    PlayerStruct player = ModelPlayer::find();
    EXPECT_EQ(player.id, 1);
    EXPECT_EQ(player.createdAt, expectedCreatedAt());

    player.gold = 120;
    ModelPlayer::save(player);
    EXPECT_EQ(ModelPlayer::find().gold, 120);
    // The two calls of find made one row between them; the second found the first one's.
    EXPECT_EQ(tool("SELECT count(*) FROM players;"), "1\n");
}

TEST_F(ModelPlayerTest, SaveWritesEveryColumnToTheRowWithItsId)
{
    ModelPlayer::createDefaultPlayer();
    PlayerStruct player = ModelPlayer::find();
    player.currentStage = 6;
    player.completedStages = 7;
    player.currentFlags = 0x15;
    player.gold = -3;
    player.name = "it's";
    player.createdAt = "2014/03/01 09:05:03";
    ModelPlayer::save(player);

    EXPECT_EQ(tool("SELECT * FROM players;"), "1|it's|6|7|21|-3|2014/03/01 09:05:03\n");

    PlayerStruct stranger = player;
    stranger.id = 2;
    stranger.gold = 999;
    ModelPlayer::save(stranger); // no row 2: nothing changes
    EXPECT_EQ(ModelPlayer::find().gold, -3);
}

TEST_F(ModelPlayerTest, IsFlagedTestsOneBit)
{
    struct Case {
        int flags;
        int flag;
        bool expected;
    };
    const Case cases[] = {
        {1, 0, true}, {1, 1, false}, {0x6, 2, true}, {0x6, 0, false}, {static_cast<int>(0x80000000u), 31, true}, {0x7fffffff, 31, false}, {-1, 32, false}, {-1, -1, false}, // no such flag
    };
    for (const Case& c : cases) {
        PlayerStruct player;
        player.currentFlags = c.flags;
        EXPECT_EQ(ModelPlayer::isFlaged(player, c.flag), c.expected) << c.flags << " flag " << c.flag;
    }
}

TEST_F(ModelPlayerTest, FlagThirtyOneIsTheSignBit)
{
    ModelPlayer::flag(ModelPlayer::find(), 31);
    const PlayerStruct player = ModelPlayer::find();
    EXPECT_LT(player.currentFlags, 0);
    EXPECT_TRUE(ModelPlayer::isFlaged(player, 31));
    // Bit 31 alone is the smallest 32-bit int, and the column holds it as that negative number,
    // not as 2147483648.
    EXPECT_EQ(tool("SELECT currentFlags FROM players;"), "-2147483648\n");

    ModelPlayer::deflag(player, 31);
    EXPECT_EQ(ModelPlayer::find().currentFlags, 0);
}

// Setting a set flag or clearing a clear one still writes the whole record passed in.
TEST_F(ModelPlayerTest, FlagAndDeflagAlwaysWriteTheRecord)
{
    // flag and deflag take a record that they do not change, as the temporaries passed to them
    // elsewhere show. This copy therefore keeps flags 0x5 throughout the test.
    PlayerStruct player = ModelPlayer::find();
    player.currentFlags = 0x5;

    player.gold = 10;
    ModelPlayer::flag(player, 2);
    EXPECT_EQ(ModelPlayer::find().currentFlags, 0x5);
    EXPECT_EQ(ModelPlayer::find().gold, 10);

    player.gold = 20;
    ModelPlayer::deflag(player, 1);
    EXPECT_EQ(ModelPlayer::find().currentFlags, 0x5);
    EXPECT_EQ(ModelPlayer::find().gold, 20);

    ModelPlayer::flag(player, 1);
    EXPECT_EQ(ModelPlayer::find().currentFlags, 0x7);
    // Starts again from the copy's 0x5, not from the stored 0x7: clearing bit 0 gives 0x4, and the
    // bit 1 set just before is gone from the row. To build on an earlier write, call find first.
    ModelPlayer::deflag(player, 0);
    EXPECT_EQ(ModelPlayer::find().currentFlags, 0x4);
}

TEST_F(ModelPlayerTest, CreatedAtUrlEncoding)
{
    struct Case {
        const char* createdAt;
        const char* encoded;
    };
    const Case cases[] = {
        {"2014/03/01 09:05:03", "2014%2F03%2F01+09:05:03"},
        {"1999/12/31 23:59:59", "1999%2F12%2F31+23:59:59"},
        {"", "%2F%2F+"}, // a damaged row still yields a well-formed query value
    };
    for (const Case& c : cases) {
        PlayerStruct player;
        player.createdAt = c.createdAt;
        EXPECT_EQ(ModelPlayer::createdAtUrlEncodedCString(player), c.encoded);
    }
}

// Id 0 is how a record says that no row stands behind it; rows made here start at 1.
TEST_F(ModelPlayerTest, ModelizeOfNoRowIsAZeroRecord)
{
    const PlayerStruct player = ModelPlayer::modelize(std::nullopt);
    EXPECT_EQ(player.id, 0);
    EXPECT_EQ(player.currentStage, 0);
    EXPECT_EQ(player.name, "");
    EXPECT_EQ(player.createdAt, "");
}

// An edited or damaged row is read as a record the game can play.
TEST_F(ModelPlayerTest, ValuesOutOfRangeAreReadAsPlayableOnes)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const struct {
        int currentStage, completedStages, gold;
        int wantStage, wantCompleted, wantGold;
    } cases[] = {
        {7, 12, 500, 7, 12, 500},                         // in range: kept
        {31, 30, -40, 31, 30, -40},                       // the boss floor and negative gold are real
        {-5, most, most, 30, 31, ModelPlayer::goldLimit}, // overflows at the next floor and the next coin
        {least, least, least, 1, 0, -ModelPlayer::goldLimit},
        {999, 11, 0, 12, 11, 0},
    };
    for (const auto& c : cases) {
        const PlayerStruct player = ModelPlayer::modelize(engine::ValueMap{
            {"id", 1}, {"name", ""}, {"currentStage", c.currentStage}, {"completedStages", c.completedStages}, {"currentFlags", 0}, {"gold", c.gold}, {"createdAt", ""}});
        EXPECT_EQ(player.currentStage, c.wantStage) << c.currentStage;
        EXPECT_EQ(player.completedStages, c.wantCompleted) << c.completedStages;
        EXPECT_EQ(player.gold, c.wantGold) << c.gold;
    }
    EXPECT_EQ(ModelPlayer::goldPlus(ModelPlayer::goldLimit, most), ModelPlayer::goldLimit);
    EXPECT_EQ(ModelPlayer::goldPlus(-ModelPlayer::goldLimit, least), -ModelPlayer::goldLimit);
    EXPECT_EQ(ModelPlayer::goldPlus(20, -30), -10);
}

// A save that lands nothing says so: a trace each time, the notice once per run of
// failures, and the next save tries again.
TEST_F(ModelPlayerTest, AFailedSaveIsNeverSilent)
{
    const struct {
        const char* what;
        std::string breakIt; // SQL that spoils the store after the record was read
        const char* reason;
    } cases[] = {
        {"a table without a column", "ALTER TABLE players RENAME TO kept; CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT);",
         "no such column"},
        {"the row gone", "DELETE FROM players;", "no longer in the save"},
        {"a store that is no database", "", "file is not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sqlite::getInstance()->resetDb();
        ASSERT_TRUE(Sqlite::getInstance()->initDbIfNeeded());
        PlayerStruct player = ModelPlayer::find();
        ASSERT_TRUE(ModelPlayer::wasRead(player));
        if (c.breakIt.empty())
            std::ofstream(Sqlite::getInstance()->dbPath(), std::ios::trunc) << std::string(4096, 'x');
        else
            tool(c.breakIt);
        std::vector<std::string> notices;
        std::vector<std::string> traced;
        ModelPlayer::setFailureNotice([&](const std::string& reason) { notices.push_back(reason); });
        engine::Trace::setSink([&](const std::string& kind, const engine::ValueMap& fields) {
            if (kind == "save-failed")
                traced.push_back(fields.at("reason").asString());
            EXPECT_NE(kind, "save");
        });
        player.gold = 5;
        EXPECT_FALSE(ModelPlayer::save(player));
        EXPECT_FALSE(ModelPlayer::save(player));
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(c.reason), std::string::npos) << notices[0];
        ASSERT_EQ(traced.size(), 2u);
        EXPECT_EQ(traced[0], notices[0]);

        // Once a save lands again, the next failure is told again.
        engine::Trace::setSink(nullptr);
        Sqlite::getInstance()->resetDb();
        ASSERT_TRUE(Sqlite::getInstance()->initDbIfNeeded());
        EXPECT_TRUE(ModelPlayer::save(ModelPlayer::find()));
        EXPECT_FALSE(ModelPlayer::save(PlayerStruct()));
        EXPECT_EQ(notices.size(), 2u);
        EXPECT_TRUE(ModelPlayer::save(ModelPlayer::find()));
        ModelPlayer::setFailureNotice(nullptr);
    }
}

// While a ReadOnce lives the record comes from the first read or the last save that landed;
// a read or save that failed is not held, and the hold ends with the outermost scope.
TEST_F(ModelPlayerTest, ReadOnceAnswersFromTheLastReadOrSaveThatLanded)
{
    PlayerStruct player = ModelPlayer::find();
    player.gold = 10;
    ASSERT_TRUE(ModelPlayer::save(player));
    {
        const ModelPlayer::ReadOnce outer;
        EXPECT_EQ(ModelPlayer::find().gold, 10);
        tool("UPDATE players SET gold = 20;");
        EXPECT_EQ(ModelPlayer::find().gold, 10) << "read once";

        player.gold = 30;
        ASSERT_TRUE(ModelPlayer::save(player));
        tool("UPDATE players SET gold = 40;");
        {
            const ModelPlayer::ReadOnce inner;
            EXPECT_EQ(ModelPlayer::find().gold, 30) << "the save is held";
        }
        EXPECT_EQ(ModelPlayer::find().gold, 30) << "an inner scope leaves the hold in place";

        PlayerStruct stranger = player;
        stranger.id = 2;
        EXPECT_FALSE(ModelPlayer::save(stranger));
        EXPECT_EQ(ModelPlayer::find().gold, 40) << "a failed save reads the file again";

        tool("ALTER TABLE players RENAME TO kept;");
        ModelPlayer::save(player); // drops the hold
        EXPECT_FALSE(ModelPlayer::wasRead(ModelPlayer::find()));
        tool("ALTER TABLE kept RENAME TO players;");
        EXPECT_EQ(ModelPlayer::find().gold, 40) << "a failed read is not held";
    }
    tool("UPDATE players SET gold = 60;");
    EXPECT_EQ(ModelPlayer::find().gold, 60) << "the hold ends with the scope";
    EXPECT_TRUE(ModelPlayer::save(ModelPlayer::find()));
}

TEST_F(ModelPlayerTest, EveryWriteOfTheRowIsTraced)
{
    std::vector<engine::ValueMap> saves;
    engine::Trace::setSink([&](const std::string& kind, const engine::ValueMap& fields) {
        if (kind == "save")
            saves.push_back(fields.at("player").asValueMap());
    });

    ModelPlayer::createDefaultPlayer();
    PlayerStruct player = ModelPlayer::find();
    player.gold = 5;
    ModelPlayer::save(player);
    ModelPlayer::flag(player, 3);

    ASSERT_EQ(saves.size(), 3u);
    const engine::ValueMap expected{{"id", 1}, {"name", ""}, {"currentStage", 0}, {"completedStages", 0}, {"currentFlags", 8}, {"gold", 5}, {"createdAt", expectedCreatedAt()}};
    EXPECT_EQ(saves[2], expected);
    EXPECT_EQ(saves[0].at("gold").asInt(), 0);
    EXPECT_EQ(saves[0].size(), 7u);
}

} // namespace
