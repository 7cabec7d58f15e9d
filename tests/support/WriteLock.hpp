// Another program holding a store's write lock, as `sqlite3 FILE` does after BEGIN IMMEDIATE.
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace testsupport {

class WriteLock {
public:
    explicit WriteLock(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        exec("BEGIN IMMEDIATE");
        exec("INSERT OR REPLACE INTO kv VALUES('x', 1)");
    }
    ~WriteLock() { release(); }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // The other program gives up its change and lets go.
    void release() {
        if (!db_) return;
        exec("ROLLBACK");
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("tests/support/WriteLock: ") + sql + ": " + sqlite3_errmsg(db_));
    }

    sqlite3* db_ = nullptr;
};

}  // namespace testsupport
