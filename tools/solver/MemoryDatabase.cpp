#include "MemoryDatabase.h"

#include "data/Sqlite.h"
#include "engine/FileUtils.h"

#include <sqlite3.h>

MemoryDatabase::MemoryDatabase(const std::string& folder)
{
    if (sqlite3_vfs* memory = sqlite3_vfs_find("memdb")) {
        inMemory_ = sqlite3_vfs_register(memory, 1) == SQLITE_OK;
    }
    // Connections to one file then share its pages and its parsed schema, so an open costs little.
    sqlite3_enable_shared_cache(1);
    engine::FileUtils::getInstance().setWritablePath(folder);
    sqlite3_open(Kelo::Sqlite::getInstance()->dbPath().c_str(), &held_);
    Kelo::Sqlite::getInstance()->initDbIfNeeded();
}

MemoryDatabase::~MemoryDatabase()
{
    sqlite3_close(held_);
}
