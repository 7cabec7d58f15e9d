#include "core/SqliteStore.hpp"

#include "core/KeyCatalogue.hpp"
#include "core/WalReading.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <optional>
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

// Tables of the file other than the game's own.
std::vector<std::string> otherTables(sqlite3* db) {
    Statement tables(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'kv' ORDER BY name");
    std::vector<std::string> names;
    int rc;
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) names.push_back(columnText(tables.get(), 0));
    if (rc != SQLITE_DONE) fail(db, rc, "listing the tables");
    return names;
}

// The first key of table kv (when there is one) that the game never writes, or nothing.
std::optional<std::string> keyNotTheGames(sqlite3* db) {
    Statement table(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'kv'");
    if (sqlite3_step(table.get()) != SQLITE_ROW || sqlite3_column_int(table.get(), 0) == 0) return std::nullopt;
    Statement rows(db, "SELECT key FROM kv");
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = columnText(rows.get(), 0);
        if (!isGameKey(key)) return key;
    }
    if (rc != SQLITE_DONE) fail(db, rc, "reading the keys of table kv");
    return std::nullopt;
}

CommitTrouble troubleOf(int code, int systemError) {
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return CommitTrouble::InUse;
    if (primary == SQLITE_FULL) return CommitTrouble::DiskFull;
    if (primary == SQLITE_IOERR &&
        (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT))
        return CommitTrouble::DiskFull;
    return CommitTrouble::Other;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < 5; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > 5) text += " and " + std::to_string(names.size() - 5) + " more";
    return text;
}

std::string hex(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// Records (Store::appendRecord) live in a table of their own, read only when asked for.
constexpr const char* kCreateRecords = "CREATE TABLE IF NOT EXISTS records(id INTEGER PRIMARY KEY, body)";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

}  // namespace

struct SqliteStore::Connection {
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Closer> db;  // declared first: closed after the statements are finalised
    Statement begin, commit, rollback, upsert, remove, removeAll, read;
    Statement appendRecord, removeRecords;
};

std::unique_ptr<SqliteStore::Connection> SqliteStore::openConnection(const std::string& path) {
    auto c = std::make_unique<SqliteStore::Connection>();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    c->db.reset(raw);  // a failed open still hands back a handle to close
    if (rc != SQLITE_OK) fail(raw, rc, "opening");
    sqlite3_extended_result_codes(raw, 1);
    return c;
}

namespace {

int countFrames(void* framesInLog, sqlite3*, const char*, int frames) {
    *static_cast<std::int64_t*>(framesInLog) = frames;
    return SQLITE_OK;
}

}  // namespace

// How the log gets folded into the main file, and why no acknowledged frame can be lost.
//
// Every frame's changes are committed by the frame thread on its own connection (db_), appending to
// the write-ahead log; with synchronous=NORMAL that is a write() and no wait for the disk, and once it
// returns a kill cannot lose it. Nothing else ever writes, so a commit never finds the file busy and
// never leaves its changes for a later frame.
//
// Folding the log (a checkpoint) waits for the disk twice, so it runs on a thread of its own with its
// own connection (folder_), PASSIVE: it copies pages while the frame thread keeps appending. It runs
// rarely (SqliteStoreOptions, CheckpointSchedule): each fold costs two fdatasync and rewrites the pages
// it folds, and a phone should not pay that every second.
//
// The log starting over is the delicate part. After a fold that reached the end of the log, the next
// commit rewrites the log's header and, even with synchronous=NORMAL, waits for the disk to have it
// (fdatasync). That commit would be the frame thread's. And SQLite 3.40 can corrupt the log when such
// a restarting commit overlaps a second checkpoint that began after the complete one (the "WAL-reset
// bug", fixed in 3.44). Two rules keep clear of both:
//
//  1. A third connection (holder_) keeps a read transaction open between folds. A commit restarts the
//     log only when no reader is using it, so while holder_ reads, commits only append: no header, no
//     fdatasync on the frame thread, no restart at all. Each fold first moves holder_ to the newest
//     snapshot, so it can fold everything committed up to then.
//  2. A fold starts only after a commit that began after the previous fold ended has completed
//     (CheckpointSchedule::due). Commits come from the frame thread only, one at a time, so when the
//     log does start over (at pause and quit, in checkpoint(), or when it has grown past
//     restartLogAtPages and holder_ lets go), the commit that restarts it has finished before any
//     other fold can begin. holder_ also only starts reading while the log holds unfolded commits,
//     which rule 2 guarantees, so its read always pins the log.
//
// checkpoint() and the destructor fold on the frame thread (TRUNCATE), which is allowed to wait there,
// holding cycleMutex_ so the background fold is not running; checkpoint() then restarts the log with a
// write of its own, so the frame thread's next commit only appends.

