#include "data/Sqlite.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Command.h"
#include "ScratchFolder.h"
#include "engine/AssetReport.h"
#include "engine/FileUtils.h"

namespace {

using Kelo::Sqlite;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SqliteTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    // The store is one object for the whole process; the tests are kept apart by the folder, which
    // moves dbPath to a new place each time.
    Sqlite& store = *Sqlite::getInstance();
};

TEST_F(SqliteTest, DatabaseFileLivesInTheWritableFolder)
{
    EXPECT_EQ(store.dbName(), "vortalis.db");
    EXPECT_EQ(store.dbPath(), folder.path() + "vortalis.db");
}

// A save folder deeper than SQLite's path limit is named as the fault, not as a damaged save.
TEST_F(SqliteTest, ASaveFolderPathTooLongIsNamedAsSuch)
{
    auto& files = engine::FileUtils::getInstance();
    const std::string saved = files.getWritablePath();
    const struct {
        std::size_t depth;
        bool opens;
    } cases[] = {{2, true}, {6, false}};
    for (const auto& c : cases) {
        std::string deep = folder.path();
        for (std::size_t i = 0; i < c.depth; ++i)
            deep += std::string(100, 'd') + "/";
        files.setWritablePath(deep);
        const std::string error = store.update("CREATE TABLE t (a INTEGER);");
        EXPECT_EQ(error.empty(), c.opens) << error;
        EXPECT_EQ(store.openProblem().empty(), c.opens);
        if (!c.opens) {
            EXPECT_EQ(error.rfind("the save folder's path is too long (", 0), 0u) << error;
            EXPECT_NE(error.find(store.dbPath()), std::string::npos) << error;
        }
    }
    files.setWritablePath(saved);
}

TEST_F(SqliteTest, FirstStartCreatesTheFileAndEveryTable)
{
    // Nothing has opened the database yet, so the file below is the work of initDbIfNeeded.
    ASSERT_FALSE(std::filesystem::exists(store.dbPath()));
    EXPECT_TRUE(store.initDbIfNeeded());

    const CommandResult tables = runSqliteTool(store.dbPath(), "SELECT name FROM sqlite_master WHERE name = 'players';");
    EXPECT_EQ(tables.status, 0);
    EXPECT_EQ(tables.output, "players\n");
}

TEST_F(SqliteTest, SecondStartLeavesACompleteFileUntouched)
{
    ASSERT_TRUE(store.initDbIfNeeded());
    store.update("INSERT INTO players (name, currentStage, completedStages, currentFlags, gold, createdAt) "
                 "VALUES ('', 4, 3, 0, 0, '2014/03/01 09:05:03')");
    // Whole bytes are compared, not rows, so even a write that changes no visible value would be
    // caught.
    const std::string before = fileBytes(store.dbPath());

    EXPECT_FALSE(store.initDbIfNeeded());
    EXPECT_EQ(fileBytes(store.dbPath()), before);
}

