// Commits that fail (another program holds the write lock, the disk is full): the changes wait in
// memory, nothing is reported saved meanwhile, and the player is told once it has lasted 2 s.
#include "core/SqliteStore.hpp"
#include "core/StoreNotices.hpp"

#include "SqliteStoreTestAccess.hpp"
#include "platform/headless/MemoryLog.hpp"
#include "support/TempFolder.hpp"
#include "support/WriteLock.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using core::CommitTrouble;
using core::SqliteStore;
using core::SqliteStoreTestAccess;
using testsupport::TempFolder;

const core::SqliteStoreOptions kNoThread{std::chrono::milliseconds(0)};

// A way of making every commit fail until undone, and the trouble the player is told of.
struct TroubleCase {
    const char* name;
    std::function<std::function<void()>(SqliteStore&)> start;  // returns what ends it
    CommitTrouble trouble;
    const char* words;
};

const TroubleCase kTroubles[] = {
    {"another program holds the write lock",
     [](SqliteStore& store) {
         auto lock = std::make_shared<testsupport::WriteLock>(store.path());
         return std::function<void()>([lock] { lock->release(); });
     },
     CommitTrouble::InUse, "archivio in uso"},
    {"the disk is full",
     [](SqliteStore& store) {
         long long pages = SqliteStoreTestAccess::queryInt(store, "PRAGMA page_count");
         SqliteStoreTestAccess::exec(store, "PRAGMA max_page_count=" + std::to_string(pages));
         return std::function<void()>([&store] { SqliteStoreTestAccess::exec(store, "PRAGMA max_page_count=1000000"); });
     },
     CommitTrouble::DiskFull, "spazio esaurito"},
};

TEST(CommitFailure, ChangesWaitInOrderAndNothingIsReportedSavedUntilACommitWorks) {
    for (const TroubleCase& c : kTroubles) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("incroci.db");
        headless::MemoryLog log;
        {
            SqliteStore store(path, &log, kNoThread);
            store.setInt("stelle", 30);
            store.commit();
            EXPECT_EQ(store.unsavedBecause(), "");
            auto end = c.start(store);
            // Three frames: a change, the same key again, a delete-all and a write after it.
            store.setInt("stelle", 33);
            store.setText("nome", std::string(3000, 'a'));  // more than the one page a full disk allows
            store.commit();
            EXPECT_NE(store.unsavedBecause(), "");
            EXPECT_EQ(store.commitTrouble(), c.trouble);
            store.setInt("stelle", 35);
            store.commit();
            store.deleteAll();
            store.setText("nota", std::string(3000, 'b'));
            store.setInt("livello", 2);
            store.setInt("stelle", 36);
            store.commit();
            EXPECT_EQ(store.commitTrouble(), c.trouble);
            EXPECT_EQ(SqliteStoreTestAccess::queryInt(store, "SELECT value FROM kv WHERE key = 'stelle'"), 30);
            end();
            store.commit();  // the next frame writes what waited, as the frames left it
            EXPECT_EQ(store.unsavedBecause(), "");
            EXPECT_EQ(store.commitTrouble(), CommitTrouble::None);
        }
        SqliteStore reopened(path, nullptr, kNoThread);
        EXPECT_EQ(reopened.getInt("stelle"), 36);
        EXPECT_EQ(reopened.getInt("livello"), 2);
        EXPECT_FALSE(reopened.has("nome"));
        EXPECT_EQ(reopened.getText("nota").size(), 3000u);
    }
}

TEST(CommitFailure, ThePlayerIsToldAfterTwoSecondsWhyAndUntilACommitWorks) {
    for (const TroubleCase& c : kTroubles) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        SqliteStore store(folder.file("incroci.db"), nullptr, kNoThread);
        engine::Notices notices;
        core::StoreNotices watch(store, notices);
        store.setInt("stelle", 30);
        store.commit();
        watch.update(0.0);
        EXPECT_TRUE(notices.shown().empty());

        auto end = c.start(store);
        double now = 1.0;
        auto frame = [&](double dt) {
            now += dt;
            store.setText("nome", std::string(3000, static_cast<char>('a' + static_cast<int>(now * 10) % 26)));
            store.commit();
            watch.update(now);
        };
        frame(0);  // the first failure, at 1.0 s
        frame(1.9);
        EXPECT_TRUE(notices.shown().empty()) << "told after 1.9 s";
        frame(0.1);
        ASSERT_EQ(notices.shown().size(), 1u);
        const engine::Notice& told = notices.shown().front();
        EXPECT_NE(told.text.find("Impossibile salvare i progressi"), std::string::npos) << told.text;
        EXPECT_NE(told.text.find(c.words), std::string::npos) << told.text;
        EXPECT_FALSE(told.dismissable);  // it stays while the trouble lasts
        frame(5);
        EXPECT_EQ(notices.shown().size(), 1u);

        end();
        frame(0.1);
        EXPECT_TRUE(notices.shown().empty());
        // A new run of failures waits its own 2 s.
        auto again = c.start(store);
        frame(0.1);
        frame(1.5);
        EXPECT_TRUE(notices.shown().empty());
        again();
    }
}

}  // namespace