SqliteStore::SqliteStore(const std::string& path, engine::Log* log, SqliteStoreOptions options)
    : path_(path),
      log_(log),
      options_(std::move(options)),
      schedule_(options_.checkpointEvery, options_.checkpointAfterPages, options_.restartLogAtPages,
                options_.clock()) {
    file_ = std::make_unique<StoreFileLock>(path_);
    if (file_->empty()) {
        // SQLite deletes the -wal of a database without pages, and the last commits with it.
        std::vector<std::string> moved = moveOrphanLogAside(path_, utcStamp(std::time(nullptr)));
        if (!moved.empty())
            note("found " + path_ + "-wal without its database; moved it aside to " + joined(moved) +
                 " (it may hold the last changes of an earlier run) and started a fresh store");
    }
    if (!file_->empty()) {
        // Read before SQLite opens anything: opening rebuilds the -shm, and the first write goes over
        // whatever part of the -wal it did not replay.
        std::string log = readStoreFile(path_ + "-wal");
        if (!log.empty()) {
            WalReading reading = judgeWal(log, readStoreFile(path_ + "-shm"));
            if (reading.damaged) damagedLogWhy_ = reading.why;
            else replayable_ = reading.replayable;
            damagedLog_ = std::move(log);
        }
    }
    try {
        openDatabase(file_->empty());
    } catch (const OpenFailure& failure) {
        if (!unreadable(failure.code)) {
            const int primary = failure.code & 0xff;
            const bool denied = primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
            throw StoreError("core/SqliteStore: cannot open the saved-state store " + path_ + ": " + failure.cause +
                             (denied ? " (the game must be able to write the file and, beside it, its -wal and -shm)" : ""));
        }
        std::vector<std::string> moved = quarantineStoreFiles(path_, utcStamp(std::time(nullptr)));
        file_ = std::make_unique<StoreFileLock>(path_);
        movedAsideTo_ = moved.back();
        damagedLog_.clear();  // the log went aside whole with the file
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
    if (options_.checkpointEvery.count() <= 0) return;
    try {
        folder_ = openConnection(path_);
        exec(folder_->db.get(), "PRAGMA synchronous=NORMAL");  // a fold waits for the disk: on this connection
        holder_ = openConnection(path_);
        holder_->begin = Statement(holder_->db.get(), "BEGIN");
        holder_->read = Statement(holder_->db.get(), "SELECT count(*) FROM sqlite_schema");  // any read pins the log
        holder_->commit = Statement(holder_->db.get(), "COMMIT");
    } catch (const OpenFailure& failure) {
        throw StoreError("core/SqliteStore: cannot open the saved-state store " + path_ +
                         " a second time for its checkpoints: " + failure.cause);
    }
    {
        std::lock_guard cycle(cycleMutex_);
        holdLogOpen();
    }
    checkpointer_ = std::thread([this] { checkpointLoop(); });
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
    std::lock_guard cycle(cycleMutex_);
    if (hasPending()) writePending();
    releaseLog();
    holder_.reset();
    folder_.reset();
    sqlite3* db = db_->db.get();
    int logFrames = 0, folded = 0;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &folded) != SQLITE_OK)
        setCheckpointTrouble("checkpoint failed (" + std::string(sqlite3_errmsg(db)) +
                             "); the committed changes stay safe in " + path_ + "-wal");
    reportCheckpointNews();
    if (hasPending())
        note("closing with " + std::to_string(uncommittedKeys()) + " changed keys that could not be written (" +
             commitFailure_ + ")");
}

