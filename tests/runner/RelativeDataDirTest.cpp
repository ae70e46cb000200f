// A relative --data-dir names the same save on every start: one player row, one install log.

#include "Occurrences.h"
#include "RunnerProcess.h"
#include "RunnerScriptFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

// Counts the rows of the players table, or gives -1 when the database cannot be opened or queried,
// so a failure differs from an empty table's 0. Opening read-only also keeps a wrong path from
// creating a new file.
int playerRows(const std::filesystem::path& database)
{
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM players", -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int(count, 0);
        // The statement has to be finalized before the close, which otherwise refuses with a busy
        // error. Finalizing a null statement does nothing, so a failed prepare can pass through
        // here too.
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return rows;
}

// Runs the test from a fresh folder and goes back to where it was.
class InFreshFolder {
public:
    InFreshFolder() : previous_(std::filesystem::current_path())
    {
        // mkdtemp rewrites the X characters in place, so this must be a writable array. On failure
        // folder_ stays empty and the current folder is unchanged, which the test checks before
        // going on.
        char pattern[] = "/tmp/vortalis-relative-XXXXXX";
        folder_ = mkdtemp(pattern) ? pattern : "";
        if (!folder_.empty())
            std::filesystem::current_path(folder_);
    }
    ~InFreshFolder()
    {
        // Leaving the folder comes before deleting it, so the process is not left in a directory
        // that no longer exists.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

} // namespace

TEST(RunnerRelativeDataDir, ThreeStartsMakeOneRowAndOneInstallLog)
{
    InFreshFolder fresh;
    ASSERT_FALSE(fresh.folder().empty());
    RunnerScriptFile script("settle\n");
    std::string output;
    // The child inherits the current folder, so saves/slot resolves inside the fresh one on all
    // three starts. The first start creates the save and logs the install; the later two find it
    // and add just an access log.
    for (int start = 0; start < 3; ++start) {
        std::string run;
        ASSERT_EQ(RunnerProcess::run({"--script", script.path(), "--data-dir", "saves/slot"}, run), 0) << run;
        output += run;
    }
    EXPECT_EQ(occurrences(output, "/install?source=new"), 1u) << output;
    EXPECT_EQ(occurrences(output, "/access?install="), 3u) << output;
    EXPECT_EQ(playerRows(fresh.folder() / "saves/slot/vortalis.db"), 1);
}
