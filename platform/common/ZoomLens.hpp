// A zoomed area as the renderer draws it: its subtree through a viewport of its own, cut to its place.
#pragma once

#include "engine/Object.hpp"
#include "platform/common/Viewport.hpp"

#include <vector>

namespace common {

// What the renderer needs to draw a zoomed area: the area's subtree through its own viewport, cut
// to the area's place on the output.
struct ZoomLens {
    const engine::Object* area = nullptr;  // null: nothing is zoomed
    Viewport inner;                        // maps the subtree's scene units to output pixels
    PixelRect clip;                        // the area on the output
    // The object is the area or lies inside it.
    bool holds(const engine::Object& o) const;
    bool operator==(const ZoomLens& b) const;
    // The output areas a changed scene rectangle covers: where it shows plainly, and where the
    // zoom shows it (an object of the area), cut to the area's place.
    std::vector<PixelRect> areasOf(const Viewport& v, const engine::Rect& r) const;
};

}  // namespace common
