/*
 * Exercises the SQLite-backed store on real files in temporary folders: its key-value contract,
 * how a frame becomes one transaction, how the log is folded into the main file, and how opening
 * treats locked, newer or damaged files. Several tests write in an inner scope, let the store
 * close at its end and then open the path again, so the later checks see what reached the disk.
 * Where the store's getters cannot tell memory from file, the tests query through
 * SqliteStoreTestAccess, open a second SQLite connection or read the raw bytes.
 */
#include "core/SqliteStore.hpp"

#include "SqliteStoreTestAccess.hpp"
#include "support/TempFolder.hpp"
#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

using core::SqliteStore;
using core::SqliteStoreTestAccess;
using testsupport::TempFolder;

// Tests decide when the log is folded; a background thread would make file sizes move by themselves.
const core::SqliteStoreOptions kNoThread{std::chrono::milliseconds(0)};

// Counts matching lines, not matches: a line holding the words twice adds one.
int countLinesWith(const headless::MemoryLog& log, const std::string& words) {
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                          [&](const std::string& line) { return line.find(words) != std::string::npos; }));
}

// One rule of the store, told as writes and the reads that must follow. The check runs twice on
// the same contents, before the commit and after reopening, so it takes a const store and may not
// depend on which of the two it sees.
struct ContractCase {
    const char* name;
    std::function<void(engine::Store&)> play;  // may commit between frames
    std::function<void(const engine::Store&)> check;
};

// Each case gets its own folder, so cases can reuse a key such as Nome without seeing each other's
// values.
const ContractCase kContract[] = {
    {"absent keys read 0, empty text or the default", [](engine::Store&) {},
     [](const engine::Store& s) {
         EXPECT_EQ(s.getInt("Punti"), 0);
         EXPECT_EQ(s.getText("Nome"), "");
         EXPECT_EQ(s.getText("Nome", "Ospite"), "Ospite");
         EXPECT_FALSE(s.has("Punti"));
     }},
    {"an integer never reads as a text",
     [](engine::Store& s) { s.setInt("BoolPartitaincorso", 0); },
     [](const engine::Store& s) {
         // A stored 0 and an absent key both read as 0 through getInt; only has() tells them
         // apart.
         EXPECT_TRUE(s.has("BoolPartitaincorso"));
         EXPECT_EQ(s.getInt("BoolPartitaincorso"), 0);
         EXPECT_EQ(s.getText("BoolPartitaincorso"), "");
         EXPECT_EQ(s.getText("BoolPartitaincorso", "no"), "no");
     }},
    {"a text never reads as an integer", [](engine::Store& s) { s.setText("Livello", "42"); },
     [](const engine::Store& s) {
         EXPECT_EQ(s.getInt("Livello"), 0);
         EXPECT_EQ(s.getText("Livello"), "42");
     }},
    {"an empty text is a stored text", [](engine::Store& s) { s.setText("Nome", ""); },
     [](const engine::Store& s) {
         EXPECT_TRUE(s.has("Nome"));
         EXPECT_EQ(s.getText("Nome", "Ospite"), "");
     }},
    {"integers keep their full range",
     [](engine::Store& s) {
         s.setInt("min", INT_MIN);
         s.setInt("max", INT_MAX);
         s.setInt("minus", -1);
     },
     [](const engine::Store& s) {
         EXPECT_EQ(s.getInt("min"), INT_MIN);
         EXPECT_EQ(s.getInt("max"), INT_MAX);
         EXPECT_EQ(s.getInt("minus"), -1);
     }},
    {"the last write wins, across frames and types",
     [](engine::Store& s) {
         s.setInt("Monete", 5);
         // Monete changes type across two committed frames. Stato is committed as a text and then
         // overwritten in a frame still open, so the first check must let the pending integer hide
         // the committed text.
         s.commit();
         s.setText("Monete", "cinque");
         s.setText("Stato", "vinto");
         s.commit();
         s.setInt("Stato", 2);
     },
     [](const engine::Store& s) {
         EXPECT_EQ(s.getText("Monete"), "cinque");
         // A key holds one value, not one for each type: the earlier 5 must be gone once the text
         // is written.
         EXPECT_EQ(s.getInt("Monete"), 0);
         EXPECT_EQ(s.getInt("Stato"), 2);
     }},
    {"delete-all forgets committed keys",
     [](engine::Store& s) {
         s.setInt("Punti", 7);
         s.setText("Nome", "Ada");
         s.commit();
         // Not committed by the case itself, so the first check proves that the deletion hides
         // committed keys at once.
         s.deleteAll();
     },
     [](const engine::Store& s) {
         EXPECT_FALSE(s.has("Punti"));
         EXPECT_FALSE(s.has("Nome"));
         EXPECT_EQ(s.getText("Nome", "Ospite"), "Ospite");
     }},
    {"writes after a delete-all in the same frame stay",
     [](engine::Store& s) {
         s.setInt("Vecchio", 1);
         // Vecchio has not been committed yet, so deleteAll must also drop the frame's pending
         // writes, while Nuovo, written after it, must survive.
         s.deleteAll();
         s.setInt("Nuovo", 2);
     },
     [](const engine::Store& s) {
         EXPECT_FALSE(s.has("Vecchio"));
         EXPECT_EQ(s.getInt("Nuovo"), 2);
     }},
};

