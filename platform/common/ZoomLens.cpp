/*
 * Answers what a zoomed area holds, whether two lenses draw alike, and which output pixels a scene
 * rectangle touches through one.
 */
#include "platform/common/ZoomLens.hpp"

#include <algorithm>

namespace common {

bool ZoomLens::holds(const engine::Object& o) const {
    for (const engine::Object* p = &o; p; p = p->parent)
        if (p == area) return true;
    return false;
}

bool ZoomLens::operator==(const ZoomLens& b) const {
    if (area != b.area) return false;
    // Without an area, the viewport and clip have no effect, so they are not compared.
    if (!area) return true;
    const Viewport &x = inner, &y = b.inner;
    return x.width == y.width && x.height == y.height && x.scale == y.scale && x.offsetX == y.offsetX &&
           x.offsetY == y.offsetY && clip.x0 == b.clip.x0 && clip.y0 == b.clip.y0 && clip.x1 == b.clip.x1 &&
           clip.y1 == b.clip.y1;
}

std::vector<PixelRect> ZoomLens::areasOf(const Viewport& v, const engine::Rect& r) const {
    std::vector<PixelRect> out{v.toPixels(r)};
    if (!area) return out;
    const PixelRect z = inner.toPixels(r);
    // A rectangle scrolled out of the zoomed view gives crossed or touching edges here, which
    // empty() then drops.
    const PixelRect cut{std::max(z.x0, clip.x0), std::max(z.y0, clip.y0), std::min(z.x1, clip.x1), std::min(z.y1, clip.y1)};
    // This reference points into out, so it must not be used after the push_back.
    const PixelRect& plain = out.front();
    const bool inside = cut.x0 >= plain.x0 && cut.y0 >= plain.y0 && cut.x1 <= plain.x1 && cut.y1 <= plain.y1;
    if (!cut.empty() && !inside) out.push_back(cut);  // drawn once when the plain area holds it
    return out;
}

}  // namespace common