void SqliteStore::openDatabase(bool fresh) {
    auto c = openConnection(path_);
    sqlite3* db = c->db.get();
    int rc;

    // Small pages keep each frame's write small; only a file without content can still change it.
    if (fresh) exec(db, "PRAGMA page_size=1024");
    // Checked before anything is written, so a file that gets moved aside or refused stays as it was
    // found: until the checks pass, closing must not fold the -wal into the file or delete the -wal and -shm.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    int application = std::stoi(firstText(db, "PRAGMA application_id"));
    int format = std::stoi(firstText(db, "PRAGMA user_version"));
    if (application != 0 && application != kStoreApplicationId)
        throw ForeignStoreError("core/SqliteStore: " + path_ + " is another program's database (application id " +
                                hex(application) + "), not a saved-state store of this game; it was left as it was");
    std::vector<std::string> others = otherTables(db);
    if (application == 0 && !others.empty())
        throw ForeignStoreError("core/SqliteStore: " + path_ + " is another program's database (tables " +
                                joined(others) + "), not a saved-state store of this game; it was left as it was");
    if (application == kStoreApplicationId && format > kStoreFormat)
        throw ForeignStoreError("core/SqliteStore: " + path_ + " was saved by a newer version of the game (format " +
                                std::to_string(format) + "; this one reads up to " + std::to_string(kStoreFormat) +
                                "); it was left as it was");
    // An unmarked file is a store of an earlier version of the game only if nothing in it says otherwise.
    if (application == 0 && format != 0)
        throw ForeignStoreError("core/SqliteStore: " + path_ + " is not marked as a saved-state store of this game and " +
                                "has user_version " + std::to_string(format) +
                                " (the game's earlier stores have 0): another program's database; it was left as it was");
    // The keys' table and the schema are checked; the records' table, which can grow long, is not:
    // a damaged record shows when the history is read, and costs the game none of its keys.
    const bool hasKeys = firstText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'kv'") != "0";
    std::string check = firstText(db, hasKeys ? "PRAGMA quick_check(kv)" : "PRAGMA quick_check");
    if (check != "ok") throw OpenFailure{SQLITE_CORRUPT, "quick_check says: " + check};
    checkShape(db);
    if (application == 0) {
        if (std::optional<std::string> key = keyNotTheGames(db))
            throw ForeignStoreError("core/SqliteStore: " + path_ + " is not marked as a saved-state store of this game and " +
                                    "its table kv holds the key \"" + key->substr(0, 80) +
                                    "\", which the game never writes: another program's database; it was left as it was");
    }
    keepDamagedLog();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::string mode = firstText(db, "PRAGMA journal_mode=WAL");
    if (mode != "wal") throw OpenFailure{SQLITE_ERROR, "the file refuses write-ahead logging (mode " + mode + ")"};
    // NORMAL: commits only append to the log; the disk is waited for at checkpoints, off the frame thread.
    exec(db, "PRAGMA synchronous=NORMAL");
    exec(db, "PRAGMA wal_autocheckpoint=0");  // before the hook: this pragma replaces it
    sqlite3_wal_hook(db, countFrames, &framesInLog_);
    exec(db, kCreate);
    exec(db, kCreateRecords);
    if (application != kStoreApplicationId)  // a new store, or one of the game's from before the mark
        exec(db, ("PRAGMA application_id=" + std::to_string(kStoreApplicationId)).c_str());

    engine::MemoryStore loaded;
    int ignored = 0, ignoredLong = 0;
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
                case SQLITE_TEXT:
                    if (static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 1)) <= kLongestText)
                        loaded.loadValue(key, columnText(rows.get(), 1));
                    else
                        ++ignoredLong;
                    break;
                default: ++ignored;
            }
        }
        if (rc != SQLITE_DONE) fail(db, rc, "reading table kv");
    }

    recordsInFile_ = firstText(db, "SELECT EXISTS(SELECT 1 FROM records)") == "1";
    c->begin = Statement(db, "BEGIN");
    c->commit = Statement(db, "COMMIT");
    c->rollback = Statement(db, "ROLLBACK");
    c->upsert = Statement(db, kUpsert);
    c->remove = Statement(db, "DELETE FROM kv WHERE key = ?1");
    c->removeAll = Statement(db, "DELETE FROM kv");
    c->appendRecord = Statement(db, "INSERT INTO records(body) VALUES(?1)");
    c->removeRecords = Statement(db, "DELETE FROM records");

    db_ = std::move(c);
    // Opening waits for the disk anyway, so the first frame's commit need not; it also leaves a commit
    // in the log for holder_ to pin. A failure here shows again, and is logged, at the first commit.
    (void)restartLog();
    memory_ = std::move(loaded);
    pending_.clear();
    pendingClear_ = false;
    if (ignored > 0)
        note("ignored " + std::to_string(ignored) +
             " rows whose value is neither a text nor an integer in the game's range");
    if (ignoredLong > 0)
        note("ignored " + std::to_string(ignoredLong) + " texts longer than " + std::to_string(kLongestText) + " bytes");
}