// Every case is checked at once (writes are visible before any commit) and again in a reopened store.
TEST(SqliteStoreTest, KeepsTheStoreContractBeforeAndAfterReopening) {
    for (const ContractCase& c : kContract) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::string path = folder.file("incroci.db");
        {
            SqliteStore store(path, nullptr, kNoThread);
            c.play(store);
            SCOPED_TRACE("at once");
            c.check(store);
            store.commit();
        }
        // The first store has to be destroyed before this line, hence the inner block: a second
        // store on a file that is still owned is refused.
        SqliteStore reopened(path, nullptr, kNoThread);
        SCOPED_TRACE("after reopening");
        c.check(reopened);
    }
}

TEST(SqliteStoreTest, WritesOneFrameInOneTransactionAndNothingWhenNothingChanged) {
    TempFolder folder;
    SqliteStore store(folder.file("incroci.db"), nullptr, kNoThread);
    store.setInt("Punti", 10);
    store.setText("Nome", "Ada");
    store.commit();

    std::vector<std::string> sql;
    SqliteStoreTestAccess::recordStatements(store, sql);
    // Measured after the first commit, so the log already holds that frame and any further write
    // would make it grow.
    auto walBytes = std::filesystem::file_size(store.path() + "-wal");
    store.setInt("Punti", 10);  // same values: nothing to write
    store.setText("Nome", "Ada");
    store.commit();
    store.commit();
    // The message is evaluated only when the check fails, that is when sql has at least one entry,
    // so front() is not called on an empty vector.
    EXPECT_TRUE(sql.empty()) << sql.front();
    EXPECT_EQ(std::filesystem::file_size(store.path() + "-wal"), walBytes);

    store.setInt("Punti", 11);
    store.setInt("Livello", 2);
    store.setText("Nome", "Bea");
    store.commit();
    // Five statements: BEGIN, one INSERT for each of the three changed keys (Punti 10 to 11,
    // Livello new, Nome Ada to Bea) and COMMIT.
    ASSERT_EQ(sql.size(), 5u);
    EXPECT_EQ(sql.front(), "BEGIN");
    // rfind with position 0 can match only at the start, so this counts the statements that begin
    // with these words.
    EXPECT_EQ(std::count_if(sql.begin(), sql.end(), [](auto& s) { return s.rfind("INSERT INTO kv", 0) == 0; }), 3);
    EXPECT_EQ(sql.back(), "COMMIT");

    sql.clear();
    store.deleteAll();
    store.setInt("Livello", 1);
    store.commit();
    ASSERT_EQ(sql.size(), 4u);
    EXPECT_EQ(sql[0], "BEGIN");
    // The delete has to come before the insert; the other way round it would wipe the Livello
    // written after deleteAll.
    EXPECT_EQ(sql[1], "DELETE FROM kv");
    EXPECT_EQ(sql[2].rfind("INSERT INTO kv", 0), 0u) << sql[2];
    EXPECT_EQ(sql[3], "COMMIT");
    EXPECT_EQ(SqliteStoreTestAccess::queryInt(store, "SELECT count(*) FROM kv"), 1);
}

