// A scene's other shapes: for a landscape or a tablet window, a scene space of another size and new
// rectangles for some objects; the rest of each moved object's subtree follows it.
#pragma once

#include "engine/Geometry.hpp"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class Scene;
struct Object;

struct SceneShape {
    std::string name;
    float width = kSceneWidth, height = kSceneHeight;
    struct Move {
        Object* object = nullptr;
        Rect rect;
    };
    std::vector<Move> moves;  // in tree order, so a moved object's own moves come after its parent's
};

class SceneShapes {
public:
    void add(SceneShape shape) { shapes_.push_back(std::move(shape)); }
    bool empty() const { return shapes_.empty(); }
    const std::vector<SceneShape>& all() const { return shapes_; }

    // Lays the scene out for an output of this aspect (width / height): the shape whose aspect is
    // nearest, the portrait one (720x1280) included. Changes nothing when that shape is already laid out.
    void fit(Scene& scene, float aspect);
    // The shape laid out now: empty for the portrait one.
    const std::string& current() const;
    float width() const { return current_ < 0 ? kSceneWidth : shapes_[current_].width; }
    float height() const { return current_ < 0 ? kSceneHeight : shapes_[current_].height; }
    // Runs change on the scene as the portrait layout has it (sizes of text, insets of cells), then
    // lays the current shape out again from there, so every later relayout keeps the change.
    void changeBase(Scene& scene, const std::function<void()>& change);

private:
    struct Base {
        Rect rect;
        float fontSize = 0;
    };
    void snapshot(const Scene& scene);
    void layOut(Scene& scene, int index);

    std::vector<SceneShape> shapes_;
    std::vector<Base> base_;  // per object, in the scene's object order
    int current_ = -1;
};

// Reads a scene file's "shapes": [{"name", "size": [w, h], "rects": {"object": [x, y, w, h]}}].
// Throws LoadError naming the file, the shape and the object.
void readShapes(const nlohmann::json& shapes, Scene& scene, const std::string& file);

}  // namespace engine
