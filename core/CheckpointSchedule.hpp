// When the background thread folds the store's write-ahead log into the main file: rarely, and only
// after something was committed. Driven by the clock it is given, so an hour can be simulated.
#pragma once

#include <chrono>
#include <cstdint>

namespace core {

class CheckpointSchedule {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // every: the longest a committed change waits to be folded; growth: a log that grew by this many
    // pages since the last checkpoint is folded at once (a burst of writes); restartAt: a log this long
    // is let start over (see SqliteStore.cpp for why that is rare).
    CheckpointSchedule(std::chrono::milliseconds every, std::int64_t growth, std::int64_t restartAt, TimePoint now)
        : every_(every), growth_(growth), restartAt_(restartAt), lastEnd_(now) {}

    // The frame thread, before each commit begins (whether or not it succeeds).
    void committing() { ++started_; }
    // The frame thread, after a commit that succeeded and left framesInLog pages in the log.
    void committed(std::int64_t framesInLog) {
        lastCompleted_ = started_;
        if (framesInLog < framesInLog_) framesAtLastStart_ = 0;  // the log started over
        framesInLog_ = framesInLog;
    }
    // A checkpoint may start only once a commit that began after the last checkpoint ended has
    // completed: the commit that restarts the log then never overlaps a checkpoint (see SqliteStore.cpp).
    bool due(TimePoint now) const {
        if (lastCompleted_ <= startedAtLastEnd_) return false;
        return now - lastEnd_ >= every_ || framesInLog_ - framesAtLastStart_ >= growth_;
    }
    // Whether the checkpoint about to start should let the log start over afterwards.
    bool restartDue() const { return framesInLog_ >= restartAt_; }
    void started() { framesAtLastStart_ = framesInLog_; }
    // Called after the checkpoint returned; every commit begun so far counts as begun before it.
    void ended(TimePoint now) {
        lastEnd_ = now;
        startedAtLastEnd_ = started_;
    }

private:
    std::chrono::milliseconds every_;
    std::int64_t growth_, restartAt_;
    TimePoint lastEnd_;
    std::uint64_t started_ = 0, lastCompleted_ = 0, startedAtLastEnd_ = 0;
    std::int64_t framesInLog_ = 0, framesAtLastStart_ = 0;
};

}  // namespace core