// What another connection finds in the file (the main file and its log), not in the store's memory.
long long countInFile(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &statement, nullptr);
    // Gives -1 when no row comes back, for instance when the query could not be prepared, so a
    // failure cannot pass for an empty table.
    long long count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

TEST(SqliteStoreTest, FramesCommittedWhileACheckpointRunsAreInTheFileAtOnce) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    {
        SqliteStore store(path, nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(1)});
        store.setInt("Vecchio", 1);
        store.commit();
        {
            // Lives until the inner block closes, so the three commits below are all made while it
            // is held.
            auto folding = SqliteStoreTestAccess::holdCheckpoint(store);
            store.setInt("Primo", 1);
            store.commit();
            store.deleteAll();
            store.setInt("Secondo", 2);
            store.commit();
            store.setText("Terzo", "tre");
            store.commit();
            EXPECT_EQ(store.uncommittedKeys(), 0u);
            // Two rows: deleteAll removed Vecchio and Primo, leaving Secondo and Terzo. A separate
            // connection must see them now, before the block ends, and not only after a later
            // commit.
            EXPECT_EQ(countInFile(path), 2);
        }
        store.setInt("Quarto", 4);
        store.commit();
        EXPECT_EQ(store.uncommittedKeys(), 0u);
        // Quarto joins Secondo and Terzo, which shows that commits go on normally after the hold
        // ends.
        EXPECT_EQ(countInFile(path), 3);
    }
    SqliteStore reopened(path, nullptr, kNoThread);
    EXPECT_FALSE(reopened.has("Vecchio"));
    EXPECT_FALSE(reopened.has("Primo"));
    EXPECT_EQ(reopened.getInt("Secondo"), 2);
    EXPECT_EQ(reopened.getText("Terzo"), "tre");
    EXPECT_EQ(reopened.getInt("Quarto"), 4);
}

TEST(SqliteStoreTest, AFailedCommitIsRetriedEachFrameAndLoggedOnce) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    headless::MemoryLog log;
    {
        SqliteStore store(path, &log, kNoThread);
        store.setInt("Punti", 1);
        store.commit();
        // The disk is "full": the file may not grow by a single page.
        long long pages = SqliteStoreTestAccess::queryInt(store, "PRAGMA page_count");
        // Caps the file at its present number of pages, so a write that needs a new page fails as
        // on a full disk.
        SqliteStoreTestAccess::exec(store, "PRAGMA max_page_count=" + std::to_string(pages));

        // This text is what cannot fit. Punti shares its transaction and so must fail with it,
        // though a small integer alone might have found room.
        store.setText("Cruciverba", std::string(20000, 'x'));
        store.setInt("Punti", 2);
        store.commit();
        store.setInt("Livello", 3);
        store.commit();
        store.commit();
        // Cruciverba, Punti and Livello all stay pending: a failed commit keeps its keys, and keys
        // written later join them for the next try.
        EXPECT_EQ(store.uncommittedKeys(), 3u);
        // Three commits have failed by now, yet a single line is logged, so a full disk does not
        // add a line at every frame.
        EXPECT_EQ(countLinesWith(log, "commit failed"), 1);
        EXPECT_EQ(countLinesWith(log, path), 1);
        // The file still holds the 1 of the first commit, so nothing of the failed transaction was
        // left behind.
        EXPECT_EQ(SqliteStoreTestAccess::queryInt(store, "SELECT value FROM kv WHERE key = 'Punti'"), 1);

        SqliteStoreTestAccess::exec(store, "PRAGMA max_page_count=1000000");
        store.commit();
        EXPECT_EQ(store.uncommittedKeys(), 0u);
        EXPECT_EQ(countLinesWith(log, "commits work again"), 1);
    }
    // One line for the failure and one for the recovery. Checked after the store is gone, so
    // closing must not log anything either.
    EXPECT_EQ(log.lines.size(), 2u);
    SqliteStore reopened(path, nullptr, kNoThread);
    EXPECT_EQ(reopened.getText("Cruciverba").size(), 20000u);
    EXPECT_EQ(reopened.getInt("Punti"), 2);
    EXPECT_EQ(reopened.getInt("Livello"), 3);
}

