// Building the layers a front end draws over the scene (the notices): objects placed in the layer's
// own scene space, and their labels.
#pragma once

#include "engine/Scene.hpp"

#include <string>

namespace common {

inline engine::Label overlayLabel(const std::string& text, float size, engine::Colour colour, bool bold) {
    engine::Label l;
    l.setText(text);
    l.fontSize = size;
    l.colour = colour;
    l.bold = bold;
    return l;
}

inline engine::Object& addOverlayObject(engine::Scene& layer, const std::string& name, engine::Object* parent,
                                        engine::Rect rect, engine::Colour colour) {
    engine::Object& o = layer.addObject(name, parent);
    o.rect = rect;
    o.colour = colour;
    return o;
}

}  // namespace common
