// Only http and https addresses reach the browser; anything else is refused with a log line.
#include "platform/sdl/WebOpener.hpp"

#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BrowserOpenerTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://www.example.org/recensione", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"mailto:gioco@example.org", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https://", false},
        {"https://example.org/a b", false},  // a space could smuggle a second argument
        {"example.org", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // A new log and list for each address, so the counts below belong to that one alone.
        headless::MemoryLog log;
        std::vector<std::string> launched;
        sdl::BrowserOpener opener(&log, [&](const char* url) {
            launched.emplace_back(url);
            // Zero tells the opener that the launch worked.
            return 0;
        });
        EXPECT_EQ(opener.open(c.url), c.opened) << c.url;
        EXPECT_EQ(launched.size(), c.opened ? 1u : 0u) << c.url;
        if (c.opened) {
            EXPECT_EQ(launched[0], c.url);
            EXPECT_TRUE(log.lines.empty()) << c.url;
        } else {
            ASSERT_EQ(log.lines.size(), 1u) << c.url;
            EXPECT_NE(log.lines[0].find("refused"), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find("platform/sdl/WebOpener.cpp"), std::string::npos) << log.lines[0];
        }
    }
}

// The address is valid here, so the false result and the log line come from the launcher's -1, and
// the wording differs from that of a refusal.
TEST(BrowserOpenerTest, ABrowserThatFailsToOpenIsReported) {
    headless::MemoryLog log;
    sdl::BrowserOpener opener(&log, [](const char*) { return -1; });
    EXPECT_FALSE(opener.open("https://example.org"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("did not open"), std::string::npos) << log.lines[0];
}

}  // namespace
