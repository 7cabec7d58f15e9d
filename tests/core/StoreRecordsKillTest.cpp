// A game killed at any moment keeps a solve's record exactly when it keeps the solve's keys.
#include "core/SqliteStore.hpp"

#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace {

// Forks a child that commits solve after solve, kills it with SIGKILL at a random moment, then
// opens the same database in the parent and compares the solve count with the records. Each of the
// twelve runs uses its own file, so a run starts from nothing.
TEST(StoreRecordsKill, AKillNeverKeepsARecordWithoutItsKeysOrTheKeysWithoutIt) {
    testsupport::TempFolder folder;
    std::mt19937 random(27);
    for (int run = 0; run < 12; ++run) {
        const std::string path = folder.file("kill" + std::to_string(run) + ".db");
        const pid_t pid = ::fork();
        if (pid == 0) {
            core::SqliteStore store(path, nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(5)});
            for (int solve = 1;; ++solve) {  // one completion a frame, as fast as the disk takes them
                store.setInt("nPartiteCompletate", solve);
                store.setText("1classica5x5fatto", std::string(300, 'x') + std::to_string(solve));
                store.appendRecord("solve " + std::to_string(solve));
                store.commit();
            }
        }
        // The delay is 40 to 199 ms, since the remainder is 0 to 159, so the kill can land at
        // different points of a commit.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + random() % 160));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;

        core::SqliteStore store(path, nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(0)});
        const int solves = store.getInt("nPartiteCompletate");
        const auto records = store.records();
        EXPECT_GT(solves, 0) << "run " << run << ": the child did not get going";
        // Solve n stores n and appends one record, so after any whole commit the two numbers are
        // equal; a torn frame would leave them one apart.
        ASSERT_EQ(static_cast<int>(records.texts.size()), solves) << "run " << run;
        if (solves > 0) {
            EXPECT_EQ(records.texts.back(), "solve " + std::to_string(solves));
        }
    }
}

}  // namespace