// A first start that died before its tables were committed leaves a file without them;
// it is completed and treated as a first start again.
TEST_F(SqliteTest, FileWithoutTheSchemeTablesIsCompleted)
{
    struct Case {
        const char* name;
        const char* setupSql; // nullptr: a zero-byte file
    };
    const Case cases[] = {
        {"zero-byte file", nullptr},
        {"database without tables", "PRAGMA user_version = 1;"},
        {"database with another table only", "CREATE TABLE notes (text TEXT);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.resetDb();
        if (c.setupSql)
            ASSERT_EQ(runSqliteTool(store.dbPath(), c.setupSql).status, 0);
        else
            std::ofstream(store.dbPath()).close();

        EXPECT_TRUE(store.initDbIfNeeded());
        EXPECT_EQ(runSqliteTool(store.dbPath(), "SELECT count(*) FROM players;").output, "0\n");
        EXPECT_FALSE(store.initDbIfNeeded());
    }
}

// Something that is not a database may still be a player's progress in a damaged form;
// it is never overwritten.
TEST_F(SqliteTest, FileThatIsNotADatabaseIsLeftAlone)
{
    // A real database begins with a fixed SQLite header, which a run of x does not have.
    const std::string garbage(4096, 'x');
    std::ofstream(store.dbPath(), std::ios::binary) << garbage;

    EXPECT_FALSE(store.initDbIfNeeded());
    EXPECT_EQ(fileBytes(store.dbPath()), garbage);
}

TEST_F(SqliteTest, CreationIsAllOrNothing)
{
    // This scheme's second table cannot be created, so the first must not be either.
    engine::FileUtils::getInstance().setSearchPaths({VORTALIS_TEST_DATA_DIR "/broken_scheme"});
    // True says that a first start was due, not that it worked: the count of zero below shows that
    // no table was made.
    EXPECT_TRUE(store.initDbIfNeeded());
    EXPECT_EQ(runSqliteTool(store.dbPath(), "SELECT count(*) FROM sqlite_master;").output, "0\n");
}

// Without the table definitions nothing could ever be saved: that is said, not swallowed.
TEST_F(SqliteTest, AMissingSchemeIsReported)
{
    engine::FileUtils::getInstance().setSearchPaths({VORTALIS_TEST_DATA_DIR "/no_such_folder"});
    // Reports are kept for the whole process, so an earlier one could satisfy the check below; the
    // reset at the end spares later tests in turn.
    engine::AssetReport::reset();
    store.initDbIfNeeded();
    EXPECT_TRUE(engine::AssetReport::wasReported("scheme.plist"));
    engine::AssetReport::reset();
}

// Does not call initDbIfNeeded: the first update creates the file, which holds just these two
// tables. One update call runs several statements, and an empty string means success.
class SqliteRowsTest : public SqliteTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(store.update("CREATE TABLE things (a INTEGER, b TEXT, c INTEGER);"
                               "INSERT INTO things VALUES (1, 'one', 10);"
                               "INSERT INTO things VALUES (2, 'two', 20);"
                               "CREATE TABLE empty (a INTEGER);"),
                  "");
    }
};

TEST_F(SqliteRowsTest, ColumnTypeMapOrderPicksTheColumns)
{
    const engine::ValueVector rows =
        store.select("SELECT * FROM things ORDER BY a", {{"a", Sqlite::columnTypeInteger}, {"b", Sqlite::columnTypeText}, {"c", Sqlite::columnTypeInteger}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].asValueMap(), (engine::ValueMap{{"a", 1}, {"b", "one"}, {"c", 10}}));
    EXPECT_EQ(rows[1].asValueMap(), (engine::ValueMap{{"a", 2}, {"b", "two"}, {"c", 20}}));

    // Names do not matter, positions do: "c" listed first reads column a.
    const auto swapped = store.selectFirst("SELECT * FROM things ORDER BY a",
                                           {{"c", Sqlite::columnTypeInteger}, {"b", Sqlite::columnTypeText}});
    ASSERT_TRUE(swapped);
    EXPECT_EQ(*swapped, (engine::ValueMap{{"c", 1}, {"b", "one"}}));
}

// Code 2 is neither integer nor text. Its entry yields no value, but b still reads the second
// column and c the third, so nothing shifts.
TEST_F(SqliteRowsTest, UnknownTypeCodeIsLeftOutButStillTakesAColumn)
{
    const auto row = store.selectFirst("SELECT * FROM things ORDER BY a",
                                       {{"a", 2}, {"b", Sqlite::columnTypeText}, {"c", Sqlite::columnTypeInteger}});
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, (engine::ValueMap{{"b", "one"}, {"c", 10}}));
}

// No rows and a failed query look different in selectFirst: the first gives no value, the second a
// value holding an empty map. Callers must therefore look into the map as well. In select both
// give an empty vector.
TEST_F(SqliteRowsTest, EmptyResultsAndUnpreparableQueries)
{
    const engine::ValueMap types{{"a", Sqlite::columnTypeInteger}};
    EXPECT_TRUE(store.select("SELECT * FROM empty", types).empty());
    EXPECT_FALSE(store.selectFirst("SELECT * FROM empty", types).has_value());

    EXPECT_TRUE(store.select("SELECT * FROM missing", types).empty());
    const auto broken = store.selectFirst("SELECT * FROM missing", types);
    ASSERT_TRUE(broken.has_value());
    EXPECT_TRUE(broken->empty());

    // Without types each row is still returned, as an empty map, which makes this a way to count
    // rows, as the tests below do.
    const engine::ValueVector untyped = store.select("SELECT * FROM things", {});
    ASSERT_EQ(untyped.size(), 2u);
    EXPECT_TRUE(untyped[0].asValueMap().empty());
}