TEST(SqliteStoreTest, TextsOfAnyKindRoundTripAsKeysAndValues) {
    // The rows would expose SQL built by joining strings (quotes, semicolons), text used as a
    // printf format or read as SQL parameters, and text cut at line ends or inside multi-byte
    // characters. The last value is kLongestText - 4 letters plus the four of "fine", so 65532 + 4
    // = 65536 bytes, and losing its tail would show.
    const std::pair<std::string, std::string> texts[] = {
        {"l'anno", "dell'arte"},
        {"\"virgolette\"", "«caporali» e \"doppie\""},
        {"k'); DROP TABLE kv; --", "'; DELETE FROM kv; --"},
        {"perché", "città àèéìòù ÀÈÉÌÒÙ ß"},
        {"🧩", "✏️👍🏽 🇮🇹"},
        {"%s%d%n", "?1 ?2 :nome @x $y"},
        {"a capo\n\ttab", "riga uno\r\nriga due"},
        {"lungo", std::string(core::kLongestText - 4, 'z') + "fine"},  // the longest text kept
    };
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    {
        SqliteStore store(path, nullptr, kNoThread);
        for (auto& [key, value] : texts) store.setText(key, value);
    }  // closing commits
    SqliteStore reopened(path, nullptr, kNoThread);
    // The default differs from every stored value, so a lost key cannot look like a match.
    for (auto& [key, value] : texts) EXPECT_EQ(reopened.getText(key, "absent"), value) << key;
    // One row for each pair: no statement hidden in a text ran, and no two keys were merged.
    EXPECT_EQ(SqliteStoreTestAccess::queryInt(reopened, "SELECT count(*) FROM kv"),
              static_cast<long long>(std::size(texts)));
}

TEST(SqliteStoreTest, ATextLongerThan64KiBIsRefusedWhenWrittenAndIgnoredWhenRead) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    headless::MemoryLog log;
    {
        SqliteStore store(path, &log, kNoThread);
        store.setText("nome", "Ada");
        // One byte over the limit. The refusal must leave the earlier value in place, so nome
        // still reads Ada below.
        store.setText("nome", std::string(core::kLongestText + 1, 'x'));
        store.setText("nota", std::string(10 * 1024 * 1024, 'y'));
        EXPECT_EQ(store.getText("nome"), "Ada");
        EXPECT_FALSE(store.has("nota"));
        EXPECT_EQ(countLinesWith(log, "refused a text of 65537 bytes for key \"nome\""), 1);
        EXPECT_EQ(countLinesWith(log, "refused a text of 10485760 bytes for key \"nota\""), 1);
        // Written by something else, straight into the file.
        SqliteStoreTestAccess::exec(store, "INSERT INTO kv VALUES('enorme', printf('%.*c', 65537, 'z'))");
    }
    headless::MemoryLog reopenLog;
    SqliteStore reopened(path, &reopenLog, kNoThread);
    EXPECT_EQ(reopened.getText("nome"), "Ada");
    // The row went into the table without passing through setText, so the limit has to be applied
    // again when the file is loaded.
    EXPECT_FALSE(reopened.has("enorme"));
    EXPECT_EQ(countLinesWith(reopenLog, "ignored 1 texts longer than 65536 bytes"), 1);
}

// What the main file alone holds, read from a copy without its -wal.
std::string valueInMainFileAlone(const std::string& path, const std::string& key) {
    // SQLite finds a log by adding -wal to the database's own name. Under the new name there is
    // none, so frames that are still only in the log stay out of sight.
    std::string copy = path + ".copy";
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value = "(absent)";
    // SQLite converts an integer to text here, so a stored 3 comes back as "3". The pointer dies
    // with the statement, so the text is copied before the finalize below.
    if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    std::filesystem::remove(copy);
    return value;
}

TEST(SqliteStoreTest, CheckpointCommitsAndFoldsEverythingIntoTheMainFile) {
    TempFolder folder;
    // Without the background thread nothing folds the log between the commit and the first look at
    // the main file.
    SqliteStore store(folder.file("incroci.db"), nullptr, kNoThread);
    store.setInt("Punti", 3);
    store.commit();
    EXPECT_EQ(valueInMainFileAlone(store.path(), "Punti"), "(absent)");  // still only in the log
    store.setText("Livello", "quarto");  // not committed yet: checkpoint commits it too
    store.checkpoint();
    EXPECT_EQ(store.uncommittedKeys(), 0u);
    EXPECT_EQ(valueInMainFileAlone(store.path(), "Punti"), "3");
    EXPECT_EQ(valueInMainFileAlone(store.path(), "Livello"), "quarto");
}

