#include "MemoryDatabase.h"

#include "data/Sqlite.h"
#include "engine/FileUtils.h"

#include <sqlite3.h>

MemoryDatabase::MemoryDatabase(const std::string& name)
{
    // URIs must be allowed before SQLite starts; once it has, this does nothing, and a
    // process that already opened a plain file keeps URIs as it found them.
    sqlite3_config(SQLITE_CONFIG_URI, 1);
    engine::FileUtils::getInstance().setWritablePath("file:" + name + "?mode=memory&cache=shared&folder=");
    sqlite3_open(Kelo::Sqlite::getInstance()->dbPath().c_str(), &held_);
    Kelo::Sqlite::getInstance()->initDbIfNeeded();
}

MemoryDatabase::~MemoryDatabase()
{
    sqlite3_close(held_);
}
