// Saved counts never wrap, and a stored value the game could not have written reads as the key's
// first-run value, told once in the log.
#include "core/SavedCount.hpp"
#include "engine/MemoryStore.hpp"
#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Each row stores a raw value and reads it twice. The first read must return the expected number
// and write it back; the second must find that number and add no log line. The first-run value
// depends on the key: 30 for stelle, 1 for classica10x10dafare, 0 for the other keys planted with
// bad values.
TEST(SavedCount, StoredValuesOutsideTheirRangeReadAsTheFirstRunValue) {
    struct Case {
        const char* key;
        int stored;
        int most;
        int reads;
        bool logged;
    };
    const Case cases[] = {
        {"stelle", 12, core::kMaxCount, 12, false},
        {"stelle", kMax, core::kMaxCount, kMax, false},
        {"stelle", -5, core::kMaxCount, 30, true},
        {"stelle", kMin, core::kMaxCount, 30, true},
        {"mostracasella", -1, core::kMaxCount, 0, true},
        {"nPartiteCompletate", -7, core::kMaxCount, 0, true},
        {"TempoSvoltoRecord", -300, core::kMaxCount, 0, true},
        {"classica10x10dafare", -2, core::kMaxCount, 1, true},
        {"tempo1classica5x5", 125, core::kMaxClockSeconds, 125, false},
        {"tempo1classica5x5", -100000, core::kMaxClockSeconds, 0, true},
        {"tempo1classica5x5", kMax, core::kMaxClockSeconds, 0, true},
        {"tempo1classica5x5", core::kMaxClockSeconds, core::kMaxClockSeconds, core::kMaxClockSeconds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        engine::MemoryStore store;
        headless::MemoryLog log;
        store.setInt(c.key, c.stored);
        EXPECT_EQ(core::readCount(store, &log, c.key, c.most), c.reads);
        EXPECT_EQ(store.getInt(c.key), c.reads) << "a bad value is replaced, so it is told once";
        EXPECT_EQ(core::readCount(store, &log, c.key, c.most), c.reads);
        // Stops the test on a wrong count, because the checks below index lines[0].
        ASSERT_EQ(log.lines.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_NE(log.lines[0].find(c.key), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find(std::to_string(c.stored)), std::string::npos) << log.lines[0];
        }
    }
}

TEST(SavedCount, AddingHoldsACountWithinItsLimits) {
    struct Case {
        int stored;
        int delta;
        int result;
    };
    // Sums are held between 0 and kMax: 2 - 5 gives 0, and kMax - 1 + 9 gives kMax. In the row
    // {-5, 3, 33} the stored value is out of range, so the sum starts from the first-run 30, not
    // from -5.
    const Case cases[] = {
        {kMax, 3, kMax},      {kMax - 1, 9, kMax}, {30, 2, 32},  {3, -3, 0},
        {2, -5, 0},           {0, kMin, 0},        {-5, 3, 33},  {kMax, kMax, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.delta));
        engine::MemoryStore store;
        store.setInt("stelle", c.stored);
        // The log is null even for the row with a bad stored value, so a missing log must be
        // accepted.
        EXPECT_EQ(core::addToCount(store, nullptr, "stelle", c.delta), c.result);
        EXPECT_EQ(store.getInt("stelle"), c.result);
    }
}

TEST(SavedCount, SaturatingSumsAndClockSeconds) {
    EXPECT_EQ(core::saturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(core::saturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(core::saturatingAdd(-1, -1), -2);
    // Operands of opposite sign cannot overflow, so the plain sum must come back.
    EXPECT_EQ(core::saturatingAdd(kMin, kMax), -1);
    EXPECT_EQ(core::heldClockSeconds(65.9), 65.0f);
    EXPECT_EQ(core::heldClockSeconds(-3), 0.0f);
    EXPECT_EQ(core::heldClockSeconds(std::nan("")), 0.0f);
    EXPECT_EQ(core::heldClockSeconds(1e30), float(core::kMaxClockSeconds));
    EXPECT_EQ(core::heldClockSeconds(INFINITY), float(core::kMaxClockSeconds));
    EXPECT_EQ(core::heldClockSeconds(2147483647.0 + 2147483647.0), float(core::kMaxClockSeconds));
    // A float keeps 24 significant bits, so INT_MAX would round up to 2147483648, which no int can
    // hold. The limit has to be a number a float stores exactly, or this cast would not return it.
    EXPECT_EQ(static_cast<int>(core::heldClockSeconds(1e30)), core::kMaxClockSeconds) << "exactly, with no rounding";
}

}  // namespace
