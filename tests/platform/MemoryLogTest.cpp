// The diagnostic log: which lines reach the terminal, and how many the window build keeps.
#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::LogLevel;

TEST(MemoryLog, EchoesFromItsLevelAndKeepsARingWhenAsked) {
    struct Case {
        headless::MemoryLogOptions options;
        const char* echoed;
        std::deque<std::string> kept;
    };
    const Case cases[] = {
        {{LogLevel::Info, 0}, "a\nb\nc\n", {"a", "b", "c"}},         // the development build: every line
        {{LogLevel::Warning, 0}, "b\nc\n", {"a", "b", "c"}},         // the player build: warnings and errors
        {{LogLevel::Error, 2}, "c\n", {"b", "c"}},                   // a ring of the two latest
    };
    for (const Case& c : cases) {
        std::ostringstream terminal;
        headless::MemoryLog log(&terminal, c.options);
        log.line("a");
        log.warning("b");
        log.error("c");
        EXPECT_EQ(terminal.str(), c.echoed);
        EXPECT_EQ(log.lines, c.kept);
    }
}

TEST(MemoryLog, ARingStillHandsOutEachLineOnce) {
    headless::MemoryLog log(nullptr, {LogLevel::Info, 3});
    for (const char* l : {"1", "2"}) log.line(l);
    EXPECT_EQ(log.takeNew(), (std::vector<std::string>{"1", "2"}));
    for (const char* l : {"3", "4", "5", "6"}) log.line(l);
    EXPECT_EQ(log.takeNew(), (std::vector<std::string>{"4", "5", "6"})) << "older lines left the ring";
    log.line("7");
    EXPECT_EQ(log.takeNew(), (std::vector<std::string>{"7"}));
}

}  // namespace
