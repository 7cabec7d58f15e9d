/*
 * Switches a built scene between its portrait layout and other layouts for different screen
 * proportions. readShapes turns the JSON into shapes with object pointers and adds them to the
 * scene; fit later picks the one whose proportions are nearest and layOut applies it. Each layout
 * is worked out from a stored copy of the portrait rectangles and font sizes, not from the layout
 * shown before, so switching back and forth does not pile up scaling. Index -1 means portrait.
 */
#include "engine/SceneShapes.hpp"

#include "engine/Scene.hpp"
#include "engine/SceneLoader.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace engine {

namespace {
const std::string kPortrait;

// Exact comparison works for copied rectangles: a child loaded without a rect takes its parent's
// values unchanged.
bool same(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// How a moved object's portrait rectangle maps onto its new one: one scale for both axes, so
// nothing is stretched, and the content centred in the new rectangle.
struct Map {
    float scale = 1, dx = 0, dy = 0;
    Rect from, to;
    static Map between(const Rect& from, const Rect& to) {
        Map m;
        m.from = from;
        m.to = to;
        // The smaller ratio is taken so the content fits both ways. From {10, 20, 100, 200} to {0,
        // 0, 300, 400} the ratios are 3 and 2, so scale is 2, dx is 50 - 20 = 30 and dy is 0 - 40
        // = -40; the old rectangle lands at {50, 0, 200, 400}, centred across. A zero width or
        // height gives ratio 1 instead of a division by zero.
        m.scale = std::min(from.w > 0 ? to.w / from.w : 1.0f, from.h > 0 ? to.h / from.h : 1.0f);
        m.dx = to.x + (to.w - from.w * m.scale) / 2 - from.x * m.scale;
        m.dy = to.y + (to.h - from.h * m.scale) / 2 - from.y * m.scale;
        return m;
    }
    Rect apply(const Rect& r) const { return {dx + r.x * scale, dy + r.y * scale, r.w * scale, r.h * scale}; }
};
}  // namespace

const std::string& SceneShapes::current() const { return current_ < 0 ? kPortrait : shapes_[current_].name; }

void SceneShapes::snapshot(const Scene& scene) {
    // The copy must be taken while the scene is in portrait, so only the first call makes it; a
    // later one would record another layout as the base.
    if (!base_.empty()) return;
    base_.reserve(scene.objects().size());
    for (const auto& o : scene.objects()) base_.push_back({o->rect, o->label ? o->label->fontSize : 0});
}

void SceneShapes::fit(Scene& scene, float aspect) {
    if (shapes_.empty() || !(aspect > 0)) return;
    int best = -1;
    // Logarithms measure proportions evenly: aspect 1 is as far from 2 as from 0.5, about 0.69
    // each. Portrait is the starting best, so a shape must be strictly nearer, and among equals
    // the earlier one wins.
    float bestGap = std::fabs(std::log(aspect / (kSceneWidth / kSceneHeight)));
    for (size_t i = 0; i < shapes_.size(); ++i) {
        const float gap = std::fabs(std::log(aspect / (shapes_[i].width / shapes_[i].height)));
        if (gap < bestGap) {
            bestGap = gap;
            best = static_cast<int>(i);
        }
    }
    if (best == current_) return;
    layOut(scene, best);
}

void SceneShapes::layOut(Scene& scene, int index) {
    snapshot(scene);
    const auto& objects = scene.objects();
    std::unordered_map<const Object*, size_t> at;
    for (size_t i = 0; i < objects.size(); ++i) at[objects[i].get()] = i;
    // Everything back to portrait first, then each move in tree order.
    for (size_t i = 0; i < objects.size() && i < base_.size(); ++i) {
        objects[i]->rect = base_[i].rect;
        if (objects[i]->label) objects[i]->label->fontSize = base_[i].fontSize;
    }
    current_ = index;
    if (index < 0) return;
    const SceneShape& shape = shapes_[index];
    std::unordered_map<const Object*, Rect> moved;
    for (const auto& m : shape.moves) moved[m.object] = m.rect;

    std::function<void(Object&, const Map&)> follow = [&](Object& o, const Map& map) {
        for (Object* c : o.children) {
            if (moved.count(c) || at.find(c) == at.end()) continue;  // placed by its own move
            const Base& b = base_[at[c]];
            if (same(b.rect, map.from)) {
                // A child that filled its parent (a panel's dimmed screen) fills the new rectangle.
                c->rect = map.to;
                if (c->label) c->label->fontSize = b.fontSize * map.scale;
                follow(*c, map);
                continue;
            }
            c->rect = map.apply(b.rect);
            if (c->label) c->label->fontSize = b.fontSize * map.scale;
            // Its children keep their places inside it, at the same scale.
            Map inner = map;
            // Only from and to change, for the test of a child that fills its parent; scale and
            // offsets already suit the whole subtree, since apply works on portrait coordinates.
            inner.from = b.rect;
            inner.to = c->rect;
            follow(*c, inner);
        }
    };
    for (const auto& m : shape.moves) {
        Object& o = *m.object;
        const Base& b = base_[at[&o]];
        const Map map = Map::between(b.rect, m.rect);
        o.rect = m.rect;
        if (o.label) o.label->fontSize = b.fontSize * map.scale;
        follow(o, map);
    }
}

// Runs change with the scene in portrait, so its edits land on the base and not on a scaled
// layout. Clearing base_ makes the next layOut copy again, with what change did, before the former
// shape is put back.
void SceneShapes::changeBase(Scene& scene, const std::function<void()>& change) {
    const int shape = current_;
    if (shape >= 0) layOut(scene, -1);
    change();
    base_.clear();  // taken again from what change left
    if (shape >= 0) layOut(scene, shape);
}

void readShapes(const nlohmann::json& shapes, Scene& scene, const std::string& file) {
    if (shapes.is_null()) return;
    if (!shapes.is_array()) throw LoadError(file, "", "shapes", "expected a list of shapes");
    std::unordered_map<const Object*, size_t> order;
    for (size_t i = 0; i < scene.objects().size(); ++i) order[scene.objects()[i].get()] = i;
    for (const auto& s : shapes) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
            throw LoadError(file, "", "shapes", "every shape needs a name");
        SceneShape shape;
        shape.name = s["name"].get<std::string>();
        for (const auto& [key, value] : s.items())
            if (key != "name" && key != "size" && key != "rects" && key != "comment")
                throw LoadError(file, shape.name, key, "unknown key of a shape");
        const auto number = [&](const nlohmann::json& v, const std::string& what) {
            if (!v.is_number()) throw LoadError(file, shape.name, what, "expected a number");
            return v.get<float>();
        };
        if (!s.contains("size") || !s["size"].is_array() || s["size"].size() != 2)
            throw LoadError(file, shape.name, "size", "expected [width, height]");
        shape.width = number(s["size"][0], "size");
        shape.height = number(s["size"][1], "size");
        // fit divides width by height and takes a logarithm, so zero or negative sizes must not
        // get in.
        if (!(shape.width > 0 && shape.height > 0)) throw LoadError(file, shape.name, "size", "a shape has an area");
        if (s.contains("rects")) {
            if (!s["rects"].is_object()) throw LoadError(file, shape.name, "rects", "expected object names and rectangles");
            for (const auto& [name, r] : s["rects"].items()) {
                Object* o = scene.find(name);
                if (!o) throw LoadError(file, shape.name, name, "no object of that name in the scene");
                if (!r.is_array() || r.size() != 4) throw LoadError(file, shape.name, name, "expected [x, y, width, height]");
                shape.moves.push_back({o, {number(r[0], name), number(r[1], name), number(r[2], name), number(r[3], name)}});
            }
        }
        // The JSON object gives its rects in order of name; sorting puts the moves in the order of
        // the scene's objects instead.
        std::sort(shape.moves.begin(), shape.moves.end(),
                  [&](const SceneShape::Move& a, const SceneShape::Move& b) { return order[a.object] < order[b.object]; });
        scene.shapes().add(std::move(shape));
    }
}

}  // namespace engine
