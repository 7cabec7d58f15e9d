// A write-ahead log left by an unclean end: one whose committed frames opening would not all replay
// is copied aside as "<name>-wal.damaged-<UTC>" before SQLite opens it, and the player is told; the
// unfinished tail a kill in the middle of a commit leaves is not damage.
#include "core/SqliteStore.hpp"
#include "core/StoreNotices.hpp"
#include "core/WalReading.hpp"

#include "platform/headless/MemoryLog.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using core::SqliteStore;
using testsupport::TempFolder;

// Takes the files of one interrupted run, changes a copy of them for each case and passes it to
// three readers: core::judgeWal, SQLite itself and SqliteStore. The count of replayable frames
// from the first must match what the second replays, and the third must act on the same verdict
// with a copy, a log line and a notice, or with none of them. The store comes last because opening
// it can change the files, while the other two work on bytes in memory or on files of their own.
const core::SqliteStoreOptions kNoThread{std::chrono::milliseconds(0)};

// The files a kill leaves after 40 frames, each of which wrote its own key "k1".."k40".
struct Killed {
    // Bytes of the database, its -wal and its -shm. An empty index means that no -shm file is
    // written.
    std::string main, log, index;
};

Killed killedAfterFortyFrames() {
    TempFolder folder;
    const std::string path = folder.file("incroci.db");
    SqliteStore store(path, nullptr, kNoThread);
    for (int i = 1; i <= 40; ++i) {
        // With a key for each commit, losing even the last one shows as a missing k40.
        store.setInt("k" + std::to_string(i), i);
        store.setText("nota", std::string(300, static_cast<char>('a' + i % 26)));
        store.commit();
    }
    // What is on disk now is what kill -9 would leave.
    return {testsupport::readBytes(path), testsupport::readBytes(path + "-wal"), testsupport::readBytes(path + "-shm")};
}

// Built on first use and shared by the tests, so a case must change a copy and not this object.
const Killed& killed() {
    static const Killed files = killedAfterFortyFrames();
    return files;
}

// How many frames SQLite itself replays from these files: a copy opened read-only, read, and the
// index it rebuilt read back.
std::int64_t framesSqliteReplays(const Killed& files) {
    TempFolder folder;
    const std::string path = folder.file("copia.db");
    testsupport::writeBytes(path, files.main);
    testsupport::writeBytes(path + "-wal", files.log);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Opening alone does not touch the log; this first read makes SQLite go through it and build
    // the index.
    sqlite3_exec(db, "SELECT count(*) FROM kv", nullptr, nullptr, nullptr);
    // Read before the close, which may take the -shm file away.
    const std::int64_t frames = core::framesInIndex(testsupport::readBytes(path + "-shm"), files.log);
    sqlite3_close(db);
    return frames;
}

std::string flipped(std::string bytes, std::size_t at) {
    // XOR with a non-zero value changes the byte whatever it held, so the damage can never turn
    // out to be no change. The offset must lie inside the string.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    return bytes;
}

struct LogCase {
    const char* name;
    std::function<void(Killed&)> change;
    // Expected both of judgeWal and of what the store does on opening.
    bool damaged;
};

const LogCase kCases[] = {
    {"as the kill left it", [](Killed&) {}, false},
    {"a commit the kill cut short: half a frame at the end",
     [](Killed& k) { k.log += std::string(600, '\x7f'); }, false},
    {"no index beside it", [](Killed& k) { k.index.clear(); }, false},
    {"one changed byte in the last frame", [](Killed& k) { k.log = flipped(k.log, k.log.size() - 100); }, true},
    {"one changed byte in the first frame", [](Killed& k) { k.log = flipped(k.log, 32 + 24 + 10); }, true},
    {"one changed byte in the first frame, no index",
     [](Killed& k) {
         // The log header takes 32 bytes and a frame header 24, so offset 66 falls within the page
         // data of the first frame.
         k.log = flipped(k.log, 32 + 24 + 10);
         k.index.clear();
     },
     true},
    {"one changed byte in the header", [](Killed& k) { k.log = flipped(k.log, 17); }, true},
    {"random bytes", [](Killed& k) { for (auto& c : k.log) c = static_cast<char>((&c - k.log.data()) * 37 % 251); }, true},
    {"cut in the middle of a frame", [](Killed& k) { k.log.resize(k.log.size() / 2); }, true},
    {"cut shorter than its header", [](Killed& k) { k.log.resize(20); }, true},
};

TEST(DamagedLog, IsKeptAsideWhenOpeningWouldDropCommittedFramesAndOnlyThen) {
    for (const LogCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("incroci.db");
        Killed files = killed();
        c.change(files);
        testsupport::writeBytes(path, files.main);
        testsupport::writeBytes(path + "-wal", files.log);
        // A cleared index leaves the file out altogether instead of writing an empty one.
        if (!files.index.empty()) testsupport::writeBytes(path + "-shm", files.index);

        const core::WalReading reading = core::judgeWal(files.log, files.index);
        EXPECT_EQ(reading.damaged, c.damaged);
        const std::int64_t replayed = framesSqliteReplays(files);
        if (!c.damaged) {
            EXPECT_GE(replayed, 1);
        }
        // A negative result is taken as no count and is not compared. An undamaged log cannot slip
        // through this way, as it had to give at least 1 just above.
        if (replayed >= 0) {
            EXPECT_EQ(replayed, reading.replayable) << "SQLite replays another count of frames";
        }
        headless::MemoryLog log;
        SqliteStore store(path, &log, kNoThread);
        engine::Notices notices;
        core::StoreNotices watch(store, notices);
        std::vector<std::string> copies;
        for (auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind("incroci.db-wal.damaged-", 0) == 0) copies.push_back(entry.path());
        // An undamaged log must leave no trace: the last commit is readable, and there is no copy,
        // no notice and no log line.
        if (!c.damaged) {
            EXPECT_EQ(store.getInt("k40"), 40);
            EXPECT_TRUE(copies.empty());
            EXPECT_TRUE(store.damagedLogKeptAs().empty());
            EXPECT_TRUE(notices.shown().empty());
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
            continue;
        }
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(store.damagedLogKeptAs(), copies[0]);
        // Compared with the bytes as written above, since the -wal beside the database may have
        // changed once the store opened it.
        EXPECT_TRUE(testsupport::readBytes(copies[0]) == files.log);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("the log left by the last run is damaged"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(copies[0]), std::string::npos) << log.lines[0];
        ASSERT_EQ(notices.shown().size(), 1u);
        const std::string name = fs::path(copies[0]).filename().string();
        EXPECT_NE(notices.shown()[0].text.find("Una copia è stata conservata come " + name), std::string::npos)
            << notices.shown()[0].text;
        EXPECT_TRUE(notices.shown()[0].dismissable);
        // The store works on with what could be read.
        store.setInt("dopo", 1);
        store.commit();
        EXPECT_EQ(store.unsavedBecause(), "");
    }
}

TEST(DamagedLog, AnEmptyOrMissingLogIsNothingToKeep) {
    EXPECT_FALSE(core::judgeWal("", "").damaged);
    // An index that still describes frames does not make an empty log damaged.
    EXPECT_FALSE(core::judgeWal("", killed().index).damaged);
}

}  // namespace
