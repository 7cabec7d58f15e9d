// How a scene's zoom area is shown on the output: its zoom and the part of it in view, kept inside
// the area, and the mapping of output pixels through them. The area is zoomable only where one of
// its units (a grid's cell) would be smaller than a finger's touch.
#pragma once

#include "engine/Scene.hpp"
#include "platform/common/Viewport.hpp"
#include "platform/common/ZoomLens.hpp"

namespace common {

class ZoomView {
public:
    // In the window's own points (a page's CSS pixels), so a dense screen's finger is as large.
    static constexpr float kSmallestTouch = 44;   // a smaller unit may be zoomed
    static constexpr float kDoubleTapUnit = 48;   // what a unit becomes after a double tap
    static constexpr float kLargestUnit = 144;    // the most a pinch makes of a unit

    // Follows the scene: its first shown zoom area; starts over unzoomed when the area, its place or
    // the output changed (a new scene, a resize, another layout). A request of the area to keep a
    // part in view is followed here, once. density: output pixels per point of the window.
    void follow(const engine::Scene& scene, const Viewport& v, float density = 1);
    void reset();

    // A shown area whose units come out under kSmallestTouch points.
    bool available() const { return area_ && available_; }
    bool zoomed() const { return available() && zoom_ > 1; }
    float zoom() const { return zoomed() ? zoom_ : 1; }
    float largestZoom() const;
    float doubleTapZoom() const;
    // A unit on the output now, in output pixels.
    float unitPixels() const;
    const engine::Object* area() const { return area_; }
    // The scene point shown at the area's top-left corner.
    float originX() const { return originX_; }
    float originY() const { return originY_; }

    // The output pixel lies on the area's place.
    bool onArea(float px, float py) const;
    // The scene point shown at an output pixel inside the area (through the zoom), and back.
    void sceneOf(float px, float py, float& sx, float& sy) const;
    void pixelOf(float sx, float sy, float& px, float& py) const;

    // Zooms to z (kept between the whole area and largestZoom), the scene point under the output
    // pixel (px, py) staying there, as far as the area's edges allow.
    void zoomAt(float z, float px, float py);
    // Zooms to z with the scene point (sx, sy) put at the output pixel (px, py): a pinch.
    void place(float z, float sx, float sy, float px, float py);
    // A double tap: zooms in around the pixel, or back to the whole area.
    void toggleAt(float px, float py);
    // Moves what is in view with a finger that moved by (dx, dy) output pixels.
    void panBy(float dx, float dy);
    // Brings a scene rectangle into view with the least movement, whole when it fits, else at least
    // mustSee; nothing moves while unzoomed.
    void keepInView(const engine::Rect& whole, const engine::Rect& mustSee);

    ZoomLens lens() const;

private:
    void clamp();

    const engine::Object* area_ = nullptr;
    engine::Rect rect_;           // the area's rectangle when followed
    float unitsAcross_ = 1;
    Viewport v_;
    float density_ = 1;
    bool available_ = false;
    float zoom_ = 1;
    float originX_ = 0, originY_ = 0;
    unsigned seenKeep_ = 0;
};

}  // namespace common
