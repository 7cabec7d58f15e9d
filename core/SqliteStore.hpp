// The durable saved-state store: the in-memory store, written to an SQLite file at the end of each frame.
#pragma once

#include "core/CheckpointSchedule.hpp"
#include "core/StoreError.hpp"
#include "core/StoreFiles.hpp"
#include "engine/MemoryStore.hpp"
#include "engine/Services.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

struct sqlite3;

namespace core {

struct SqliteStoreOptions {
    // The longest a committed change waits before the background thread folds the write-ahead log
    // into the main file: five minutes, so an hour of play waits for the disk two dozen times (pause
    // and quit fold at once anyway). Zero means no thread: only checkpoint() folds it (tests and
    // benchmarks).
    std::chrono::milliseconds checkpointEvery{300000};
    // A log that grew by this many pages since the last fold is folded without waiting.
    std::int64_t checkpointAfterPages = 1024;
    // A log this many pages long is let start over at the next fold (costs the frame thread one wait
    // for the disk; pause and quit restart it anyway).
    std::int64_t restartLogAtPages = 8192;
    // The clock of the checkpoint schedule; a benchmark gives a simulated one.
    std::function<std::chrono::steady_clock::time_point()> clock = [] { return std::chrono::steady_clock::now(); };
};

// The store's own mark in the SQLite header ("Incr"), and the format of its table.
constexpr int kStoreApplicationId = 0x496E6372;
constexpr int kStoreFormat = 1;
// A text longer than this is refused when written and ignored when read: no key of the game holds
// more than a name, and a huge one would slow every frame that commits it.
constexpr std::size_t kLongestText = 64 * 1024;

// Why commits are failing, as the player is told.
enum class CommitTrouble { None, DiskFull, InUse, Other };

// Every row is read into memory at open; reads come from memory and writes are visible at once.
// commit() writes the keys changed since the last successful commit in one transaction, without
// waiting for the disk, so a killed game loses only the frame in progress. Reads, writes, commit()
// and checkpoint() belong to one thread (the frame thread); log lines are written from that thread.
class SqliteStore final : public engine::Store {
public:
    // Opens the store at path (see defaultStorePath() in core/StorePath.hpp), creating it with mode
    // 0600 when missing.
    // A file that is not a readable store is moved aside as "<name>.corrupt-<UTC time>" with its
    // -wal and -shm, a fresh store takes its place and log (may be null) is told. So is a -wal found
    // without its main file (SQLite would delete it, and the last commits with it).
    // A -wal left by an unclean end whose committed changes opening would not all replay is copied
    // first to "<name>-wal.damaged-<UTC time>" (see core/WalReading.hpp), and log is told.
    // An unmarked file is adopted only when it is a store of an earlier version of the game: its
    // user_version is 0 and every key in it is one the game writes.
    // Throws StoreLockedError when another process (or another store object) has the file open,
    // ForeignStoreError when the file is another program's database (left as it was), StoreError
    // when it cannot be opened, created or moved aside.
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
    // A text longer than kLongestText is refused, with a log line; the key keeps its value.
    void setText(const std::string& key, const std::string& value) override;
    bool has(const std::string& key) const override { return memory_.has(key); }
    void deleteAll() override {
        memory_.deleteAll();
        newRecords_.clear();
    }
    void appendRecord(const std::string& record) override { newRecords_.push_back(record); }
    // Read from the file on each call (with the records not committed yet at the end).
    Records records() const override;

    // End of frame. Never waits for the disk or for the background checkpoint. After a failed write
    // (disk full, I/O error) the changes are kept and written by a later frame.
    void commit() override;
    // Pause or quit: commits everything and folds the log into the main file, waiting for the disk.
    void checkpoint() override;

    const std::string& path() const { return path_; }
    // Keys changed but not yet written to the file (0 after a successful commit).
    std::size_t uncommittedKeys() const;
    // Their names, sorted, and why the last write failed (empty when it did not).
    std::vector<std::string> uncommittedKeyNames() const;
    const std::string& commitFailure() const { return commitFailure_; }
    std::string unsavedBecause() const override { return commitFailing_ ? commitFailure_ : std::string(); }
    CommitTrouble commitTrouble() const { return commitFailing_ ? commitTrouble_ : CommitTrouble::None; }
    // Where opening moved an unreadable store (the main file's new name), or kept a copy of a damaged
    // log; empty when it did not.
    const std::string& movedAsideTo() const { return movedAsideTo_; }
    const std::string& damagedLogKeptAs() const { return damagedLogKeptAs_; }
    // True from the commit that found a background fold due until that fold has ended (a benchmark
    // with a simulated clock waits on it, as real frames leave the fold its milliseconds).
    bool checkpointPending() const { return foldPending_.load(std::memory_order_acquire); }

private:
    struct Connection;
    friend class SqliteStoreTestAccess;  // tests/core: the connections, and holding a checkpoint

    static std::unique_ptr<Connection> openConnection(const std::string& path);
    void openDatabase(bool fresh);
    void keepDamagedLog();
    void takeFrameChanges();
    bool hasPending() const { return pendingClear_ || !pending_.empty() || !newRecords_.empty(); }
    bool writePending();
    void foldEverything();                   // cycleMutex_ held; the frame thread
    void foldInBackground();                 // cycleMutex_ held; the checkpoint thread
    bool holdLogOpen();                      // cycleMutex_ held
    void releaseLog();                       // cycleMutex_ held
    std::string restartLog();                // the frame thread; returns what went wrong, if anything
    void setCheckpointTrouble(const std::string& trouble);
    void reportCheckpointNews();
    void checkpointLoop();
    void note(const std::string& text) const;
    sqlite3* connection() const;

    std::string path_;
    engine::Log* log_;
    SqliteStoreOptions options_;
    std::unique_ptr<StoreFileLock> file_;
    // The frame thread's connection: every commit goes through it.
    std::unique_ptr<Connection> db_;
    // The checkpoint's own connections: one folds the log, one keeps it from starting over.
    std::unique_ptr<Connection> folder_, holder_;
    engine::MemoryStore memory_;

    // Changes taken from earlier frames that are not in the file yet.
    std::unordered_set<std::string> pending_;
    bool pendingClear_ = false;
    std::vector<std::string> newRecords_;  // appended, not in the file yet
    bool recordsInFile_ = false;           // a delete-all has records to remove
    bool commitFailing_ = false;
    std::string commitFailure_;
    CommitTrouble commitTrouble_ = CommitTrouble::None;
    std::string movedAsideTo_, damagedLogKeptAs_;
    // The log found at open, until it is judged: damaged (why is set) or replayed whole.
    std::string damagedLog_, damagedLogWhy_;
    std::int64_t replayable_ = 0;

    // Held by a checkpoint from start to end, on either thread.
    std::mutex cycleMutex_;
    bool holding_ = false;                   // guarded by cycleMutex_: holder_ has its read open

    // Held only to read or change the schedule and the news, never across I/O.
    std::mutex scheduleMutex_;
    CheckpointSchedule schedule_;
    std::string checkpointNews_;
    bool checkpointFailing_ = false;
    std::atomic<bool> hasCheckpointNews_{false};
    std::int64_t framesInLog_ = 0;           // the frame thread's: set by the log hook of db_

    std::mutex threadMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;                  // guarded by threadMutex_
    bool woken_ = false;                     // guarded by threadMutex_
    std::atomic<bool> foldPending_{false};
    std::thread checkpointer_;
};

}  // namespace core
