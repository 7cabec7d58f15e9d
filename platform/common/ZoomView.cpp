/*
 * Keeps the state of one zoomable area: its place in the scene, its zoom, and the scene point
 * shown at its top-left corner (originX_, originY_). follow picks the area from the scene and must
 * run before the other methods mean anything; place, panBy and keepInView then move the view, and
 * clamp holds it within the area. sceneOf, pixelOf and lens all map through the same origin and
 * zoom, so taps and drawing agree.
 */
#include "platform/common/ZoomView.hpp"

#include <algorithm>
#include <cmath>

namespace common {

namespace {

bool sameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameViewport(const Viewport& a, const Viewport& b) {
    return a.width == b.width && a.height == b.height && a.scale == b.scale && a.offsetX == b.offsetX &&
           a.offsetY == b.offsetY;
}

// The start of a view of length span on one axis that shows [from, from + length], moved as little
// as it can be from start.
float reach(float start, float span, float from, float length) {
    // A view from 100 to 300 asked to show 250 to 350 starts at 150; asked to show 80 to 120, it
    // starts at 80.
    if (from < start) return from;
    if (from + length > start + span) return from + length - span;
    return start;
}

}  // namespace

void ZoomView::follow(const engine::Scene& scene, const Viewport& v, float density) {
    // Written as a negation so that NaN falls back to 1 as well.
    if (!(density > 0)) density = 1;
    const engine::Object* found = nullptr;
    for (const auto& o : scene.objects())
        if (o->zoom && o->shown() && o->rect.w > 0 && o->rect.h > 0) {
            found = o.get();
            break;
        }
    if (!found) {
        area_ = nullptr;  // hidden (the shop over the board): it shows again unzoomed
        return;
    }
    const float across = std::max(found->zoom->unitsAcross, 1.0f);
    // A new area, or a change of its place, units, viewport or density, starts again unzoomed, as
    // the old origin and limits no longer apply.
    if (found != area_ || !sameRect(found->rect, rect_) || across != unitsAcross_ || !sameViewport(v, v_) ||
        density != density_) {
        const bool same = found == area_;
        area_ = found;
        rect_ = found->rect;
        unitsAcross_ = across;
        v_ = v;
        density_ = density;
        available_ = rect_.w / unitsAcross_ * v_.scale < kSmallestTouch * density_;
        zoom_ = 1;
        originX_ = rect_.x;
        originY_ = rect_.y;
        // A new area's present request counts as already seen, so an old one does not move the
        // view.
        if (!same) seenKeep_ = found->zoom->keepRevision;
    }
    // A request acts once per revision; repeating it on each call would undo the player's own
    // panning.
    if (found->zoom->keepRevision != seenKeep_) {
        seenKeep_ = found->zoom->keepRevision;
        keepInView(found->zoom->keep, found->zoom->focus);
    }
}

void ZoomView::reset() {
    area_ = nullptr;
    zoom_ = 1;
}

float ZoomView::largestZoom() const {
    const float unit = rect_.w / unitsAcross_ * v_.scale;
    // If a unit is 20 pixels wide unzoomed and the limit comes to 80, the largest zoom is 4; a
    // unit already past the limit gives 1.
    return unit > 0 ? std::max(1.0f, kLargestUnit * density_ / unit) : 1.0f;
}

float ZoomView::doubleTapZoom() const {
    const float unit = rect_.w / unitsAcross_ * v_.scale;
    return unit > 0 ? std::clamp(kDoubleTapUnit * density_ / unit, 1.0f, largestZoom()) : 1.0f;
}

float ZoomView::unitPixels() const { return rect_.w / unitsAcross_ * v_.scale * zoom(); }

bool ZoomView::onArea(float px, float py) const {
    if (!area_) return false;
    const PixelRect r = v_.toPixels(rect_);
    // The right and bottom edges are excluded, so a pixel on a shared edge belongs to one
    // neighbour alone.
    return px >= r.x0 && px < r.x1 && py >= r.y0 && py < r.y1;
}

void ZoomView::sceneOf(float px, float py, float& sx, float& sy) const {
    const float s = v_.scale * zoom();
    // The area's corner stays put on the output: with scale 1, zoom 2 and origin 100, a pixel 50
    // to the right of it shows scene x 125.
    sx = originX_ + (px - v_.pixelX(rect_.x)) / s;
    sy = originY_ + (py - v_.pixelY(rect_.y)) / s;
}

void ZoomView::pixelOf(float sx, float sy, float& px, float& py) const {
    const float s = v_.scale * zoom();
    px = v_.pixelX(rect_.x) + (sx - originX_) * s;
    py = v_.pixelY(rect_.y) + (sy - originY_) * s;
}

void ZoomView::clamp() {
    // The zoom is settled first because the visible span depends on it: an area of width 700 at x
    // 0 and zoom 2 lets the origin run from 0 to 350.
    zoom_ = std::clamp(zoom_, 1.0f, largestZoom());
    // What is in view never goes past the area's edges.
    originX_ = std::clamp(originX_, rect_.x, rect_.x + rect_.w - rect_.w / zoom_);
    originY_ = std::clamp(originY_, rect_.y, rect_.y + rect_.h - rect_.h / zoom_);
}

void ZoomView::place(float z, float sx, float sy, float px, float py) {
    if (!available()) return;
    // std::clamp would pass NaN through, and the origin below must be worked out with the zoom
    // really used.
    zoom_ = std::clamp(std::isfinite(z) ? z : 1.0f, 1.0f, largestZoom());
    const float s = v_.scale * zoom_;
    originX_ = sx - (px - v_.pixelX(rect_.x)) / s;
    originY_ = sy - (py - v_.pixelY(rect_.y)) / s;
    clamp();
}

void ZoomView::zoomAt(float z, float px, float py) {
    float sx = 0, sy = 0;
    // Read before the zoom changes, so the same scene point can be put back under the pixel; near
    // an edge, clamp may still shift it.
    sceneOf(px, py, sx, sy);
    place(z, sx, sy, px, py);
}

void ZoomView::toggleAt(float px, float py) {
    if (!available()) return;
    zoomAt(zoomed() ? 1.0f : doubleTapZoom(), px, py);
}

void ZoomView::panBy(float dx, float dy) {
    if (!zoomed()) return;
    const float s = v_.scale * zoom_;
    // The origin moves against the pointer, so the content follows it: 30 pixels right at 1.5
    // pixels per unit takes 20 off.
    originX_ -= dx / s;
    originY_ -= dy / s;
    clamp();
}

void ZoomView::keepInView(const engine::Rect& whole, const engine::Rect& mustSee) {
    if (!zoomed()) return;
    const float spanX = rect_.w / zoom_, spanY = rect_.h / zoom_;
    // Each axis decides alone: the whole rectangle if it fits in the view, otherwise just the part
    // that must be seen.
    const engine::Rect& x = whole.w <= spanX ? whole : mustSee;
    const engine::Rect& y = whole.h <= spanY ? whole : mustSee;
    originX_ = reach(originX_, spanX, x.x, x.w);
    originY_ = reach(originY_, spanY, y.y, y.h);
    clamp();
}

ZoomLens ZoomView::lens() const {
    ZoomLens l;
    if (!zoomed()) return l;
    l.area = area_;
    l.clip = v_.toPixels(rect_);
    l.inner = v_;
    l.inner.scale = v_.scale * zoom_;
    // Chosen so that the origin lands on the area's left edge: edge at pixel 10, origin 100 and
    // scale 2 give -190, and 100 maps back to 10.
    l.inner.offsetX = v_.pixelX(rect_.x) - originX_ * l.inner.scale;
    l.inner.offsetY = v_.pixelY(rect_.y) - originY_ * l.inner.scale;
    return l;
}

}  // namespace common
