/*
 * Follows up to two pointers through a small state machine and turns them into zooming and panning
 * calls on the ZoomView. The first pointer down chooses the mode, later moves or a second finger
 * can change it, and the release settles it. The results tell the caller who owns the pointer:
 * down returns false when a gesture takes it, while moved and up return true for that.
 */
#include "platform/common/ZoomGestures.hpp"

#include <algorithm>
#include <cmath>

namespace common {

namespace {
float distance(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }
}  // namespace

ZoomGestures::Pointer* ZoomGestures::find(std::int64_t id) {
    for (int i = 0; i < count_; ++i)
        if (pointers_[i].id == id) return &pointers_[i];
    return nullptr;
}

void ZoomGestures::reset() {
    mode_ = Mode::Idle;
    count_ = 0;
    lastTap_ = false;
}

void ZoomGestures::startPinch(ZoomView& view) {
    const Pointer& a = pointers_[0];
    const Pointer& b = pointers_[1];
    // At least one pixel, because the pinch later divides by this spread and both fingers may land
    // on the same point.
    startSpread_ = std::max(distance(a.x, a.y, b.x, b.y), 1.0f);
    startZoom_ = view.zoom();
    view.sceneOf((a.x + b.x) / 2, (a.y + b.y) / 2, anchorX_, anchorY_);
}

bool ZoomGestures::down(ZoomView& view, std::int64_t id, float px, float py, double t, bool onArea) {
    if (find(id)) return true;
    if (count_ == 0) {
        pointers_[0] = {id, px, py, px, py};
        count_ = 1;
        if (!onArea || !view.available()) {
            mode_ = Mode::Outside;
            lastTap_ = false;  // a tap elsewhere between two taps makes them no double tap
            return true;
        }
        // A tap released at 1000 pairs with a press at 1300, but not with one at 1301 or one whose
        // time is unknown.
        const bool soon = t >= 0 && t >= lastTime_ && t - lastTime_ <= kDoubleTapGap;
        const bool near = distance(px, py, lastX_, lastY_) <= kNearUnits * view.unitPixels();
        if (lastTap_ && soon && near) {
            mode_ = Mode::DoubleTap;
            // Forgotten at once, so a third quick tap starts afresh; the zoom itself waits for the
            // release, since the press may still become a drag or a pinch.
            lastTap_ = false;
            return false;
        }
        mode_ = Mode::Press;
        return true;
    }
    // A second finger on the area pinches, and takes back the first finger's press.
    const bool onTheArea = mode_ == Mode::Press || mode_ == Mode::DoubleTap || mode_ == Mode::Pan;
    if (count_ == 1 && onTheArea && view.available()) {
        pointers_[1] = {id, px, py, px, py};
        count_ = 2;
        mode_ = Mode::Pinch;
        lastTap_ = false;
        startPinch(view);
        return false;
    }
    return true;  // one finger more than a gesture uses: ignored, as the taps ignore it
}

bool ZoomGestures::moved(ZoomView& view, std::int64_t id, float px, float py) {
    Pointer* p = find(id);
    if (!p) return false;
    const float dx = px - p->x, dy = py - p->y;
    p->x = px;
    p->y = py;
    switch (mode_) {
        case Mode::Press:
        case Mode::DoubleTap:
            // With nothing zoomed there is nowhere to drag to, so the press stays a tap however
            // far it moves. With units of 40 pixels, a drag starts beyond 12.
            if (!view.zoomed() || distance(px, py, p->startX, p->startY) <= kDragUnits * view.unitPixels())
                return false;
            mode_ = Mode::Pan;
            lastTap_ = false;
            // Pans by the whole way from the start, not by dx and dy, so the distance spent under
            // the threshold is not lost.
            view.panBy(px - p->startX, py - p->startY);
            return true;
        case Mode::Pan:
            view.panBy(dx, dy);
            return true;
        case Mode::Pinch: {
            const Pointer& a = pointers_[0];
            const Pointer& b = pointers_[1];
            const float spread = std::max(distance(a.x, a.y, b.x, b.y), 1.0f);
            // Measured against the pinch's start, so rounding does not pile up from move to move:
            // from zoom 1.2, a spread going from 100 to 150 asks for 1.8.
            view.place(startZoom_ * spread / startSpread_, anchorX_, anchorY_, (a.x + b.x) / 2, (a.y + b.y) / 2);
            return true;
        }
        default:
            return false;
    }
}

bool ZoomGestures::up(ZoomView& view, std::int64_t id, float px, float py, double t) {
    Pointer* p = find(id);
    if (!p) return false;
    // Copied because the next line may overwrite this slot: the pointer that stays down must sit
    // in slot 0, where find and a new pinch expect it.
    const Pointer lifted = *p;
    if (p == &pointers_[0] && count_ == 2) pointers_[0] = pointers_[1];
    --count_;
    switch (mode_) {
        case Mode::Press:
            mode_ = Mode::Idle;
            lastTap_ = t >= 0;
            lastTime_ = t;
            lastX_ = px;
            lastY_ = py;
            return false;
        case Mode::DoubleTap:
            mode_ = Mode::Idle;
            view.toggleAt(lifted.startX, lifted.startY);
            return true;
        case Mode::Pinch:
            mode_ = count_ > 0 ? Mode::Pan : Mode::Idle;  // the finger left drags on
            return true;
        case Mode::Pan:
            if (count_ == 0) mode_ = Mode::Idle;
            return true;
        default:
            mode_ = Mode::Idle;
            return false;
    }
}

}  // namespace common
