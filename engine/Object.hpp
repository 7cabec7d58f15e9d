// A scene object: a node of the scene tree with a rectangle, a colour and optional widgets.
#pragma once

#include "engine/Geometry.hpp"
#include "engine/Widgets.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Behaviour;

struct Object {
    std::string name;
    Object* parent = nullptr;
    std::vector<Object*> children;
    bool active = true;
    Rect rect;
    Colour colour;  // the colour of its image
    std::optional<Label> label;
    std::optional<Image> image;
    std::optional<Button> button;
    std::optional<TextField> textField;
    std::optional<ZoomArea> zoom;
    std::vector<Behaviour*> behaviours;  // owned by the scene

    // Shown on screen: it and all its parents are active.
    bool shown() const {
        for (const Object* o = this; o; o = o->parent)
            if (!o->active) return false;
        return true;
    }
    void setActive(bool a) { active = a; }

    Behaviour* behaviour(const std::string& className) const;
    template <class T>
    T* get() const {
        for (Behaviour* b : behaviours)
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }
    // The label's text, or the empty text when the object has no label.
    const std::string& text() const;
    void setText(const std::string& t);
};

// Shows or hides an object a behaviour's field may have left unset.
inline void show(Object* o, bool on) {
    if (o) o->setActive(on);
}
// Sets the text of an object a behaviour's field may have left unset.
inline void setLabel(Object* o, const std::string& text) {
    if (o) o->setText(text);
}

}  // namespace engine
