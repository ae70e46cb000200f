#include "data/Sqlite.h"

#include <sqlite3.h>

#include <cstdio>

#include "data/TableFile.h"
#include "engine/AssetReport.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"

namespace Kelo {

namespace {

constexpr const char* appKey = "vortalis";
constexpr const char* schemeFile = "scheme.plist";

// Every commit syncs the rollback journal, the database file and, once the journal is
// deleted, its folder too, so a write that has returned survives a crash of the process or
// a power cut straight after it. The rollback journal (not write-ahead logging) suits a
// file that is opened and closed around every write: a closing WAL connection has to
// checkpoint and remove its log each time.
constexpr const char* connectionSettings = "PRAGMA synchronous = EXTRA;";

// Another copy of the game or a backup tool may hold the file's lock for a moment; waiting
// for it beats reading nothing, which would look like a player who has no save.
constexpr int busyTimeoutMs = 3000;

std::string errorText(sqlite3* connection)
{
    return connection ? sqlite3_errmsg(connection) : "out of memory";
}

bool bind(sqlite3_stmt* statement, int index, const engine::Value& value)
{
    switch (value.getType()) {
    case engine::Value::Type::NONE:
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    case engine::Value::Type::BOOLEAN:
    case engine::Value::Type::INTEGER:
        return sqlite3_bind_int(statement, index, value.asInt()) == SQLITE_OK;
    case engine::Value::Type::FLOAT:
    case engine::Value::Type::DOUBLE:
        return sqlite3_bind_double(statement, index, value.asDouble()) == SQLITE_OK;
    default: {
        const std::string text = value.asString();
        return sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    }
}

// One row map: each key of columnTypes reads the result column at its position.
engine::ValueMap readRow(sqlite3_stmt* statement, const engine::ValueMap& columnTypes)
{
    engine::ValueMap row;
    int column = 0;
    for (const auto& [key, type] : columnTypes) {
        switch (type.asInt()) {
        case Sqlite::columnTypeInteger:
            row.insert_or_assign(key, sqlite3_column_int(statement, column));
            break;
        case Sqlite::columnTypeText: {
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.insert_or_assign(key, text ? reinterpret_cast<const char*>(text) : "");
            break;
        }
        default:
            break;
        }
        ++column;
    }
    return row;
}

} // namespace

Sqlite* Sqlite::staticKeloSqliteInstance = nullptr;

Sqlite* Sqlite::getInstance()
{
    if (!staticKeloSqliteInstance)
        staticKeloSqliteInstance = new Sqlite();
    return staticKeloSqliteInstance;
}

std::string Sqlite::dbName() const
{
    return std::string(appKey) + ".db";
}

std::string Sqlite::dbPath() const
{
    return engine::FileUtils::getInstance().getWritablePath() + dbName();
}

sqlite3* Sqlite::db()
{
    db_ = nullptr;
    openProblem_.clear();
    // SQLite takes paths up to its file system's limit and says only "unable to open" past
    // it, which would send the player looking for a damaged file.
    const std::string path = dbPath();
    const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    if (files && path.size() >= static_cast<std::size_t>(files->mxPathname)) {
        openProblem_ = "the save folder's path is too long (" + std::to_string(path.size()) + " bytes, at most " +
                       std::to_string(files->mxPathname - 1) + "): " + path;
        return nullptr;
    }
    sqlite3_open(path.c_str(), &db_);
    if (db_) {
        sqlite3_busy_timeout(db_, busyTimeoutMs);
        // The settings read the schema, so they wait for a lock as a statement does. A lock
        // that outlasts that wait fails the connection's statement at once, rather than after
        // a second wait as long as the first.
        if (sqlite3_exec(db_, connectionSettings, nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_busy_timeout(db_, 0);
    }
    return db_;
}

bool Sqlite::isBusy()
{
    sqlite3* probe = nullptr;
    if (sqlite3_open_v2(dbPath().c_str(), &probe, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(probe);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(probe, "SELECT count(*) FROM sqlite_master", -1, &statement, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    sqlite3_close(probe);
    return result == SQLITE_BUSY || result == SQLITE_LOCKED;
}

std::string Sqlite::openProblem() const
{
    return openProblem_;
}

bool Sqlite::initDbIfNeeded()
{
    auto& files = engine::FileUtils::getInstance();
    const engine::ValueVector tables = TableFile::list(TableFile::contentMap(schemeFile), "scheme");
    // Without tables nothing could ever be saved.
    if (tables.empty() && files.isFileExist(schemeFile))
        engine::AssetReport::broken(schemeFile, "it defines no tables");
    if (files.isFileExist(dbPath()) && hasEveryTable(tables))
        return false;

    sqlite3* connection = db();
    updateTx(connection, creationScript(tables));
    sqlite3_close(connection);
    return true;
}

// A file left by a first start that died before its tables were committed must be
// completed, or progress could never be saved. A file that cannot be read as a database
// is left alone: it may still hold a player's progress.
bool Sqlite::hasEveryTable(const engine::ValueVector& tables)
{
    sqlite3* connection = db();
    bool complete = true;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", -1,
                           &statement, nullptr) == SQLITE_OK) {
        for (const engine::Value& table : tables) {
            const std::string name = TableFile::text(table.asValueMap(), "table");
            sqlite3_bind_text(statement, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            const int step = sqlite3_step(statement);
            if (step == SQLITE_ROW && sqlite3_column_int(statement, 0) == 0)
                complete = false;
            sqlite3_reset(statement);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return complete;
}

// "BEGIN TRANSACTION;CREATE TABLE IF NOT EXISTS t (a T O, b T O);...COMMIT;": all tables
// or none, because a failed statement leaves the transaction open and closing rolls it back.
std::string Sqlite::creationScript(const engine::ValueVector& tables)
{
    std::string script = "BEGIN TRANSACTION;";
    for (const engine::Value& tableValue : tables) {
        const engine::ValueMap& table = tableValue.asValueMap();
        std::string columns;
        const engine::ValueVector& fields = TableFile::list(table, "fields");
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const engine::ValueMap& field = fields[i].asValueMap();
            columns += TableFile::text(field, "name") + " " + TableFile::text(field, "type") + " " + TableFile::text(field, "option");
            if (i + 1 < fields.size())
                columns += ", ";
        }
        script += "CREATE TABLE IF NOT EXISTS " + TableFile::text(table, "table") + " (" + columns + ");";
    }
    return script + "COMMIT;";
}

std::string Sqlite::updateTx(sqlite3* connection, const std::string& statement)
{
    char* message = nullptr;
    if (sqlite3_exec(connection, statement.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return "";
    std::string error = message ? message : errorText(connection);
    sqlite3_free(message);
    return error;
}

std::string Sqlite::updateTx(sqlite3* connection, const std::string& statement, const engine::ValueVector& bindings,
                             int* changedRows)
{
    if (changedRows)
        *changedRows = 0;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection, statement.c_str(), static_cast<int>(statement.size()), &prepared, nullptr) !=
        SQLITE_OK)
        return errorText(connection);
    std::string error;
    for (std::size_t i = 0; i < bindings.size() && error.empty(); ++i) {
        if (!bind(prepared, static_cast<int>(i) + 1, bindings[i]))
            error = errorText(connection);
    }
    if (error.empty() && sqlite3_step(prepared) != SQLITE_DONE)
        error = errorText(connection);
    if (error.empty() && changedRows)
        *changedRows = sqlite3_changes(connection);
    sqlite3_finalize(prepared);
    return error;
}

std::string Sqlite::update(const std::string& statement)
{
    sqlite3* connection = db();
    if (!connection)
        return openProblem_;
    std::string error = updateTx(connection, statement);
    sqlite3_close(connection);
    return error;
}

std::string Sqlite::update(const std::string& statement, const engine::ValueVector& bindings, int* changedRows)
{
    sqlite3* connection = db();
    if (!connection) {
        if (changedRows)
            *changedRows = 0;
        return openProblem_;
    }
    std::string error = updateTx(connection, statement, bindings, changedRows);
    sqlite3_close(connection);
    return error;
}

engine::ValueVector Sqlite::selectTx(sqlite3* connection, const std::string& query, const engine::ValueMap& columnTypes)
{
    engine::ValueVector rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, query.c_str(), static_cast<int>(query.size()), &statement, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.emplace_back(readRow(statement, columnTypes));
    sqlite3_reset(statement);
    sqlite3_finalize(statement);
    return rows;
}

engine::ValueVector Sqlite::select(const std::string& query, const engine::ValueMap& columnTypes)
{
    sqlite3* connection = db();
    engine::ValueVector rows = selectTx(connection, query, columnTypes);
    sqlite3_close(connection);
    return rows;
}

std::optional<engine::ValueMap> Sqlite::selectFirstTx(sqlite3* connection, const std::string& query,
                                                      const engine::ValueMap& columnTypes)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, query.c_str(), static_cast<int>(query.size()), &statement, nullptr) != SQLITE_OK)
        return engine::ValueMap();
    // A step that fails (a lock held too long, a damaged file) is no answer, not "no row".
    std::optional<engine::ValueMap> row;
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW)
        row = readRow(statement, columnTypes);
    else if (step != SQLITE_DONE)
        row = engine::ValueMap();
    sqlite3_reset(statement);
    sqlite3_finalize(statement);
    return row;
}

std::optional<engine::ValueMap> Sqlite::selectFirst(const std::string& query, const engine::ValueMap& columnTypes)
{
    sqlite3* connection = db();
    std::optional<engine::ValueMap> row = selectFirstTx(connection, query, columnTypes);
    sqlite3_close(connection);
    return row;
}

// The rollback journal goes too: a journal left beside a new file would be played back
// into it on the next open.
void Sqlite::resetDb()
{
    if (engine::FileUtils::getInstance().isFileExist(dbPath()))
        std::remove(dbPath().c_str());
    std::remove((dbPath() + "-journal").c_str());
}

int Sqlite::getTimestamp() const
{
    return static_cast<int>(engine::Clock::getInstance().now());
}

} // namespace Kelo
