#pragma once
// The save database of one search, in memory. The scripts open and close the database for
// nearly every move; a shared in-memory database, held open here, spares each of those
// opens the file system, its locks and the schema. The game appends its file name to the
// writable folder, so the folder is set to the database's URI up to a last query parameter
// that SQLite ignores. The file utilities make a folder of that name in the current one.

#include <string>

struct sqlite3;

class MemoryDatabase {
public:
    explicit MemoryDatabase(const std::string& name);   // points the game's database at it, with its tables
    ~MemoryDatabase();
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;

private:
    sqlite3* held_ = nullptr;
};
