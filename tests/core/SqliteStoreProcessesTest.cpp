// The store seen by two processes: what one commits the next one reads, and only one owns the file.
#include "core/SqliteStore.hpp"

#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

using core::SqliteStore;
using testsupport::TempFolder;

// Runs body in a forked child and returns the child's wait status. The child never returns into
// the test program: it leaves with _exit, or dies by a signal body sends itself.
int inChild(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int code = 100;
        try {
            code = body();
        } catch (...) {
            code = 101;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(SqliteStoreProcessesTest, WhatAProcessCommitsTheNextOneReads) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    int status = inChild([&] {
        SqliteStore store(path, nullptr);
        store.setInt("Punti", 120);
        store.setText("Nome", "Zoë");
        store.commit();
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    SqliteStore store(path, nullptr);
    EXPECT_EQ(store.getInt("Punti"), 120);
    EXPECT_EQ(store.getText("Nome"), "Zoë");
}

TEST(SqliteStoreProcessesTest, AProcessKilledRightAfterACommitKeepsThatCommit) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    int status = inChild([&] {
        SqliteStore store(path, nullptr);  // with its background thread, as in the game
        store.setInt("Punti", 1);
        store.commit();
        store.setInt("Punti", 2);
        store.setText("Parola", "incrocio");
        store.commit();
        store.setInt("InCorso", 1);  // the frame in progress: lost
        ::raise(SIGKILL);
        return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    SqliteStore store(path, nullptr);
    EXPECT_EQ(store.getInt("Punti"), 2);
    EXPECT_EQ(store.getText("Parola"), "incrocio");
    EXPECT_FALSE(store.has("InCorso"));
}

TEST(SqliteStoreProcessesTest, ASecondProcessIsRefusedAndLeavesTheFilesAsTheyWere) {
    TempFolder folder;
    std::string path = folder.file("incroci.db");
    SqliteStore store(path, nullptr, core::SqliteStoreOptions{std::chrono::milliseconds(0)});
    store.setInt("Punti", 9);
    store.commit();
    const std::string files[] = {path, path + "-wal", path + "-shm"};
    std::vector<std::string> before;
    for (auto& f : files) {
        ASSERT_TRUE(std::filesystem::exists(f)) << f;
        before.push_back(testsupport::readBytes(f));
    }

    int status = inChild([&] {
        try {
            SqliteStore second(path, nullptr);
            return 1;
        } catch (const core::StoreLockedError& e) {
            return std::strstr(e.what(), path.c_str()) ? 0 : 2;
        }
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened anyway, 2: message without the file, 101: other error";
    for (std::size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(testsupport::readBytes(files[i]), before[i]) << files[i];

    // The owner is unaffected.
    store.setInt("Punti", 10);
    store.commit();
    EXPECT_EQ(store.uncommittedKeys(), 0u);
}

}  // namespace
