#pragma once
// Another program holding the save: an exclusive lock on the save file from a connection of
// its own, released after `held` (from a thread, so the test goes on meanwhile).

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "data/Sqlite.h"

class ForeignLock {
public:
    explicit ForeignLock(std::chrono::milliseconds held)
    {
        sqlite3_open(Kelo::Sqlite::getInstance()->dbPath().c_str(), &connection_);
        locked_ = sqlite3_exec(connection_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        release_ = std::thread([this, held] {
            std::this_thread::sleep_for(held);
            sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    ~ForeignLock()
    {
        release_.join();
        sqlite3_close(connection_);
    }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;
    bool locked() const { return locked_; }

private:
    sqlite3* connection_ = nullptr;
    bool locked_ = false;
    std::thread release_;
};
