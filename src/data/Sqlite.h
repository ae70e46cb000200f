#pragma once
// The single gateway to the save database: one SQLite file in the writable folder.
//
// Every operation without "Tx" runs on one connection the process keeps open, with its
// statements prepared once; each runs in its own transaction, so every write is on disk when
// the call returns. The connection is opened again when the save file's path changes, when
// the file at that path is no longer the one it has open (deleted or replaced), and in a
// child process. The store is used from the game's own thread only.
// Rows come back as value maps typed by a column-type map whose key order (not its key
// names) decides which result column each key is read from.

#include <optional>
#include <string>
#include <unordered_map>

#include <sys/types.h>

#include "engine/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Kelo {

class Sqlite {
public:
    static constexpr int columnTypeInteger = 0; // column-type code: read the column as a 32-bit integer
    static constexpr int columnTypeText = 1;    // column-type code: read the column as text

    static Sqlite* getInstance(); // the process-wide store, created on first use

    std::string dbName() const;      // the database file name, "vortalis.db"
    std::string dbPath() const;      // the writable folder followed by dbName()
    sqlite3* db();                   // opens (creating) a connection of its own to dbPath(); the caller closes it; nullptr when its path is too long
    std::string openProblem() const; // why the last db() gave no connection; "" when it gave one
    // True when another connection holds a lock that would make a read wait: asked without
    // waiting, so a screen can show that it waits instead of freezing. False without a file.
    bool isBusy();

    // Creates the tables of "scheme.plist" when the file is new or lacks one of them;
    // true when it had to, false when the database was already complete.
    bool initDbIfNeeded();

    // Runs one or more statements on an open connection; SQLite's error text, empty on success.
    std::string updateTx(sqlite3* connection, const std::string& statement);
    // Runs one statement whose "?" parameters take the bound values in order (int, text, null);
    // changedRows, when given, receives the number of rows it inserted, changed or deleted.
    std::string updateTx(sqlite3* connection, const std::string& statement, const engine::ValueVector& bindings,
                         int* changedRows = nullptr);
    std::string update(const std::string& statement); // updateTx() on the kept connection
    std::string update(const std::string& statement, const engine::ValueVector& bindings, int* changedRows = nullptr);

    // Every result row in order; empty when nothing matches or the query cannot be prepared.
    // An empty column-type map gives rows without keys.
    engine::ValueVector selectTx(sqlite3* connection, const std::string& query, const engine::ValueMap& columnTypes);
    engine::ValueVector select(const std::string& query, const engine::ValueMap& columnTypes);
    // The first result row; no value when the query yields no row, an empty map when it
    // cannot be prepared or run (a lock held past the busy timeout, a damaged file).
    std::optional<engine::ValueMap> selectFirstTx(sqlite3* connection, const std::string& query,
                                                  const engine::ValueMap& columnTypes);
    std::optional<engine::ValueMap> selectFirst(const std::string& query, const engine::ValueMap& columnTypes);

    void resetDb();           // closes the kept connection and deletes the database file if it exists
    int getTimestamp() const; // seconds since the epoch, now

private:
    Sqlite() = default;

    // A statement prepared for one call, or one the kept connection holds for the next.
    struct Statement {
        sqlite3_stmt* handle = nullptr;
        bool kept = false;
    };

    sqlite3* open(bool& settled);   // a new connection; settled when its settings took
    sqlite3* connection();          // the kept connection, opened first when needed; nullptr with openProblem_ set
    void done(sqlite3* connection); // after a call: closes a connection that is not kept, ends a transaction left open
    void closeKept();
    bool keptIsCurrent() const;
    Statement prepare(sqlite3* connection, const std::string& sql);
    static void finish(Statement statement);

    bool hasEveryTable(const engine::ValueVector& tables);
    static std::string creationScript(const engine::ValueVector& tables);

    sqlite3* db_ = nullptr; // the connection open() made last
    std::string openProblem_;
    sqlite3* kept_ = nullptr; // the connection of the calls without "Tx"
    std::string keptPath_;    // the path it opened
    dev_t keptDevice_ = 0;    // the file it opened, told apart from a new file at the same path
    ino_t keptInode_ = 0;
    pid_t keptProcess_ = 0; // the process that opened it
    std::unordered_map<std::string, sqlite3_stmt*> keptStatements_;

    static Sqlite* staticKeloSqliteInstance;
};

} // namespace Kelo
