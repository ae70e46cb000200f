#pragma once
// The single gateway to the save database: one SQLite file in the writable folder.
//
// No connection stays open between calls: every operation without "Tx" opens the file,
// does its work and closes it again, so every write is on disk when the call returns.
// Rows come back as value maps typed by a column-type map whose key order (not its key
// names) decides which result column each key is read from.

#include <optional>
#include <string>

#include "engine/Value.h"

struct sqlite3;

namespace Kelo {

class Sqlite {
public:
    static constexpr int columnTypeInteger = 0;  // column-type code: read the column as a 32-bit integer
    static constexpr int columnTypeText = 1;     // column-type code: read the column as text

    static Sqlite* getInstance();                 // the process-wide store, created on first use

    std::string dbName() const;                   // the database file name, "vortalis.db"
    std::string dbPath() const;                   // the writable folder followed by dbName()
    sqlite3* db();                                // opens (creating) the file at dbPath(); the caller closes it; nullptr when its path is too long
    std::string openProblem() const;              // why the last db() gave no connection; "" when it gave one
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
    std::string update(const std::string& statement);  // db(), updateTx(), close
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

    void resetDb();                               // deletes the database file if it exists
    int getTimestamp() const;                     // seconds since the epoch, now

private:
    Sqlite() = default;

    bool hasEveryTable(const engine::ValueVector& tables);
    static std::string creationScript(const engine::ValueVector& tables);

    sqlite3* db_ = nullptr;                       // the connection of the most recent db() call
    std::string openProblem_;

    static Sqlite* staticKeloSqliteInstance;
};

} // namespace Kelo