void SqliteStore::keepDamagedLog() {
    if (damagedLog_.empty() || !damagedLogKeptAs_.empty()) return;
    if (damagedLogWhy_.empty()) {
        // Judged whole; SQLite has opened it by now, and its index says how much it replayed.
        const std::int64_t replayed = framesInIndex(readStoreFile(path_ + "-shm"), damagedLog_);
        if (replayed < 0 || replayed >= replayable_) {
            damagedLog_.clear();
            damagedLog_.shrink_to_fit();
            return;
        }
        damagedLogWhy_ = "opening replayed " + std::to_string(replayed) + " of its " + std::to_string(replayable_) +
                         " committed frames";
    }
    damagedLogKeptAs_ = keepCopyAside(path_ + "-wal", damagedLog_, "damaged", utcStamp(std::time(nullptr)));
    damagedLog_.clear();
    damagedLog_.shrink_to_fit();
    note("the log left by the last run is damaged (" + damagedLogWhy_ + "): the changes it still holds are kept in " +
         damagedLogKeptAs_ + ", and the store opens with what could be read");
}

void SqliteStore::setText(const std::string& key, const std::string& value) {
    if (value.size() > kLongestText) {
        note("refused a text of " + std::to_string(value.size()) + " bytes for key \"" + key.substr(0, 100) +
             "\" (the longest kept is " + std::to_string(kLongestText) + "); the key keeps its value");
        return;
    }
    memory_.setText(key, value);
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

std::vector<std::string> SqliteStore::uncommittedKeyNames() const {
    std::unordered_set<std::string> keys(memory_.changedKeys().begin(), memory_.changedKeys().end());
    if (!memory_.clearedSinceCommit()) keys.insert(pending_.begin(), pending_.end());
    std::vector<std::string> names(keys.begin(), keys.end());
    std::sort(names.begin(), names.end());
    return names;
}

engine::Store::Records SqliteStore::records() const {
    Records r;
    // Rows the file still holds after a delete-all that is not committed yet are gone already.
    if (!pendingClear_ && !memory_.clearedSinceCommit()) {
        sqlite3* db = db_->db.get();
        sqlite3_stmt* rows = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT body FROM records ORDER BY id", -1, &rows, nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            if ((rc = sqlite3_step(rows)) != SQLITE_ROW) break;
            if (sqlite3_column_type(rows, 0) == SQLITE_TEXT) r.texts.push_back(columnText(rows, 0));
            else ++r.unreadable;
        }
        if (rc != SQLITE_DONE) note(std::string("reading the records failed (") + sqlite3_errmsg(db) + "); showing those read");
        sqlite3_finalize(rows);
    }
    r.texts.insert(r.texts.end(), newRecords_.begin(), newRecords_.end());
    return r;
}

