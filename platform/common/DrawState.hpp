// What the input adds to the picture: the button under a finger that is down, the focused field.
#pragma once

#include "engine/Object.hpp"

namespace common {

struct DrawState {
    const engine::Object* pressed = nullptr;
    const engine::Object* focused = nullptr;
    bool caretOn = true;
};

inline bool sameInput(const DrawState& a, const DrawState& b) {
    return a.pressed == b.pressed && a.focused == b.focused && a.caretOn == b.caretOn;
}

}  // namespace common
