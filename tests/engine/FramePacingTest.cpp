// When the next frame runs and what time it counts: a due time in the past, now or not a number
// gets the next frame, never a loop that does not wait; a slept second counts as a second.
#include "engine/FramePacing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::kNoFrame;
namespace pacing = engine::pacing;

// Checks two time calculations by tables: how long to wait before the next frame, and how many
// seconds a frame counts once it runs. Both work from a period of a sixtieth of a second, and
// results are compared within 1e-12.
constexpr double kPeriod = 1.0 / 60;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FramePacingTest, TheWaitBeforeTheNextFrame) {
    // A due time under one period is raised to a period before the spent time comes off; a later
    // one is kept, so 0.75 less 0.01 gives 0.74. The wait stays between 0 and kLongestWait.
    const struct {
        const char* what;
        double due, spent, wait;
    } cases[] = {
        {"due now: the next frame", 0, 0.002, kPeriod - 0.002},
        {"due in the past", -5, 0.002, kPeriod - 0.002},
        {"due long ago", -std::numeric_limits<double>::infinity(), 0, kPeriod},
        {"not a number", kNaN, 0, kPeriod},
        {"sooner than a period", 0.001, 0, kPeriod},
        {"the clock's next second", 0.75, 0.01, 0.74},
        {"a frame longer than what is due: at once", 0.5, 0.6, 0},
        {"far away: a wait of bounded length", 1e30, 0, pacing::kLongestWait},
        {"a spent time that went back", 0.5, -3, 0.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(pacing::waitBeforeNextFrame(c.due, c.spent, kPeriod), c.wait, 1e-12) << c.what;
    // Equality, not a tolerance: the marker must come back unchanged.
    EXPECT_EQ(pacing::waitBeforeNextFrame(kNoFrame, 0.001, kPeriod), kNoFrame) << "nothing due: events only";
}

TEST(FramePacingTest, TheTimeAFrameCounts) {
    // Measured time is held between 0 and the plan plus kLongestStall. Without a usable plan one
    // period counts, so 600 idle seconds do not reach the game.
    const struct {
        const char* what;
        double elapsed, planned, counted;
    } cases[] = {
        {"a frame at the display's pace", kPeriod, kPeriod, kPeriod},
        {"a second slept for the clock", 1.0, 1.0, 1.0},
        {"woken early by a tap", 0.3, 1.0, 0.3},
        {"a little late", 1.004, 1.0, 1.004},
        {"a stall past the plan", 9.0, 1.0, 1.0 + pacing::kLongestStall},
        {"after a wait for input alone", 600, kNoFrame, kPeriod},
        {"a clock that went back", -2, 1.0, 0},
        {"a clock that did not move", 0, 1.0, 0},
        {"not a number", kNaN, 1.0, 0},
        {"a plan that is not a number", 0.5, kNaN, kPeriod},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(pacing::frameTime(c.elapsed, c.planned, kPeriod), c.counted, 1e-12) << c.what;
}

}  // namespace
