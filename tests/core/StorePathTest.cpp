/*
 * Checks where the store is kept and how its folder is made. The choice of path is tested as a
 * plain function of two values, while the creation of the folder goes through the real
 * environment, which a guard object changes and puts back.
 */
#include "core/StorePath.hpp"

#include "core/StoreError.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>

namespace {

// An empty or relative XDG value counts as unset and falls back to the home folder. With neither
// value there is no place to choose, and that is an error.
TEST(StorePathTest, FollowsXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/dati", "/home/ada", "/dati/incroci/incroci.db"},
        {nullptr, "/home/ada", "/home/ada/.local/share/incroci/incroci.db"},
        {"", "/home/ada", "/home/ada/.local/share/incroci/incroci.db"},
        {"relativa/dati", "/home/ada", "/home/ada/.local/share/incroci/incroci.db"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::storePathFor(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
    EXPECT_THROW(core::storePathFor(nullptr, nullptr), core::StoreError);
}

// Restores one environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // An empty old_ means the variable was not set before, so it is removed again instead of being
    // left as empty text.
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StorePathTest, CreatesAPrivateFolderForTheStore) {
    testsupport::TempFolder folder;
    ScopedEnv xdg("XDG_DATA_HOME", folder.file("dati"));
    std::string path = core::defaultStorePath();
    EXPECT_EQ(path, folder.file("dati") + "/incroci/incroci.db");
    // Both levels are new here, the data folder as well as incroci inside it, and each must be
    // open to its owner alone.
    for (const std::string& created : {folder.file("dati"), folder.file("dati") + "/incroci"}) {
        struct stat info {};
        ASSERT_EQ(::stat(created.c_str(), &info), 0) << created;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << created;
    }
    EXPECT_EQ(core::defaultStorePath(), path);  // an existing folder is fine
}

}  // namespace
