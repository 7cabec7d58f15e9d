// What the store tests need from inside SqliteStore: the frame thread's connection, and holding the
// checkpoint as a running background fold does.
#pragma once

#include "core/SqliteStore.hpp"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {

class SqliteStoreTestAccess {
public:
    static sqlite3* connection(SqliteStore& store) { return store.connection(); }
    // While the returned lock lives, the store behaves as during a background fold.
    static std::unique_lock<std::mutex> holdCheckpoint(SqliteStore& store) {
        return std::unique_lock(store.cycleMutex_);
    }
    // Records the SQL of every statement the store runs from now on into sql (which must outlive it).
    static void recordStatements(SqliteStore& store, std::vector<std::string>& sql) {
        sqlite3_trace_v2(
            store.connection(), SQLITE_TRACE_STMT,
            [](unsigned, void* context, void*, void* text) {
                static_cast<std::vector<std::string>*>(context)->push_back(static_cast<const char*>(text));
                return 0;
            },
            &sql);
    }
    static void exec(SqliteStore& store, const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(store.connection(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error("tests/core: " + sql + ": " + message);
        }
    }
    static long long queryInt(SqliteStore& store, const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(store.connection(), sql.c_str(), -1, &statement, nullptr);
        long long value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }
};

}  // namespace core
