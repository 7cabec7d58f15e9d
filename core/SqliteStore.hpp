// The durable saved-state store: the in-memory store, written to an SQLite file at the end of each frame.
#pragma once

#include "core/StoreError.hpp"
#include "core/StoreFiles.hpp"
#include "engine/MemoryStore.hpp"
#include "engine/Services.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

struct sqlite3;

namespace core {

struct SqliteStoreOptions {
    // How often a background thread folds the write-ahead log into the main file. Zero means no
    // thread: the owner folds it with checkpoint() (benchmarks use this to control the disk work).
    std::chrono::milliseconds checkpointEvery{1000};
};

// Every row is read into memory at open; reads come from memory and writes are visible at once.
// commit() writes the keys changed since the last successful commit in one transaction, without
// waiting for the disk. A killed game loses only what was not committed: the frame in progress, and
// the frames whose commit found the background checkpoint busy (a few milliseconds each second).
// Reads, writes, commit() and checkpoint() belong to one thread (the frame thread); log lines are
// written from that thread too.
class SqliteStore final : public engine::Store {
public:
    // Opens the store at path (see defaultStorePath() in core/StorePath.hpp), creating it with mode
    // 0600 when missing.
    // A file that is not a readable store is moved aside as "<name>.corrupt-<UTC time>" with its
    // -wal and -shm, a fresh store takes its place and log (may be null) is told.
    // Throws StoreLockedError when another process (or another store object) has the file open,
    // StoreError when it cannot be opened, created or moved aside.
    SqliteStore(const std::string& path, engine::Log* log, SqliteStoreOptions options = {});
    // Stops the background thread, commits what is left, folds the log into the main file and closes.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getInt(const std::string& key) const override { return memory_.getInt(key); }
    void setInt(const std::string& key, int value) override { memory_.setInt(key, value); }
    std::string getText(const std::string& key, const std::string& fallback = "") const override {
        return memory_.getText(key, fallback);
    }
    void setText(const std::string& key, const std::string& value) override { memory_.setText(key, value); }
    bool has(const std::string& key) const override { return memory_.has(key); }
    void deleteAll() override { memory_.deleteAll(); }

    // End of frame. Never waits: while the background checkpoint holds the file, or after a failed
    // write (disk full, I/O error), the changes are kept and written by a later frame.
    void commit() override;
    // Pause or quit: commits everything and folds the log into the main file, waiting for the disk.
    void checkpoint() override;

    const std::string& path() const { return path_; }
    // Keys changed but not yet written to the file (0 after a successful commit).
    std::size_t uncommittedKeys() const;

private:
    struct Connection;
    friend class SqliteStoreTestAccess;  // tests/core: the connection, and holding it busy

    void openDatabase(bool fresh);
    void takeFrameChanges();
    bool hasPending() const { return pendingClear_ || !pending_.empty(); }
    bool writePending();                 // connection held
    // Checkpoints in mode; with restart, also makes the next commit append to the log without waiting.
    void foldLog(int mode, bool restart);  // connection held
    std::string restartLog();            // connection held; returns what went wrong, if anything
    void reportCheckpointNews();         // connection held
    void checkpointLoop();
    void note(const std::string& text) const;
    sqlite3* connection() const;

    std::string path_;
    engine::Log* log_;
    SqliteStoreOptions options_;
    std::unique_ptr<StoreFileLock> file_;
    std::unique_ptr<Connection> db_;
    engine::MemoryStore memory_;

    // Changes taken from earlier frames that are not in the file yet.
    std::unordered_set<std::string> pending_;
    bool pendingClear_ = false;
    bool commitFailing_ = false;

    // One connection, shared with the background thread: SQLite 3.40 can corrupt the log when one
    // connection resets it while another checkpoints.
    std::mutex connectionMutex_;
    int commitsSinceFold_ = 0;           // guarded by connectionMutex_
    // A checkpoint that starts or stops failing is told once, by the frame thread (the log is its own).
    std::string checkpointNews_;         // guarded by connectionMutex_
    bool checkpointFailing_ = false;     // guarded by connectionMutex_
    std::atomic<bool> hasCheckpointNews_{false};

    std::mutex threadMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;              // guarded by threadMutex_
    std::thread checkpointer_;
};

}  // namespace core
