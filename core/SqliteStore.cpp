#include "core/SqliteStore.hpp"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <utility>
#include <vector>

namespace core {

namespace {

// Why the file could not be opened as a store; the SQLite code tells unreadable files from I/O trouble.
struct OpenFailure {
    int code;
    std::string cause;
};

bool unreadable(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

[[noreturn]] void fail(sqlite3* db, int code, const std::string& doing) {
    throw OpenFailure{code, doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code))};
}

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql) {
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
        if (rc != SQLITE_OK) fail(db, rc, std::string("preparing \"") + sql + "\"");
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(Statement&& other) noexcept : statement_(std::exchange(other.statement_, nullptr)) {}
    Statement& operator=(Statement&& other) noexcept {
        std::swap(statement_, other.statement_);
        return *this;
    }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

void exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, sql);
}

// The first column of the first row of a statement that must give one.
std::string firstText(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) fail(db, rc, sql);
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// The table must be the one this game writes: key TEXT primary key, value of any type.
void checkShape(sqlite3* db) {
    Statement columns(db, "PRAGMA table_info(kv)");
    int count = 0;
    bool keyOk = false, valueOk = false;
    int rc;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        ++count;
        std::string name = columnText(columns.get(), 1);
        std::string type = columnText(columns.get(), 2);
        int primaryKey = sqlite3_column_int(columns.get(), 5);
        if (name == "key") keyOk = primaryKey == 1 && sqlite3_stricmp(type.c_str(), "TEXT") == 0;
        if (name == "value") valueOk = primaryKey == 0;
    }
    if (rc != SQLITE_DONE) fail(db, rc, "reading the shape of table kv");
    if (count != 0 && (count != 2 || !keyOk || !valueOk))
        throw OpenFailure{SQLITE_CORRUPT, "table kv is not a (key TEXT PRIMARY KEY, value) table"};
}

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

}  // namespace

struct SqliteStore::Connection {
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db;  // declared first: closed after the statements are finalised
    Statement begin, commit, rollback, upsert, remove, removeAll;
};

SqliteStore::SqliteStore(const std::string& path, engine::Log* log, SqliteStoreOptions options)
    : path_(path), log_(log), options_(options) {
    file_ = std::make_unique<StoreFileLock>(path_);
    try {
        openDatabase(file_->empty());
    } catch (const OpenFailure& failure) {
        if (!unreadable(failure.code))
            throw StoreError("core/SqliteStore: cannot open the saved-state store " + path_ + ": " + failure.cause);
        std::vector<std::string> moved = quarantineStoreFiles(path_, utcStamp(std::time(nullptr)));
        file_ = std::make_unique<StoreFileLock>(path_);
        std::string where = moved.back();
        for (std::size_t i = 0; i + 1 < moved.size(); ++i) where += (i == 0 ? " with " : " and ") + moved[i];
        note("the file could not be read as a saved-state store (" + failure.cause + "); moved it aside to " +
             where + " and started a fresh store");
        try {
            openDatabase(true);
        } catch (const OpenFailure& again) {
            throw StoreError("core/SqliteStore: cannot create a fresh saved-state store " + path_ + ": " +
                             again.cause);
        }
    }
    if (options_.checkpointEvery.count() > 0) checkpointer_ = std::thread([this] { checkpointLoop(); });
}