TEST(SqliteStoreTest, TheBackgroundThreadFoldsTheLogIntoTheMainFile) {
    TempFolder folder;
    SqliteStore store(folder.file("incroci.db"), nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(2)});
    store.setText("Nome", "segno-nel-file-principale");
    store.commit();
    // Polls the main file's bytes; the bound only stops a broken thread from hanging the run.
    bool folded = false;
    // At most 5000 tries with 2 ms of sleep after each, so a thread that never folds fails the
    // test after about ten seconds or a little more.
    for (int tries = 0; tries < 5000 && !folded; ++tries) {
        // Looks for the text in the raw bytes because getText would find it whether or not it had
        // been folded.
        folded = testsupport::readBytes(store.path()).find("segno-nel-file-principale") != std::string::npos;
        if (!folded) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(folded);
}

// Declared early because the next two tests need it; the body stands with the recipes for
// unreadable files.
void makeWithSqlite(const std::string& path, const char* sql);

TEST(SqliteStoreTest, MarksItsStoresAndAdoptsTheGamesUnmarkedOnes) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    // Plain SQLite leaves both application_id and user_version at 0, so this file has the right
    // table but no marks.
    makeWithSqlite(path, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                         "INSERT INTO kv VALUES('stelle', 7);");
    SqliteStore store(path, nullptr, kNoThread);
    EXPECT_EQ(store.getInt("stelle"), 7);
    EXPECT_EQ(SqliteStoreTestAccess::queryInt(store, "PRAGMA application_id"), core::kStoreApplicationId);
    EXPECT_EQ(SqliteStoreTestAccess::queryInt(store, "PRAGMA user_version"), core::kStoreFormat);
}

TEST(SqliteStoreTest, AStoreOfANewerGameIsRefusedUntouched) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    // The application id is the store's own, which leaves the format number 2 as the reason for
    // the refusal.
    makeWithSqlite(path, ("PRAGMA application_id=" + std::to_string(core::kStoreApplicationId) +
                          "; PRAGMA user_version=2; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;")
                             .c_str());
    std::string before = testsupport::readBytes(path);
    try {
        SqliteStore store(path, nullptr, kNoThread);
        FAIL() << "opened a newer format";
    } catch (const core::ForeignStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("newer version"), std::string::npos) << e.what();
    }
    // The refusal has to come before anything is written, marks included, or the newer game would
    // find its file altered.
    EXPECT_EQ(testsupport::readBytes(path), before);
}

TEST(SqliteStoreTest, FilesArePrivateToThePlayer) {
    TempFolder folder;
    SqliteStore store(folder.file("incroci.db"), nullptr, kNoThread);
    // A committed write makes sure that the log and its index exist before their modes are read.
    store.setInt("Punti", 1);
    store.commit();
    for (const char* name : {"incroci.db", "incroci.db-wal", "incroci.db-shm"}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.file(name).c_str(), &info), 0) << name;
        // The mask drops the file type bits; 0600 means read and write for the owner and nothing
        // for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST(SqliteStoreTest, ASecondStoreOnTheSameFileInOneProcessIsRefused) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    SqliteStore store(path, nullptr, kNoThread);
    try {
        SqliteStore second(path, nullptr, kNoThread);
        FAIL() << "opened twice";
    } catch (const core::StoreLockedError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // The failed second opening must not disturb the owner, which still has to be able to write
    // and commit.
    store.setInt("Punti", 5);
    store.commit();
    EXPECT_EQ(SqliteStoreTestAccess::queryInt(store, "SELECT value FROM kv"), 5);
}

TEST(SqliteStoreTest, AFolderThatCannotHoldTheFileIsAStoreError) {
    TempFolder folder;
    // The folder "missing" does not exist. The store must report that by throwing, not by creating
    // the folder or running without a file.
    EXPECT_THROW(SqliteStore(folder.file("missing/incroci.db"), nullptr, kNoThread), core::StoreError);
}

