// Tells the zoom's gestures from taps on a zoomable area: a double tap zooms in or back, two fingers
// pinch, one finger drags the zoomed area. Everything else stays a press and a tap as it was: the
// first tap of a double tap is a tap; only the second (within kDoubleTapGap of the first's release,
// near it) zooms instead.
#pragma once

#include "platform/common/ZoomView.hpp"

#include <cstdint>

namespace common {

class ZoomGestures {
public:
    static constexpr std::int64_t kMouse = INT64_MIN;  // the mouse is a pointer of its own
    static constexpr double kDoubleTapGap = 300;       // ms from a tap's release to the next press
    static constexpr float kNearUnits = 1.5f;          // a second tap this near the first is a double tap
    static constexpr float kDragUnits = 0.3f;          // a press that moves this far drags the zoomed area

    // A pointer went down at output pixels (px, py), time t in ms (negative: not known, and then no
    // double tap is told), onArea when what it touches is the zoom area. False when the gesture
    // takes the pointer, and no press (nor any press already made) may become a tap.
    bool down(ZoomView& view, std::int64_t id, float px, float py, double t, bool onArea);
    // True when the gesture has the pointer (a drag or a pinch): the press is taken back.
    bool moved(ZoomView& view, std::int64_t id, float px, float py);
    // True when the release belongs to the gesture, not to a tap.
    bool up(ZoomView& view, std::int64_t id, float px, float py, double t);
    // A new scene: whatever was under way is forgotten.
    void reset();

private:
    enum class Mode { Idle, Press, DoubleTap, Pan, Pinch, Outside };
    struct Pointer {
        std::int64_t id = 0;
        float x = 0, y = 0;            // now
        float startX = 0, startY = 0;  // where it went down
    };
    Pointer* find(std::int64_t id);
    void startPinch(ZoomView& view);

    Mode mode_ = Mode::Idle;
    Pointer pointers_[2];
    int count_ = 0;
    bool lastTap_ = false;  // a tap on the area was released at lastTime_, at (lastX_, lastY_)
    double lastTime_ = 0;
    float lastX_ = 0, lastY_ = 0;
    // The pinch: the scene point under the fingers' middle, the zoom and spread it began with.
    float anchorX_ = 0, anchorY_ = 0, startZoom_ = 1, startSpread_ = 1;
};

}  // namespace common