TEST_F(SqliteRowsTest, UpdateReportsSqliteErrorText)
{
    EXPECT_EQ(store.update("UPDATE things SET c = 11 WHERE a = 1"), "");
    EXPECT_NE(store.update("UPDATE nowhere SET c = 1").find("no such table"), std::string::npos);
    // More values than parameters is a caller's mistake: reported, and nothing written.
    EXPECT_NE(store.update("INSERT INTO things VALUES (?, ?, ?)", {3, "three", 30, 4}), "");
    EXPECT_EQ(store.select("SELECT * FROM things", {}).size(), 2u);
}

TEST_F(SqliteRowsTest, BoundValuesAreStoredVerbatim)
{
    const std::string text = "it's'); DROP TABLE things; --";
    EXPECT_EQ(store.update("INSERT INTO things VALUES (?, ?, ?)", {3, text, -7}), "");
    const auto row = store.selectFirst("SELECT a, b, c FROM things WHERE a = 3",
                                       {{"a", Sqlite::columnTypeInteger}, {"b", Sqlite::columnTypeText}, {"c", Sqlite::columnTypeInteger}});
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, (engine::ValueMap{{"a", 3}, {"b", text}, {"c", -7}}));
    EXPECT_EQ(store.select("SELECT * FROM things", {}).size(), 3u);
}

TEST_F(SqliteRowsTest, TxFormsShareOneConnection)
{
    sqlite3* connection = store.db();
    EXPECT_EQ(store.updateTx(connection, "BEGIN; UPDATE things SET c = 99 WHERE a = 2;"), "");
    const auto inside = store.selectFirstTx(connection, "SELECT c FROM things WHERE a = 2", {{"c", 0}});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->at("c").asInt(), 99);
    sqlite3_close(connection); // closing without COMMIT rolls back

    const auto after = store.selectFirst("SELECT c FROM things WHERE a = 2", {{"c", 0}});
    ASSERT_TRUE(after);
    EXPECT_EQ(after->at("c").asInt(), 20);
}

// The store keeps its connection between calls; what closing it after each call gave must
// still hold: a transaction a call leaves open is rolled back, and a file deleted or
// replaced behind the store's back is not written to in its stead.
TEST_F(SqliteRowsTest, TheKeptConnectionEndsWhatACallLeftOpenAndFollowsTheFile)
{
    const engine::ValueMap c{{"c", Sqlite::columnTypeInteger}};
    const std::string cOfTwo = "SELECT c FROM things WHERE a = 2";
    EXPECT_EQ(store.update("BEGIN; UPDATE things SET c = 99 WHERE a = 2;"), "");
    EXPECT_EQ(runSqliteTool(store.dbPath(), cOfTwo + ";").output, "20\n");
    EXPECT_EQ(store.update("UPDATE things SET c = 21 WHERE a = 2"), "");
    EXPECT_EQ(runSqliteTool(store.dbPath(), cOfTwo + ";").output, "21\n") << "a later write reaches the disk";

    ASSERT_EQ(store.selectFirst(cOfTwo, c)->at("c").asInt(), 21);
    std::filesystem::remove(store.dbPath());
    runSqliteTool(store.dbPath(), "CREATE TABLE fresh (a INTEGER);"); // another program's new file
    EXPECT_EQ(store.update("INSERT INTO fresh VALUES (5);"), "");
    EXPECT_EQ(runSqliteTool(store.dbPath(), "SELECT a FROM fresh;").output, "5\n");

    std::filesystem::remove(store.dbPath());
    EXPECT_FALSE(store.selectFirst("SELECT a FROM fresh", c)->count("c")) << "the deleted file's rows are gone with it";
}

TEST_F(SqliteRowsTest, ResetDeletesTheFile)
{
    store.resetDb();
    EXPECT_FALSE(std::filesystem::exists(store.dbPath()));
    // The file is already gone, and a second reset must simply return.
    store.resetDb();
}

} // namespace