SqliteStore::~SqliteStore() {
    if (checkpointer_.joinable()) {
        {
            std::lock_guard guard(threadMutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        checkpointer_.join();
    }
    takeFrameChanges();
    std::lock_guard lock(connectionMutex_);
    if (hasPending()) writePending();
    foldLog(SQLITE_CHECKPOINT_TRUNCATE, false);
    reportCheckpointNews();
    if (hasPending())
        note("closing with " + std::to_string(pending_.size()) + " changed keys that could not be written");
}

void SqliteStore::openDatabase(bool fresh) {
    auto c = std::make_unique<Connection>();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    c->db.reset(raw);  // a failed open still hands back a handle to close
    if (rc != SQLITE_OK) fail(raw, rc, "opening");
    sqlite3* db = raw;
    sqlite3_extended_result_codes(db, 1);

    // Small pages keep each frame's write small; only a file without content can still change it.
    if (fresh) exec(db, "PRAGMA page_size=1024");
    // Checked before anything is written, so a file that gets moved aside is moved as it was found:
    // until the checks pass, closing must not fold the -wal into the file or delete the -wal and -shm.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::string check = firstText(db, "PRAGMA quick_check");
    if (check != "ok") throw OpenFailure{SQLITE_CORRUPT, "quick_check says: " + check};
    checkShape(db);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::string mode = firstText(db, "PRAGMA journal_mode=WAL");
    if (mode != "wal") throw OpenFailure{SQLITE_ERROR, "the file refuses write-ahead logging (mode " + mode + ")"};
    // NORMAL: commits only append to the log; the disk is waited for at checkpoints, off the frame thread.
    exec(db, "PRAGMA synchronous=NORMAL");
    exec(db, "PRAGMA wal_autocheckpoint=0");
    exec(db, kCreate);

    engine::MemoryStore loaded;
    int ignored = 0;
    {
        Statement rows(db, "SELECT key, value FROM kv");
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            std::string key = columnText(rows.get(), 0);
            switch (sqlite3_column_type(rows.get(), 1)) {
                case SQLITE_INTEGER: {
                    sqlite3_int64 value = sqlite3_column_int64(rows.get(), 1);
                    if (value >= INT_MIN && value <= INT_MAX)
                        loaded.loadValue(key, static_cast<int>(value));
                    else
                        ++ignored;
                    break;
                }
                case SQLITE_TEXT: loaded.loadValue(key, columnText(rows.get(), 1)); break;
                default: ++ignored;
            }
        }
        if (rc != SQLITE_DONE) fail(db, rc, "reading table kv");
    }

    c->begin = Statement(db, "BEGIN");
    c->commit = Statement(db, "COMMIT");
    c->rollback = Statement(db, "ROLLBACK");
    c->upsert = Statement(db, kUpsert);
    c->remove = Statement(db, "DELETE FROM kv WHERE key = ?1");
    c->removeAll = Statement(db, "DELETE FROM kv");

    db_ = std::move(c);
    // Opening waits for the disk anyway, so the first frame's commit need not. A failure here shows
    // again, and is logged, at the first commit.
    (void)restartLog();
    memory_ = std::move(loaded);
    pending_.clear();
    pendingClear_ = false;
    commitsSinceFold_ = 1;  // a killed run may have left frames in the log
    if (ignored > 0)
        note("ignored " + std::to_string(ignored) +
             " rows whose value is neither a text nor an integer in the game's range");
}

void SqliteStore::takeFrameChanges() {
    // Keys changed before a delete-all are gone with it; the delete itself stays pending.
    if (memory_.clearedSinceCommit()) {
        pending_.clear();
        pendingClear_ = true;
    }
    pending_.insert(memory_.changedKeys().begin(), memory_.changedKeys().end());
    memory_.clearChanges();
}

std::size_t SqliteStore::uncommittedKeys() const {
    if (memory_.clearedSinceCommit()) return memory_.changedKeys().size();
    std::size_t count = pending_.size();
    for (const std::string& key : memory_.changedKeys()) count += pending_.count(key) == 0 ? 1 : 0;
    return count;
}

void SqliteStore::commit() {
    takeFrameChanges();
    if (!hasPending() && !hasCheckpointNews_.load(std::memory_order_relaxed)) return;  // no transaction at all
    std::unique_lock lock(connectionMutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;  // the background checkpoint has the file: a later frame writes these
    reportCheckpointNews();
    if (hasPending()) writePending();
}

void SqliteStore::checkpoint() {
    takeFrameChanges();
    std::lock_guard lock(connectionMutex_);
    reportCheckpointNews();
    if (hasPending() && !writePending()) return;
    foldLog(SQLITE_CHECKPOINT_TRUNCATE, true);  // the game may be paused a long time: keep the log short
    reportCheckpointNews();
}

bool SqliteStore::writePending() {
    sqlite3* db = db_->db.get();
    std::string failure;
    auto run = [&](const Statement& statement) {
        int rc = sqlite3_step(statement.get());
        bool ok = rc == SQLITE_DONE;
        if (!ok && failure.empty()) failure = sqlite3_errmsg(db);
        sqlite3_reset(statement.get());
        return ok;
    };

    bool ok = run(db_->begin);
    if (ok && pendingClear_) ok = run(db_->removeAll);
    const auto& values = memory_.values();
    for (auto key = pending_.begin(); ok && key != pending_.end(); ++key) {
        auto found = values.find(*key);
        const Statement& statement = found == values.end() ? db_->remove : db_->upsert;
        sqlite3_stmt* s = statement.get();
        // Bound, never spliced into the SQL: keys and texts may hold quotes, accents, emoji.
        sqlite3_bind_text(s, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (found != values.end()) {
            if (const int* number = std::get_if<int>(&found->second))
                sqlite3_bind_int64(s, 2, *number);
            else {
                const std::string& text = std::get<std::string>(found->second);
                sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        ok = run(statement);
    }
    if (ok) ok = run(db_->commit);

    if (!ok) {
        // Some errors roll the transaction back by themselves; otherwise it is still open.
        if (!sqlite3_get_autocommit(db)) run(db_->rollback);
        if (!commitFailing_)
            note("commit failed (" + failure + "); keeping " + std::to_string(pending_.size()) +
                 " changed keys and trying again each frame");
        commitFailing_ = true;
        return false;
    }
    pending_.clear();
    pendingClear_ = false;
    ++commitsSinceFold_;
    if (commitFailing_) note("commits work again; the kept changes are written");
    commitFailing_ = false;
    return true;
}

void SqliteStore::foldLog(int mode, bool restart) {
    sqlite3* db = db_->db.get();
    int logFrames = 0, folded = 0;
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, mode, &logFrames, &folded);
    std::string trouble;
    if (rc != SQLITE_OK) {
        trouble = "checkpoint failed (" + std::string(sqlite3_errmsg(db)) + "); the committed changes stay safe in " +
                  path_ + "-wal, which keeps growing until a checkpoint succeeds";
    } else if (folded == logFrames) {
        commitsSinceFold_ = 0;
        // A truncated log, or one folded to its end, starts over at the next write.
        if (restart && (mode == SQLITE_CHECKPOINT_TRUNCATE || logFrames > 0)) trouble = restartLog();
    }
    if (trouble.empty() == !checkpointFailing_) return;  // nothing new to say
    checkpointFailing_ = !trouble.empty();
    checkpointNews_ = checkpointFailing_ ? trouble : "checkpoints work again";
    hasCheckpointNews_.store(true, std::memory_order_relaxed);
}

std::string SqliteStore::restartLog() {
    // The first write into a log that starts over also fsyncs the log's header, even with
    // synchronous=NORMAL. Writing the store's format number here pays that wait on this side,
    // so the frame thread's next commit only appends.
    sqlite3* db = db_->db.get();
    if (sqlite3_exec(db, "PRAGMA user_version=1", nullptr, nullptr, nullptr) == SQLITE_OK) return "";
    return "restarting the log failed (" + std::string(sqlite3_errmsg(db)) + ")";
}

void SqliteStore::reportCheckpointNews() {
    if (!hasCheckpointNews_.exchange(false, std::memory_order_relaxed)) return;
    note(checkpointNews_);
}

void SqliteStore::checkpointLoop() {
    for (;;) {
        {
            std::unique_lock guard(threadMutex_);
            if (wake_.wait_for(guard, options_.checkpointEvery, [this] { return stopping_; })) return;
        }
        std::lock_guard lock(connectionMutex_);
        // PASSIVE: with this one connection nothing else reads or writes, so it folds every frame.
        if (commitsSinceFold_ > 0) foldLog(SQLITE_CHECKPOINT_PASSIVE, true);
    }
}

void SqliteStore::note(const std::string& text) const {
    if (log_) log_->warning("core/SqliteStore: " + path_ + ": " + text);
}

sqlite3* SqliteStore::connection() const { return db_->db.get(); }

}  // namespace core
