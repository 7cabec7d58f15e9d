// The widgets a scene object may carry: label, image, button, text field and zoom area.
#pragma once

#include "engine/Geometry.hpp"

#include <string>
#include <vector>

namespace engine {

enum class Align { Left, Center, Right };

struct Label {
    std::string text;
    float fontSize = 32;
    Colour colour{0.1f, 0.1f, 0.12f, 1.0f};
    Align align = Align::Center;
    bool bold = false;
    // Bumped on every change, so a front end can keep a texture until the text really changes.
    unsigned revision = 0;

    void setText(const std::string& t) {
        if (t != text) { text = t; ++revision; }
    }
};

struct Image {
    std::string picture;  // file under data/, empty for a plain coloured rectangle
    float cornerRadius = 0;
    bool blocksTaps = false;  // a panel card or a dimmed screen stops taps reaching what lies below
};

// An argument a button passes to an operation: nothing, a text, an integer or an object name.
struct Argument {
    enum class Kind { None, Text, Int, Object };
    Kind kind = Kind::None;
    std::string text;  // the text, or the object's name
    int number = 0;

    static Argument none() { return {}; }
    static Argument ofText(std::string t) { return {Kind::Text, std::move(t), 0}; }
    static Argument ofInt(int n) { return {Kind::Int, {}, n}; }
    static Argument ofObject(std::string name) { return {Kind::Object, std::move(name), 0}; }
};

struct Binding {
    std::string target;  // object carrying the behaviour; empty: the one behaviour of that class in the scene
    std::string behaviourClass;
    std::string operation;
    Argument argument;
};

struct Button {
    bool tappable = true;
    std::vector<Binding> bindings;
    std::vector<std::string> keys;  // physical keys that press it, as the front end names them
    std::string name;  // what a screen reader calls it, where its caption is a sign ("‹") or there is none
};

struct TextField {
    std::string text;
    std::string placeholder;
    unsigned maxLength = 24;  // bytes of UTF-8
};

// An area whose subtree a front end may show enlarged and moved (zoom and pan), for content too fine
// to touch on a small screen. Its width holds unitsAcross units (a grid's cells); a front end offers
// the zoom where a unit comes out too small for a finger. The owner asks, through keepInView, for a
// part to be brought into sight, and a front end follows each request once.
struct ZoomArea {
    float unitsAcross = 1;
    Rect keep;                  // scene rectangle to show whole when it fits the zoomed view
    Rect focus;                 // the part that must show when keep does not fit
    unsigned keepRevision = 0;  // bumped by every request

    void keepInView(const Rect& whole, const Rect& mustSee) {
        keep = whole;
        focus = mustSee;
        ++keepRevision;
    }
};

}  // namespace engine
