// What a scene shows, object by object, kept from one frame to the next so a front end can tell
// whether a frame changed anything it would draw, and rest when it did not.
#pragma once

#include "engine/Geometry.hpp"
#include "engine/Widgets.hpp"

#include <string>
#include <vector>

namespace engine {

class Scene;
struct Object;

class DrawnState {
public:
    // True when the scene shows anything other than at the last call: text, colour, shown or hidden,
    // rectangle, picture, corners, tappable look, text field. Always true for a new scene (generation).
    bool changed(const Scene& scene, unsigned generation);
    // What the last call found changed, in scene units: each changed object's rectangle, before and
    // after, and for one shown or hidden, those of everything under it. wholeChanged: a new scene, or
    // objects added: everything is to be drawn again.
    bool wholeChanged() const { return whole_; }
    const std::vector<Rect>& changedAreas() const { return areas_; }

private:
    // The drawn state of one object; texts are copied only when they change.
    struct Look {
        const Object* object = nullptr;
        bool active = false;
        Rect rect;
        Colour colour;
        bool hasLabel = false;
        std::string text;
        float fontSize = 0;
        Colour ink;
        Align align = Align::Center;
        bool bold = false;
        bool hasImage = false;
        std::string picture;
        float cornerRadius = 0;
        bool hasButton = false;
        bool tappable = false;
        bool hasField = false;
        std::string fieldText;
        std::string placeholder;
    };
    static bool same(const Look& look, const Object& o);
    static void take(Look& look, const Object& o);
    void addTree(const Object& o);

    std::vector<Look> looks_;
    std::vector<Rect> areas_;
    bool whole_ = true;
    unsigned generation_ = 0;
    bool any_ = false;
};

}  // namespace engine
