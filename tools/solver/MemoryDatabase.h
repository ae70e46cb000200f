#pragma once
// The save database of one search, in memory. The scripts open and close the database for
// nearly every move, and every write is synced to disk; SQLite's in-memory file system, made
// the default here, keeps the game's database file in memory instead (a name starting with
// '/' is shared by every connection of the process), shared-cache mode lets each new
// connection reuse the parsed schema, and a connection held open here keeps the contents
// alive between the game's own connections.

#include <string>

struct sqlite3;

class MemoryDatabase {
public:
    // Points the game's database, at `folder` like a file's, at memory and makes its tables.
    explicit MemoryDatabase(const std::string& folder);
    ~MemoryDatabase();
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;

    bool inMemory() const { return inMemory_; } // false when this SQLite lacks the memory file system

private:
    sqlite3* held_ = nullptr;
    bool inMemory_ = false;
};
