// A service a front end plugs into the frame loop: stepped once a frame, after the timed waits, and
// asked when it next needs a frame, so that what it has to report runs on the frame thread and a
// game at rest still wakes for it.
#pragma once

#include "engine/FramePacing.hpp"

namespace engine {

class FrameService {
public:
    virtual ~FrameService() = default;
    // frameTime seconds of game time passed; what the service has to report runs now.
    virtual void frameStep(double frameTime) = 0;
    // Seconds of game time until it needs a frame; kNoFrame when it waits on nothing.
    virtual double nextFrameIn() const = 0;
};

}  // namespace engine