void SqliteStore::commit() {
    takeFrameChanges();
    reportCheckpointNews();
    if (!hasPending() || !writePending()) return;  // nothing changed: no transaction at all
    bool due = false;
    if (checkpointer_.joinable()) {
        std::lock_guard guard(scheduleMutex_);
        due = schedule_.due(options_.clock());
    }
    if (due && !foldPending_.exchange(true, std::memory_order_acq_rel)) {
        {
            std::lock_guard guard(threadMutex_);
            woken_ = true;
        }
        wake_.notify_one();
    }
}

void SqliteStore::checkpoint() {
    takeFrameChanges();
    std::lock_guard cycle(cycleMutex_);
    reportCheckpointNews();
    if (hasPending() && !writePending()) return;
    foldEverything();
    reportCheckpointNews();
}

bool SqliteStore::writePending() {
    sqlite3* db = db_->db.get();
    std::string failure;
    CommitTrouble trouble = CommitTrouble::None;
    auto run = [&](const Statement& statement) {
        errno = 0;
        int rc = sqlite3_step(statement.get());
        // SQLite keeps the errno of a failed write only now and then; the step's own is still here.
        const int systemError = sqlite3_system_errno(db) ? sqlite3_system_errno(db) : errno;
        bool ok = rc == SQLITE_DONE;
        if (!ok && failure.empty()) {
            failure = sqlite3_errmsg(db);
            trouble = troubleOf(sqlite3_extended_errcode(db), systemError);
        }
        sqlite3_reset(statement.get());
        return ok;
    };

    {
        std::lock_guard guard(scheduleMutex_);
        schedule_.committing();
    }
    bool ok = run(db_->begin);
    if (ok && pendingClear_) ok = run(db_->removeAll) && (!recordsInFile_ || run(db_->removeRecords));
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
    for (auto record = newRecords_.begin(); ok && record != newRecords_.end(); ++record) {
        sqlite3_bind_text(db_->appendRecord.get(), 1, record->data(), static_cast<int>(record->size()), SQLITE_STATIC);
        ok = run(db_->appendRecord);
    }
    if (ok) ok = run(db_->commit);

    if (!ok) {
        // Some errors roll the transaction back by themselves; otherwise it is still open.
        if (!sqlite3_get_autocommit(db)) run(db_->rollback);
        if (!commitFailing_)
            note("commit failed (" + failure + "); keeping " + std::to_string(pending_.size()) +
                 " changed keys and trying again each frame");
        commitFailing_ = true;
        commitFailure_ = failure;
        commitTrouble_ = trouble;
        return false;
    }
    {
        std::lock_guard guard(scheduleMutex_);
        schedule_.committed(framesInLog_);
    }
    if (pendingClear_) recordsInFile_ = false;
    if (!newRecords_.empty()) recordsInFile_ = true;
    pending_.clear();
    pendingClear_ = false;
    newRecords_.clear();
    if (commitFailing_) note("commits work again; the kept changes are written");
    commitFailing_ = false;
    commitFailure_.clear();
    return true;
}

void SqliteStore::foldEverything() {
    releaseLog();
    sqlite3* db = db_->db.get();
    int logFrames = 0, folded = 0;
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &folded);
    std::string trouble;
    if (rc != SQLITE_OK)
        trouble = "checkpoint failed (" + std::string(sqlite3_errmsg(db)) + "); the committed changes stay safe in " +
                  path_ + "-wal, which keeps growing until a checkpoint succeeds";
    else
        trouble = restartLog();  // the game may be paused a long time: the log starts over now, here
    setCheckpointTrouble(trouble);
    holdLogOpen();
    std::lock_guard guard(scheduleMutex_);
    schedule_.ended(options_.clock());
}

