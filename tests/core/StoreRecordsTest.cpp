// Records beside the keys: committed in the frame's one transaction, kept in order across runs,
// never loaded into the key map, and rows another program wrote counted as unreadable.
#include "SqliteStoreTestAccess.hpp"
#include "engine/MemoryStore.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using core::SqliteStore;
using core::SqliteStoreTestAccess;
// Follows records from appendRecord through commit, closing and reopening, to what records() gives
// back. The tests watch the store from two sides: through its own interface, and through
// SqliteStoreTestAccess, which traces the SQL, inserts rows directly and counts them in the table.
// Each test opens its store in a temporary folder with the options below.
const core::SqliteStoreOptions kNoThread{std::chrono::milliseconds(0)};

TEST(StoreRecords, GoToTheFileInTheSameTransactionAsTheKeysOfTheirFrame) {
    testsupport::TempFolder folder;
    SqliteStore store(folder.file("incroci.db"), nullptr, kNoThread);
    std::vector<std::string> sql;
    SqliteStoreTestAccess::recordStatements(store, sql);
    store.setInt("nPartiteCompletate", 1);
    store.appendRecord("prima");
    EXPECT_EQ(store.records().texts, std::vector<std::string>{"prima"}) << "visible before the commit";
    sql.clear();  // the read above
    store.commit();
    // One key and one record must cost exactly four statements; a fifth would mean a second
    // transaction or a repeated insert.
    ASSERT_EQ(sql.size(), 4u);
    EXPECT_EQ(sql.front(), "BEGIN");
    EXPECT_EQ(sql[1].rfind("INSERT INTO kv", 0), 0u) << sql[1];
    EXPECT_EQ(sql[2].rfind("INSERT INTO records", 0), 0u) << sql[2];
    EXPECT_EQ(sql.back(), "COMMIT");

    sql.clear();
    // With nothing pending, commit must not even open a transaction.
    store.commit();
    EXPECT_TRUE(sql.empty()) << "a record is written once";
    EXPECT_EQ(store.records().texts, std::vector<std::string>{"prima"});
}

TEST(StoreRecords, KeepTheirOrderAcrossRunsAndStayOutOfTheKeys) {
    testsupport::TempFolder folder;
    const std::string path = folder.file("incroci.db");
    {
        SqliteStore store(path, nullptr, kNoThread);
        store.appendRecord("uno");
        store.commit();
        store.appendRecord("due\tcon un tab");
        // Neither this record nor the one before it is committed by hand, so reading them back
        // depends on the destructor. The tab shows that the store keeps a body whole.
        store.appendRecord("tre");
    }  // closing commits what is left
    SqliteStore store(path, nullptr, kNoThread);
    EXPECT_EQ(store.records().texts, (std::vector<std::string>{"uno", "due\tcon un tab", "tre"}));
    EXPECT_FALSE(store.has("uno"));
    store.appendRecord("quattro");
    EXPECT_EQ(store.records().texts.back(), "quattro");
}

TEST(StoreRecords, RowsThatAreNotTextsAreCountedNotShown) {
    testsupport::TempFolder folder;
    SqliteStore store(folder.file("incroci.db"), nullptr, kNoThread);
    store.appendRecord("buona");
    store.commit();
    // A blob, an integer and a null go in behind the store's back, hence the three unreadable rows
    // below.
    SqliteStoreTestAccess::exec(store, "INSERT INTO records(body) VALUES(x'00ff'), (42), (NULL)");
    const engine::Store::Records r = store.records();
    EXPECT_EQ(r.texts, std::vector<std::string>{"buona"});
    EXPECT_EQ(r.unreadable, 3u);
}

TEST(StoreRecords, DeleteAllTakesTheRecordsWithTheKeys) {
    testsupport::TempFolder folder;
    const std::string path = folder.file("incroci.db");
    // The same steps run on the memory store and then on the SQLite one, so both keep one
    // contract.
    for (bool sqlite : {false, true}) {
        engine::MemoryStore memory;
        std::unique_ptr<SqliteStore> file;
        if (sqlite) file = std::make_unique<SqliteStore>(path, nullptr, kNoThread);
        engine::Store& store = sqlite ? static_cast<engine::Store&>(*file) : memory;
        store.appendRecord("vecchia");
        store.commit();
        store.deleteAll();
        EXPECT_TRUE(store.records().texts.empty()) << "gone at once, before the commit";
        store.appendRecord("nuova");
        store.commit();
        EXPECT_EQ(store.records().texts, std::vector<std::string>{"nuova"});
        if (sqlite) {
            // Counting in the table itself shows that the old row was deleted, not merely left out
            // of records().
            EXPECT_EQ(SqliteStoreTestAccess::queryInt(*file, "SELECT count(*) FROM records"), 1);
        }
    }
}

}  // namespace
