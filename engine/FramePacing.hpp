// When the frame loop runs its next frame, and how much game time that frame counts: the rules any
// front end's loop shares (a window that sleeps, a browser that asks for frames).
#pragma once

#include <limits>

namespace engine {

// Nothing asked for a frame: the loop waits for input alone.
inline constexpr double kNoFrame = std::numeric_limits<double>::infinity();

namespace pacing {

// A stall (a drag of the window, a breakpoint) is not game time beyond this much.
inline constexpr double kLongestStall = 0.1;
// A finite wait is taken in pieces no longer than this, so nothing stays asleep on a wrong deadline.
inline constexpr double kLongestWait = 60.0;

// Seconds to wait before the next frame. due: seconds from the start of this frame until a frame is
// next needed (kNoFrame: none); spent: seconds the frame has taken so far; period: the shortest
// frame. A due time in the past, now, or not a number gets the next frame, one period after this one
// began; kNoFrame comes back as kNoFrame.
double waitBeforeNextFrame(double due, double spent, double period);

// The game time a frame counts. elapsed: real seconds since the last frame began; planned: the
// seconds the loop meant that interval to last (kNoFrame when it waited for input alone). Real time
// passes as it went, so a clock that slept a second reads the second; beyond the plan only a stall's
// worth counts, and after a wait on input alone at most one period.
double frameTime(double elapsed, double planned, double period);

}  // namespace pacing
}  // namespace engine