// Unreadable files, each made by a small recipe in the folder before the store opens.
struct UnreadableCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    // True when make also writes -wal and -shm files, which must then be moved aside under the
    // same stamp as the main file.
    bool hasLog;
};

std::string garbage(std::size_t size) {
    std::string bytes(size, '\0');
    // Each byte depends only on its index, so every run gets the same bytes: for i = 1, 2654435761
    // >> 13 is 324027, whose low byte is 187.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    return bytes;
}

void makeWithSqlite(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The recipes fail at different depths: no valid header, a valid start with nonsense after it, a
// sound database with the wrong columns, and a sound store with missing pages. In the second, the
// length 16 takes in the literal's closing zero byte, which is part of SQLite's header string.
const UnreadableCase kUnreadable[] = {
    {"garbage bytes with a log and an index",
     [](const std::string& path) {
         testsupport::writeBytes(path, garbage(5000));
         testsupport::writeBytes(path + "-wal", garbage(700));
         testsupport::writeBytes(path + "-shm", garbage(300));
     },
     true},
    {"an SQLite header over garbage",
     [](const std::string& path) { testsupport::writeBytes(path, std::string("SQLite format 3", 16) + garbage(8000)); },
     false},
    {"a table of the wrong shape",
     [](const std::string& path) { makeWithSqlite(path, "CREATE TABLE kv(a, b, c); INSERT INTO kv VALUES(1, 2, 3);"); },
     false},
    {"a store cut short",
     [](const std::string& path) {
         makeWithSqlite(path,
                        "PRAGMA page_size=1024; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                        "INSERT INTO kv SELECT 'chiave' || i, printf('%.50c', 'v') FROM n;");
         // Cuts off the later pages but keeps the header, so the file still looks like a database
         // at its start.
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     },
     false},
};

// "20261223T182500Z"
bool looksLikeUtcStamp(const std::string& s) {
    // Eight date digits, T, six time digits and Z make 16 characters. The size is tested first
    // because the indexes that follow rely on it.
    if (s.size() != 16 || s[8] != 'T' || s[15] != 'Z') return false;
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14})
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

TEST(SqliteStoreTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    for (const UnreadableCase& c : kUnreadable) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::string path = folder.file("incroci.db");
        c.make(path);
        // Taken before the store opens, since afterwards this path belongs to the fresh store.
        std::string original = testsupport::readBytes(path);
        std::string originalLog = testsupport::readBytes(path + "-wal");
        headless::MemoryLog log;
        {
            SqliteStore store(path, &log, kNoThread);
            // chiave1 is the first row of the store cut short, so this also shows that nothing is
            // salvaged into the fresh store.
            EXPECT_FALSE(store.has("chiave1"));
            store.setText("Nome", "Ada");
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("moved it aside"), std::string::npos) << log.lines[0];

        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        // Matches the main file alone: the log and index have -wal or -shm before .corrupt, so
        // they do not start with this prefix.
        auto aside = std::find_if(names.begin(), names.end(), [](auto& n) { return n.rfind("incroci.db.corrupt-", 0) == 0; });
        ASSERT_NE(aside, names.end());
        std::string stamp = aside->substr(std::string("incroci.db.corrupt-").size());
        ASSERT_TRUE(looksLikeUtcStamp(stamp)) << *aside;
        EXPECT_EQ(testsupport::readBytes(folder.file(*aside)), original);
        EXPECT_NE(log.lines[0].find(*aside), std::string::npos);
        // The complete list of names expected, so the fresh store must have removed its own -wal
        // and -shm on closing.
        std::vector<std::string> expected = {"incroci.db", *aside};
        if (c.hasLog) {
            expected.push_back("incroci.db-shm.corrupt-" + stamp);
            expected.push_back("incroci.db-wal.corrupt-" + stamp);
            // back() is the -wal name because it was pushed last; swapping the two pushes would
            // compare the index instead.
            EXPECT_EQ(testsupport::readBytes(folder.file(expected.back())), originalLog);  // the index may be rebuilt
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);

        SqliteStore fresh(path, &log, kNoThread);
        EXPECT_EQ(fresh.getText("Nome"), "Ada");
        // Still the one line from the first opening: the fresh store opens as a sound file and is
        // not moved aside again.
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

}  // namespace
