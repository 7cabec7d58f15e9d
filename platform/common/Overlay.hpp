// A layer that a service of the game draws over every scene (the house adverts' video and banner):
// the front end draws its shown objects over the scene and, while it covers the screen, sends it
// the taps instead of the scene.
#pragma once

#include "engine/Scene.hpp"

#include <string>

namespace common {

class Overlay {
public:
    virtual ~Overlay() = default;
    // The objects to draw, in the portrait scene space; only the shown ones are drawn.
    virtual const engine::Scene& layer() const = 0;
    // True while it covers the whole screen: taps go to it, nothing reaches the scene beneath.
    virtual bool coversScreen() const = 0;
    // A tap on one of its objects, by name, while it covers the screen.
    virtual void press(const std::string& object) = 0;
};

}  // namespace common
