/*
 * Checks how a store's files are moved out of the way under a time stamp. The stamp is passed in
 * as text, so the same one can be used twice to force a clash of names.
 */
#include "core/StoreFiles.hpp"

#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(StoreFilesTest, StampsAreUtcAndSortable) {
    EXPECT_EQ(core::utcStamp(0), "19700101T000000Z");
    EXPECT_EQ(core::utcStamp(1798050300), "20261223T182500Z");
}

// The second move reuses the stamp, so the database gets the suffix -2 and the first copy keeps
// its bytes. Its result has one entry because no -wal file was written again. The first result
// also fixes the order: the -wal file, then the database.
TEST(StoreFilesTest, MovingAsideNeverReplacesAnEarlierCopy) {
    testsupport::TempFolder folder;
    std::string path = folder.file("incroci.db");
    testsupport::writeBytes(path, "primo");
    testsupport::writeBytes(path + "-wal", "registro");
    EXPECT_EQ(core::quarantineStoreFiles(path, "20261223T182500Z"),
              (std::vector<std::string>{path + "-wal.corrupt-20261223T182500Z", path + ".corrupt-20261223T182500Z"}));

    testsupport::writeBytes(path, "secondo");
    EXPECT_EQ(core::quarantineStoreFiles(path, "20261223T182500Z"),
              (std::vector<std::string>{path + ".corrupt-20261223T182500Z-2"}));
    EXPECT_EQ(testsupport::readBytes(path + ".corrupt-20261223T182500Z"), "primo");
    EXPECT_EQ(testsupport::readBytes(path + ".corrupt-20261223T182500Z-2"), "secondo");
    EXPECT_EQ(testsupport::readBytes(path + "-wal.corrupt-20261223T182500Z"), "registro");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
