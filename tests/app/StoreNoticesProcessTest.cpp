// The game as a process tells the player on screen, in Italian, what happened to the store: commits
// that keep failing, a corrupt store or a damaged log set aside at start (told once).
#include "core/SqliteStore.hpp"
#include "support/TestGame.hpp"
#include "support/WriteLock.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing_support::runProgram;
using testing_support::TempDir;

const std::string kGame = std::string(INCROCI_BINARY_DIR) + "/incroci";

std::string run(const std::string& path, const std::string& script, int* status) {
    std::string out;
    *status = runProgram(kGame + " --headless --store " + path + " --script -", script, &out);
    return out;
}

TEST(StoreNoticesProcess, ALockHeldByAnotherProgramIsToldAfterTwoSecondsAndTheFramesAreNotAcknowledged) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    int status = 0;
    run(path, "start Avvio\nframe\n", &status);
    ASSERT_EQ(status, 0);
    testsupport::WriteLock lock(path);
    const std::string out = run(path, "start Avvio\nframe\nset int k 1\nframes 60\nnotices\nframes 70\nget int k\nnotices\n", &status);
    EXPECT_EQ(status, 4) << out;  // still unsaved when the script ends
    // Nothing told after one second; after two, the notice, and the value is not acknowledged.
    EXPECT_EQ(out.rfind("\nunsaved: database is locked\nImpossibile salvare i progressi: archivio in uso.", 0), 0u) << out;
    EXPECT_NE(out.find("could not save"), std::string::npos) << out;
}

// A file-size limit (prlimit) stands in for a full disk: the write fails, and the game goes on.
TEST(StoreNoticesProcess, AFullDiskIsToldAsSpazioEsauritoAndTheGameGoesOn) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    int status = 0;
    run(path, "start Avvio\nframe\n", &status);
    ASSERT_EQ(status, 0);
    std::string script = "start Avvio\nframe\n";
    for (int i = 0; i < 100; ++i) script += "set text nota" + std::to_string(i) + " " + std::string(3000, 'y') + "\nframe\n";
    script += "frames 130\nget int stelle\nnotices\n";
    std::string out;
    status = runProgram("prlimit --fsize=150000 " + kGame + " --headless --store " + path + " --script -", script, &out);
    EXPECT_EQ(status, 4) << out;
    EXPECT_NE(out.find("unsaved: disk I/O error\nImpossibile salvare i progressi: spazio esaurito."), std::string::npos)
        << out;
}

TEST(StoreNoticesProcess, ACorruptStoreMovedAsideIsToldOnceWithTheNameOfTheCopy) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    testsupport::writeBytes(path, std::string("SQLite format 3", 16) + std::string(8000, '\x42'));
    int status = 0;
    std::string out = run(path, "start Avvio\nframe\nnotices\n", &status);
    EXPECT_EQ(status, 0) << out;
    std::string copy;
    for (auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("s.db.corrupt-", 0) == 0) copy = entry.path().filename().string();
    ASSERT_FALSE(copy.empty());
    EXPECT_NE(out.find("L'archivio dei progressi era danneggiato e non si poteva leggere: il gioco riparte da capo."
                       "\\nUna copia è stata conservata come " + copy + "."),
              std::string::npos)
        << out;
    out = run(path, "start Avvio\nframe\nnotices\n", &status);
    EXPECT_EQ(out, "\n");  // the next start has nothing to tell
}

TEST(StoreNoticesProcess, ADamagedLogIsToldOnStandardErrorAndOnScreen) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    std::string main, log, index;
    {
        core::SqliteStore store(path, nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(0)});
        for (int i = 1; i <= 20; ++i) {
            store.setInt("k" + std::to_string(i), i);
            store.commit();
        }
        main = testsupport::readBytes(path);
        log = testsupport::readBytes(path + "-wal");
        index = testsupport::readBytes(path + "-shm");
    }
    log[log.size() - 10] = static_cast<char>(log[log.size() - 10] ^ 1);
    testsupport::writeBytes(path, main);
    testsupport::writeBytes(path + "-wal", log);
    testsupport::writeBytes(path + "-shm", index);
    int status = 0;
    const std::string out = run(path, "start Avvio\nframe\nnotices\n", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("the log left by the last run is damaged"), std::string::npos) << out;
    EXPECT_NE(out.find("Le ultime mosse salvate erano danneggiate"), std::string::npos) << out;
    EXPECT_NE(out.find("s.db-wal.damaged-"), std::string::npos) << out;
}

}  // namespace
