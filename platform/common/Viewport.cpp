#include "platform/common/Viewport.hpp"

#include <algorithm>
#include <cmath>

namespace common {

Viewport Viewport::fit(int w, int h, float sceneW, float sceneH) {
    Viewport v;
    v.width = std::max(w, 1);
    v.height = std::max(h, 1);
    v.sceneWidth = sceneW > 0 ? sceneW : engine::kSceneWidth;
    v.sceneHeight = sceneH > 0 ? sceneH : engine::kSceneHeight;
    v.scale = std::min(v.width / v.sceneWidth, v.height / v.sceneHeight);
    // Whole-pixel offsets keep every edge of the scene on the same pixel grid.
    v.offsetX = std::floor((v.width - v.sceneWidth * v.scale) / 2);
    v.offsetY = std::floor((v.height - v.sceneHeight * v.scale) / 2);
    return v;
}

float Viewport::barShare() const {
    const float covered = std::min(sceneWidth * scale, static_cast<float>(width)) * std::min(sceneHeight * scale, static_cast<float>(height));
    return 1 - covered / (static_cast<float>(width) * height);
}

namespace {
// Edges lean slightly inwards, so two rectangles a fraction of a pixel apart (the lines between the
// grid's cells in a small window) never merge; edges on whole pixels stay where they are.
constexpr float kInward = 0.2f;
int startEdge(float p) { return static_cast<int>(std::floor(p + 0.5f + kInward)); }
int endEdge(float p) { return static_cast<int>(std::floor(p + 0.5f - kInward)); }
}  // namespace

PixelRect Viewport::toPixels(const engine::Rect& r) const {
    return {startEdge(pixelX(r.x)), startEdge(pixelY(r.y)), endEdge(pixelX(r.x + r.w)), endEdge(pixelY(r.y + r.h))};
}

}  // namespace common
