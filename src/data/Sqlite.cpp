#include "data/Sqlite.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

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
// a power cut straight after it. The rollback journal (not write-ahead logging) keeps the
// file whole on its own, whichever connection last closed, and keeps working for the
// connections of its own the store opens for the "Tx" forms and for creating the tables.
constexpr const char* connectionSettings = "PRAGMA synchronous = EXTRA;";

// Another copy of the game or a backup tool may hold the file's lock for a moment; waiting
// for it beats reading nothing, which would look like a player who has no save.
constexpr int busyTimeoutMs = 3000;

// The store's own statements are a handful of fixed texts; a caller building texts with
// values in them must not make the kept set grow without end.
constexpr std::size_t maxKeptStatements = 32;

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
    bool settled = false;
    return open(settled);
}

sqlite3* Sqlite::open(bool& settled)
{
    db_ = nullptr;
    settled = false;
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
        if (sqlite3_exec(db_, connectionSettings, nullptr, nullptr, nullptr) == SQLITE_OK)
            settled = true;
        else
            sqlite3_busy_timeout(db_, 0);
    }
    return db_;
}

// Only a connection whose settings took is kept: one that failed them (a lock held past the
// busy timeout, a file that is no database) serves its one call and is closed, as every
// connection was before, and the next call opens afresh.
sqlite3* Sqlite::connection()
{
    if (kept_ && keptIsCurrent()) {
        openProblem_.clear();
        return kept_;
    }
    closeKept();
    bool settled = false;
    sqlite3* opened = open(settled);
    struct stat file {};
    if (opened && settled && stat(dbPath().c_str(), &file) == 0) {
        kept_ = opened;
        keptPath_ = dbPath();
        keptDevice_ = file.st_dev;
        keptInode_ = file.st_ino;
        keptProcess_ = getpid();
    }
    return opened;
}

// The file at the path must be the one the connection has open: writes to a file deleted
// or replaced behind the game's back would land nowhere anyone can read.
bool Sqlite::keptIsCurrent() const
{
    struct stat file {};
    return keptProcess_ == getpid() && keptPath_ == dbPath() && stat(keptPath_.c_str(), &file) == 0 &&
           file.st_dev == keptDevice_ && file.st_ino == keptInode_;
}

void Sqlite::closeKept()
{
    if (!kept_)
        return;
    // A child process leaves the connection it inherited alone: closing it would act on
    // the parent's file handles.
    if (keptProcess_ == getpid()) {
        for (const auto& [sql, statement] : keptStatements_)
            sqlite3_finalize(statement);
        sqlite3_close(kept_);
    }
    keptStatements_.clear();
    kept_ = nullptr;
}

// A statement that opened a transaction and did not end it is rolled back, as closing the
// connection used to do, so that it cannot hold the file's lock or keep later writes
// from reaching the disk.
void Sqlite::done(sqlite3* connection)
{
    if (!connection)
        return;
    if (connection != kept_)
        sqlite3_close(connection);
    else if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

Sqlite::Statement Sqlite::prepare(sqlite3* connection, const std::string& sql)
{
    Statement statement;
    if (!kept_ || connection != kept_) {
        if (sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()), &statement.handle, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(statement.handle);
            statement.handle = nullptr;
        }
        return statement;
    }
    statement.kept = true;
    if (const auto found = keptStatements_.find(sql); found != keptStatements_.end()) {
        statement.handle = found->second;
        return statement;
    }
    if (sqlite3_prepare_v3(connection, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement.handle, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement.handle);
        return {};
    }
    if (keptStatements_.size() >= maxKeptStatements) {
        for (const auto& [text, kept] : keptStatements_)
            sqlite3_finalize(kept);
        keptStatements_.clear();
    }
    keptStatements_.emplace(sql, statement.handle);
    return statement;
}

// A kept statement is reset, which also ends the read it was doing, and loses its values.
void Sqlite::finish(Statement statement)
{
    if (!statement.handle)
        return;
    if (!statement.kept) {
        sqlite3_finalize(statement.handle);
        return;
    }
    sqlite3_reset(statement.handle);
    sqlite3_clear_bindings(statement.handle);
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
    const Statement prepared = prepare(connection, statement);
    if (!prepared.handle)
        return errorText(connection);
    std::string error;
    for (std::size_t i = 0; i < bindings.size() && error.empty(); ++i) {
        if (!bind(prepared.handle, static_cast<int>(i) + 1, bindings[i]))
            error = errorText(connection);
    }
    if (error.empty() && sqlite3_step(prepared.handle) != SQLITE_DONE)
        error = errorText(connection);
    if (error.empty() && changedRows)
        *changedRows = sqlite3_changes(connection);
    finish(prepared);
    return error;
}

std::string Sqlite::update(const std::string& statement)
{
    sqlite3* store = connection();
    if (!store)
        return openProblem_;
    std::string error = updateTx(store, statement);
    done(store);
    return error;
}

std::string Sqlite::update(const std::string& statement, const engine::ValueVector& bindings, int* changedRows)
{
    sqlite3* store = connection();
    if (!store) {
        if (changedRows)
            *changedRows = 0;
        return openProblem_;
    }
    std::string error = updateTx(store, statement, bindings, changedRows);
    done(store);
    return error;
}

engine::ValueVector Sqlite::selectTx(sqlite3* connection, const std::string& query, const engine::ValueMap& columnTypes)
{
    engine::ValueVector rows;
    const Statement statement = prepare(connection, query);
    if (!statement.handle)
        return rows;
    while (sqlite3_step(statement.handle) == SQLITE_ROW)
        rows.emplace_back(readRow(statement.handle, columnTypes));
    finish(statement);
    return rows;
}

engine::ValueVector Sqlite::select(const std::string& query, const engine::ValueMap& columnTypes)
{
    sqlite3* store = connection();
    engine::ValueVector rows = selectTx(store, query, columnTypes);
    done(store);
    return rows;
}

std::optional<engine::ValueMap> Sqlite::selectFirstTx(sqlite3* connection, const std::string& query,
                                                      const engine::ValueMap& columnTypes)
{
    const Statement statement = prepare(connection, query);
    if (!statement.handle)
        return engine::ValueMap();
    // A step that fails (a lock held too long, a damaged file) is no answer, not "no row".
    std::optional<engine::ValueMap> row;
    const int step = sqlite3_step(statement.handle);
    if (step == SQLITE_ROW)
        row = readRow(statement.handle, columnTypes);
    else if (step != SQLITE_DONE)
        row = engine::ValueMap();
    finish(statement);
    return row;
}

std::optional<engine::ValueMap> Sqlite::selectFirst(const std::string& query, const engine::ValueMap& columnTypes)
{
    sqlite3* store = connection();
    std::optional<engine::ValueMap> row = selectFirstTx(store, query, columnTypes);
    done(store);
    return row;
}

// The rollback journal goes too: a journal left beside a new file would be played back
// into it on the next open.
void Sqlite::resetDb()
{
    closeKept();
    if (engine::FileUtils::getInstance().isFileExist(dbPath()))
        std::remove(dbPath().c_str());
    std::remove((dbPath() + "-journal").c_str());
}

int Sqlite::getTimestamp() const
{
    return static_cast<int>(engine::Clock::getInstance().now());
}

} // namespace Kelo
