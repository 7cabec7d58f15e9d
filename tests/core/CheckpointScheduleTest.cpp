// When the background fold may run: only after a commit that began after the last fold, then after
// the interval or a burst of log pages.
#include "core/CheckpointSchedule.hpp"

#include <gtest/gtest.h>

namespace {

using core::CheckpointSchedule;
using namespace std::chrono_literals;

const CheckpointSchedule::TimePoint t0{};

TEST(CheckpointScheduleTest, WaitsForTheIntervalAndNeverFoldsWithoutANewCommit) {
    CheckpointSchedule s(30s, 1000, 8000, t0);
    EXPECT_FALSE(s.due(t0 + 10h)) << "nothing committed yet";
    s.committing();
    s.committed(5);
    EXPECT_FALSE(s.due(t0 + 29s));
    EXPECT_TRUE(s.due(t0 + 30s));
    s.started();
    s.ended(t0 + 31s);
    EXPECT_FALSE(s.due(t0 + 10h)) << "nothing committed since";
}

TEST(CheckpointScheduleTest, ACommitBegunBeforeAFoldEndedDoesNotCountAfterIt) {
    CheckpointSchedule s(30s, 1000, 8000, t0);
    s.committing();  // begins while the fold runs...
    s.ended(t0 + 1s);
    s.committed(7);  // ...and completes after it ended
    EXPECT_FALSE(s.due(t0 + 1h)) << "the next commit may be the one that restarts the log";
    s.committing();
    s.committed(8);
    EXPECT_TRUE(s.due(t0 + 1h));
}

TEST(CheckpointScheduleTest, ABurstOfLogPagesFoldsEarlyAndALongLogIsLetRestart) {
    CheckpointSchedule s(30s, 1000, 8000, t0);
    s.committing();
    s.committed(999);
    EXPECT_FALSE(s.due(t0 + 1s));
    s.committing();
    s.committed(1000);
    EXPECT_TRUE(s.due(t0 + 1s));
    EXPECT_FALSE(s.restartDue());
    s.started();
    s.ended(t0 + 2s);
    s.committing();
    s.committed(1999);
    EXPECT_FALSE(s.due(t0 + 3s)) << "counted from the last fold's start";
    s.committing();
    s.committed(8000);
    EXPECT_TRUE(s.restartDue());
    s.started();
    s.ended(t0 + 4s);
    s.committing();
    s.committed(3);  // the log started over: growth counts from zero again
    s.committing();
    s.committed(1003);
    EXPECT_TRUE(s.due(t0 + 5s));
}

}  // namespace
