// Rectangles and colours of the 720x1280 portrait scene space.
#pragma once

namespace engine {

inline constexpr float kSceneWidth = 720.0f;
inline constexpr float kSceneHeight = 1280.0f;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Colour&) const = default;
};

}  // namespace engine
