// Where the 720x1280 scene space sits in a window: scaled to fit, centred, with bars on the spare sides.
#pragma once

#include "engine/Geometry.hpp"

namespace common {

// A rectangle in output pixels, given by its edges so neighbouring cells share an edge exactly.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

struct Viewport {
    int width = 720, height = 1280;  // the output, in pixels
    float scale = 1;                 // pixels per scene unit
    float offsetX = 0, offsetY = 0;  // where the scene's top-left corner lands
    float sceneWidth = engine::kSceneWidth, sceneHeight = engine::kSceneHeight;  // the scene space of its shape

    // The largest scene that fits an output of w by h pixels, centred; a scene laid out for a
    // landscape or tablet shape has a scene space of its own size.
    static Viewport fit(int w, int h, float sceneW = engine::kSceneWidth, float sceneH = engine::kSceneHeight);
    // The share of the output the bars take, 0 to 1.
    float barShare() const;

    // Output pixels to scene units; a point in the bars lands outside the scene space.
    float sceneX(float px) const { return (px - offsetX) / scale; }
    float sceneY(float py) const { return (py - offsetY) / scale; }
    float pixelX(float sx) const { return offsetX + sx * scale; }
    float pixelY(float sy) const { return offsetY + sy * scale; }
    PixelRect toPixels(const engine::Rect& r) const;
    // The part of the output the scene covers.
    PixelRect sceneArea() const { return toPixels({0, 0, sceneWidth, sceneHeight}); }
};

}  // namespace common