void SqliteStore::foldInBackground() {
    bool restart;
    {
        std::lock_guard guard(scheduleMutex_);
        restart = schedule_.restartDue();
        schedule_.started();
    }
    // Rule 1: pin the newest snapshot, or, when the log is long, let the next commit restart it.
    releaseLog();
    if (!restart) holdLogOpen();
    sqlite3* db = folder_->db.get();
    int logFrames = 0, folded = 0;
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded);
    {
        std::lock_guard guard(scheduleMutex_);
        schedule_.ended(options_.clock());
    }
    setCheckpointTrouble(rc == SQLITE_OK ? "" :
                         "checkpoint failed (" + std::string(sqlite3_errmsg(db)) +
                         "); the committed changes stay safe in " + path_ +
                         "-wal, which keeps growing until a checkpoint succeeds");
}

bool SqliteStore::holdLogOpen() {
    if (!holder_ || holding_) return holding_;
    sqlite3_stmt* begin = holder_->begin.get();
    sqlite3_stmt* read = holder_->read.get();
    bool ok = sqlite3_step(begin) == SQLITE_DONE && sqlite3_step(read) == SQLITE_ROW;
    sqlite3_reset(begin);
    sqlite3_reset(read);
    if (!ok && !sqlite3_get_autocommit(holder_->db.get())) {
        sqlite3_step(holder_->commit.get());
        sqlite3_reset(holder_->commit.get());
    }
    holding_ = ok;  // failing only costs the frame thread a wait for the disk when the log restarts
    return ok;
}

void SqliteStore::releaseLog() {
    if (!holder_ || !holding_) return;
    sqlite3_step(holder_->commit.get());
    sqlite3_reset(holder_->commit.get());
    holding_ = false;
}

std::string SqliteStore::restartLog() {
    // The first write into a log that starts over also fsyncs the log's header, even with
    // synchronous=NORMAL. Writing the store's format number here pays that wait on this side,
    // so the frame thread's next commit only appends.
    sqlite3* db = db_->db.get();
    std::string sql = "PRAGMA user_version=" + std::to_string(kStoreFormat);
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return "";
    return "restarting the log failed (" + std::string(sqlite3_errmsg(db)) + ")";
}

void SqliteStore::setCheckpointTrouble(const std::string& trouble) {
    std::lock_guard guard(scheduleMutex_);
    if (trouble.empty() == !checkpointFailing_) return;  // nothing new to say
    checkpointFailing_ = !trouble.empty();
    checkpointNews_ = checkpointFailing_ ? trouble : "checkpoints work again";
    hasCheckpointNews_.store(true, std::memory_order_release);
}

void SqliteStore::reportCheckpointNews() {
    if (!hasCheckpointNews_.exchange(false, std::memory_order_acquire)) return;
    std::string news;
    {
        std::lock_guard guard(scheduleMutex_);
        news = checkpointNews_;
    }
    note(news);
}

void SqliteStore::checkpointLoop() {
    for (;;) {
        {
            std::unique_lock guard(threadMutex_);
            wake_.wait_for(guard, options_.checkpointEvery, [this] { return stopping_ || woken_; });
            if (stopping_) return;
            woken_ = false;
        }
        std::lock_guard cycle(cycleMutex_);
        bool due;
        {
            std::lock_guard guard(scheduleMutex_);
            due = schedule_.due(options_.clock());
        }
        if (due) foldInBackground();
        foldPending_.store(false, std::memory_order_release);
    }
}

void SqliteStore::note(const std::string& text) const {
    if (log_) log_->warning("core/SqliteStore: " + path_ + ": " + text);
}

sqlite3* SqliteStore::connection() const { return db_->db.get(); }

}  // namespace core
