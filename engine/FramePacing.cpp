#include "engine/FramePacing.hpp"

#include <algorithm>
#include <cmath>

namespace engine::pacing {

double waitBeforeNextFrame(double due, double spent, double period) {
    if (due == kNoFrame) return kNoFrame;
    if (!(due >= period)) due = period;  // also a NaN: never a loop that does not wait
    if (!(spent >= 0)) spent = 0;
    return std::clamp(due - spent, 0.0, kLongestWait);
}

double frameTime(double elapsed, double planned, double period) {
    if (!(elapsed > 0)) return 0;  // a clock that went back, or did not move
    const double allowed = planned == kNoFrame || !(planned >= 0) ? period : planned + kLongestStall;
    return std::min(elapsed, allowed);
}

}  // namespace engine::pacing
