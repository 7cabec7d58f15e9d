#include "engine/SceneLoader.hpp"

#include "engine/JsonDepth.hpp"
#include "engine/SceneExpander.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

namespace engine {

using nlohmann::json;

LoadError::LoadError(const std::string& file, const std::string& object, const std::string& field,
                     const std::string& cause)
    : std::runtime_error(file + (object.empty() ? "" : ": object '" + object + "'") +
                         (field.empty() ? "" : ", field '" + field + "'") + ": " + cause) {}

json readJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw LoadError(path, "", "", "cannot open the file");
    try {
        return parseJsonBounded(in);
    } catch (const json::exception& e) {  // also a number too large for a double
        throw LoadError(path, "", "", std::string("malformed JSON: ") + e.what());
    } catch (const JsonTooDeep& e) {
        throw LoadError(path, "", "", e.what());
    }
}

namespace {

struct Context {
    const std::string& file;
    std::string object;
    std::string origin;  // the prefab and instance an expanded object came from
    [[noreturn]] void fail(const std::string& field, const std::string& cause) const {
        throw LoadError(origin.empty() ? file : file + " (" + origin + ")", object, field, cause);
    }
};

float number(const Context& c, const json& v, const std::string& field) {
    if (!v.is_number()) c.fail(field, "expected a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e6) c.fail(field, "number out of range");
    return static_cast<float>(d);
}

Colour colourOf(const Context& c, const json& v, const std::string& field) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) c.fail(field, "expected [r, g, b] or [r, g, b, a]");
    Colour col{number(c, v[0], field), number(c, v[1], field), number(c, v[2], field),
               v.size() == 4 ? number(c, v[3], field) : 1.0f};
    return col;
}

void checkKeys(const Context& c, const json& obj, const std::set<std::string>& allowed, const std::string& where) {
    if (!obj.is_object()) c.fail(where, "expected a JSON object");
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (!allowed.count(it.key())) c.fail(where.empty() ? it.key() : where + "." + it.key(), "unknown key");
}

const std::string& textOf(const Context& c, const json& v, const std::string& field) {
    if (!v.is_string()) c.fail(field, "expected a text");
    return v.get_ref<const std::string&>();
}

Argument argumentOf(const Context& c, const json& b, const std::string& field) {
    int kinds = int(b.contains("text")) + int(b.contains("int")) + int(b.contains("object"));
    if (kinds > 1) c.fail(field, "a binding passes at most one argument");
    if (b.contains("text")) return Argument::ofText(textOf(c, b["text"], field + ".text"));
    if (b.contains("int")) {
        if (!b["int"].is_number_integer()) c.fail(field + ".int", "expected an integer");
        if (b["int"].get<long long>() < INT32_MIN || b["int"].get<long long>() > INT32_MAX)
            c.fail(field + ".int", "integer out of range");
        return Argument::ofInt(b["int"].get<int>());
    }
    if (b.contains("object")) return Argument::ofObject(textOf(c, b["object"], field + ".object"));
    return Argument::none();
}

struct PendingBehaviour {
    Behaviour* behaviour;
    const json* fields;
    bool fieldsByName;
    Context where;
};

struct PendingBinding {
    Object* object;
    size_t index;
    Context where;
};

}  // namespace

FieldValue SceneLoader::toFieldValue(const FieldInfo& f, const json& v, const Scene& scene, const std::string& file,
                                     const std::string& object) const {
    Context c{file, object, ""};
    switch (f.type) {
        case FieldType::Int:
            if (!v.is_number_integer()) c.fail(f.name, "expected an integer");
            if (v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX) c.fail(f.name, "integer out of range");
            return v.get<int>();
        case FieldType::Float:
            return number(c, v, f.name);
        case FieldType::Bool:
            if (!v.is_boolean()) c.fail(f.name, "expected true or false");
            return v.get<bool>();
        case FieldType::Text:
            return textOf(c, v, f.name);
        case FieldType::TextList: {
            if (!v.is_array()) c.fail(f.name, "expected a list of texts");
            std::vector<std::string> list;
            for (const auto& item : v) list.push_back(textOf(c, item, f.name));
            return list;
        }
        case FieldType::ObjectRef: {
            if (v.is_null()) return static_cast<Object*>(nullptr);
            Object* o = scene.find(textOf(c, v, f.name));
            if (!o) c.fail(f.name, "no object named '" + v.get<std::string>() + "' in the scene");
            return o;
        }
        case FieldType::BehaviourRef: {
            if (v.is_null()) return static_cast<Behaviour*>(nullptr);
            const std::string& name = textOf(c, v, f.name);
            Object* o = scene.find(name);
            if (!o) c.fail(f.name, "no object named '" + name + "' in the scene");
            Behaviour* b = o->behaviour(f.refClass);
            if (!b) c.fail(f.name, "object '" + name + "' carries no " + f.refClass);
            return b;
        }
    }
    c.fail(f.name, "unsupported field type");
}

namespace {

// Every failure, whatever its cause, is reported as a LoadError that names the file.
template <class F>
auto namingTheFile(const std::string& file, F&& f) {
    try {
        return f();
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& e) {  // a value of the wrong kind deep in the document, say
        throw LoadError(file, "", "", e.what());
    }
}

}  // namespace

json SceneLoader::objectsOf(const json& doc, const std::string& file) const {
    Context top{file, "", ""};
    // Before anything copies or walks it: every walk below recurses once per level.
    if (nestsDeeperThan(doc)) top.fail("", JsonTooDeep().what());
    if (!doc.is_object()) top.fail("", "a scene file is a JSON object");
    checkKeys(top, doc, {"about", "version", "scene", "objects", "shapes", "comment"}, "");
    if (!doc.contains("version") || !doc["version"].is_number_integer())
        top.fail("version", "missing format version");
    const int version = doc["version"].get<int>();
    if (version != 1 && version != kSceneFormatVersion)
        top.fail("version", "unsupported format version " + doc["version"].dump());
    if (!doc.contains("objects") || !doc["objects"].is_array()) top.fail("objects", "expected a list of objects");
    // Version 2 writes prefabs, styles and relative places; expanded, it is a plain tree like version 1.
    return version == kSceneFormatVersion ? expander_.expand(doc, file) : doc["objects"];
}

std::unique_ptr<Scene> SceneLoader::load(const json& doc, const std::string& file, const std::string& sceneName,
                                         Services& services) const {
    return namingTheFile(file, [&] {
        auto scene = build(objectsOf(doc, file), file, sceneName, services);
        if (doc.contains("shapes")) readShapes(doc["shapes"], *scene, file);
        return scene;
    });
}

std::unique_ptr<Scene> SceneLoader::build(const json& objects, const std::string& file, const std::string& sceneName,
                                          Services& services) const {

    auto scene = std::make_unique<Scene>(sceneName, services);
    scene->setRegistry(&registry_);  // behaviours attached at run time come from the same classes
    std::vector<PendingBehaviour> behaviours;
    std::vector<PendingBinding> bindings;

    // First pass: every object and behaviour exists before any reference is resolved.
    std::function<void(const json&, Object*)> buildObject = [&](const json& o, Object* parent) {
        Context c{file, "", ""};
        if (!o.is_object()) c.fail("", "an object is a JSON object");
        if (o.contains("$origin") && o["$origin"].is_string()) c.origin = o["$origin"].get<std::string>();
        if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())
            c.fail("name", "every object needs a name");
        c.object = o["name"].get<std::string>();
        checkKeys(c, o,
                  {"name", "rect", "colour", "active", "image", "label", "button", "field", "behaviours", "children",
                   "comment", "$origin"},
                  "");
        if (scene->find(c.object)) c.fail("name", "the name is used twice in the scene");
        int depth = 0;  // objects nested this deep are no screen, and would exhaust the stack
        for (const Object* p = parent; p; p = p->parent)
            if (++depth > 64) c.fail("children", "objects nest more than 64 deep");
        Object& obj = scene->addObject(c.object, parent);
        if (o.contains("rect")) {
            const json& r = o["rect"];
            if (!r.is_array() || r.size() != 4) c.fail("rect", "expected [x, y, width, height]");
            obj.rect = {number(c, r[0], "rect"), number(c, r[1], "rect"), number(c, r[2], "rect"),
                        number(c, r[3], "rect")};
        } else if (parent) {
            obj.rect = parent->rect;
        } else {
            obj.rect = {0, 0, kSceneWidth, kSceneHeight};
        }
        if (o.contains("colour")) obj.colour = colourOf(c, o["colour"], "colour");
        if (o.contains("active")) {
            if (!o["active"].is_boolean()) c.fail("active", "expected true or false");
            obj.active = o["active"].get<bool>();
        }
        if (o.contains("image")) {
            const json& im = o["image"];
            checkKeys(c, im, {"picture", "radius", "blocks"}, "image");
            Image image;
            if (im.contains("picture")) image.picture = textOf(c, im["picture"], "image.picture");
            if (im.contains("radius")) image.cornerRadius = number(c, im["radius"], "image.radius");
            if (im.contains("blocks")) {
                if (!im["blocks"].is_boolean()) c.fail("image.blocks", "expected true or false");
                image.blocksTaps = im["blocks"].get<bool>();
            }
            obj.image = image;
        }
        if (o.contains("label")) {
            const json& l = o["label"];
            checkKeys(c, l, {"text", "size", "colour", "align", "bold"}, "label");
            Label label;
            // A label may show a whole number as it is (a level's badge from its prefab's number).
            if (l.contains("text") && l["text"].is_number_integer()) label.text = std::to_string(l["text"].get<long long>());
            else if (l.contains("text")) label.text = textOf(c, l["text"], "label.text");
            if (l.contains("size")) label.fontSize = number(c, l["size"], "label.size");
            if (l.contains("colour")) label.colour = colourOf(c, l["colour"], "label.colour");
            if (l.contains("bold")) {
                if (!l["bold"].is_boolean()) c.fail("label.bold", "expected true or false");
                label.bold = l["bold"].get<bool>();
            }
            if (l.contains("align")) {
                const std::string& a = textOf(c, l["align"], "label.align");
                if (a == "left") label.align = Align::Left;
                else if (a == "center") label.align = Align::Center;
                else if (a == "right") label.align = Align::Right;
                else c.fail("label.align", "expected left, center or right");
            }
            obj.label = label;
        }
        if (o.contains("field")) {
            const json& t = o["field"];
            checkKeys(c, t, {"text", "placeholder", "maxLength"}, "field");
            TextField tf;
            if (t.contains("text")) tf.text = textOf(c, t["text"], "field.text");
            if (t.contains("placeholder")) tf.placeholder = textOf(c, t["placeholder"], "field.placeholder");
            if (t.contains("maxLength")) {
                const json& m = t["maxLength"];
                if (!m.is_number_integer() || m.get<long long>() < 1 || m.get<long long>() > 4096)
                    c.fail("field.maxLength", "expected a positive integer up to 4096");
                tf.maxLength = t["maxLength"].get<unsigned>();
            }
            obj.textField = tf;
        }
        if (o.contains("button")) {
            const json& bt = o["button"];
            checkKeys(c, bt, {"tappable", "bindings", "keys", "name"}, "button");
            Button button;
            if (bt.contains("keys")) {
                if (!bt["keys"].is_array()) c.fail("button.keys", "expected a list of key names");
                for (const json& k : bt["keys"]) button.keys.push_back(textOf(c, k, "button.keys"));
            }
            if (bt.contains("name")) {
                if (!bt["name"].is_string()) c.fail("button.name", "expected a text");
                button.name = bt["name"].get<std::string>();
            }
            if (bt.contains("tappable")) {
                if (!bt["tappable"].is_boolean()) c.fail("button.tappable", "expected true or false");
                button.tappable = bt["tappable"].get<bool>();
            }
            if (bt.contains("bindings")) {
                if (!bt["bindings"].is_array()) c.fail("button.bindings", "expected a list of bindings");
                for (const json& b : bt["bindings"]) {
                    std::string where = "button.bindings[" + std::to_string(button.bindings.size()) + "]";
                    checkKeys(c, b, {"target", "class", "op", "text", "int", "object"}, where);
                    Binding binding;
                    if (b.contains("target")) binding.target = textOf(c, b["target"], where + ".target");
                    if (!b.contains("class")) c.fail(where + ".class", "missing behaviour class");
                    if (!b.contains("op")) c.fail(where + ".op", "missing operation");
                    binding.behaviourClass = textOf(c, b["class"], where + ".class");
                    binding.operation = textOf(c, b["op"], where + ".op");
                    binding.argument = argumentOf(c, b, where);
                    bindings.push_back({&obj, button.bindings.size(), c});
                    button.bindings.push_back(std::move(binding));
                }
            }
            obj.button = std::move(button);
        }
        if (o.contains("behaviours")) {
            if (!o["behaviours"].is_array()) c.fail("behaviours", "expected a list of behaviours");
            for (const json& b : o["behaviours"]) {
                checkKeys(c, b, {"class", "fields", "fieldsByName"}, "behaviours");
                if (!b.contains("class")) c.fail("behaviours.class", "missing behaviour class");
                const std::string& cls = textOf(c, b["class"], "behaviours.class");
                const ClassInfo* info = registry_.find(cls);
                if (!info) c.fail("behaviours.class", "unknown behaviour class '" + cls + "'");
                Behaviour& made = scene->attach(obj, info->create());
                const json* fields = nullptr;
                if (b.contains("fields")) {
                    if (!b["fields"].is_object()) c.fail("fields", "expected an object of field values");
                    fields = &b["fields"];
                }
                bool byName = false;
                if (b.contains("fieldsByName")) {
                    if (!b["fieldsByName"].is_boolean()) c.fail("fieldsByName", "expected true or false");
                    byName = b["fieldsByName"].get<bool>();
                }
                behaviours.push_back({&made, fields, byName, c});
            }
        }
        if (o.contains("children")) {
            if (!o["children"].is_array()) c.fail("children", "expected a list of objects");
            for (const json& child : o["children"]) buildObject(child, &obj);
        }
    };
    for (const json& o : objects) buildObject(o, nullptr);

    // Second pass: field values and references, then the bindings' classes and operations.
    for (const PendingBehaviour& p : behaviours) {
        const ClassInfo& info = p.behaviour->classInfo();
        const std::string where = p.where.origin.empty() ? file : file + " (" + p.where.origin + ")";
        if (p.fields) {
            for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
                const FieldInfo* f = info.field(it.key());
                if (!f) throw LoadError(where, p.where.object, it.key(), info.name + " has no such field");
                f->set(*p.behaviour, toFieldValue(*f, it.value(), *scene, where, p.where.object));
            }
        }
        if (!p.fieldsByName) continue;
        // Every reference not given refers to the object that carries the field's name, if there is one.
        for (const FieldInfo& f : info.fields) {
            if (f.type != FieldType::ObjectRef && f.type != FieldType::BehaviourRef) continue;
            if (p.fields && p.fields->contains(f.name)) continue;
            if (!scene->find(f.name)) continue;
            f.set(*p.behaviour, toFieldValue(f, json(f.name), *scene, where, p.where.object));
        }
    }
    for (const PendingBinding& pb : bindings) {
        const Binding& b = pb.object->button->bindings[pb.index];
        const Context& c = pb.where;
        std::string where = "button.bindings[" + std::to_string(pb.index) + "]";
        const ClassInfo* info = registry_.find(b.behaviourClass);
        if (!info) c.fail(where + ".class", "unknown behaviour class '" + b.behaviourClass + "'");
        const OperationInfo* op = info->operation(b.operation);
        if (!op) c.fail(where + ".op", b.behaviourClass + " has no operation '" + b.operation + "'");
        const ArgType expected = op->argType;
        const Argument::Kind given = b.argument.kind;
        const bool ok = (expected == ArgType::None && given == Argument::Kind::None) ||
                        (expected == ArgType::Text && given == Argument::Kind::Text) ||
                        (expected == ArgType::Int && given == Argument::Kind::Int) ||
                        (expected == ArgType::Object && given == Argument::Kind::Object);
        if (!ok) c.fail(where, b.behaviourClass + "." + b.operation + " takes " +
                                   (expected == ArgType::None ? "no argument" : expected == ArgType::Text ? "a text" :
                                    expected == ArgType::Int ? "an integer" : "an object name"));
        if (given == Argument::Kind::Object && !scene->find(b.argument.text))
            c.fail(where + ".object", "no object named '" + b.argument.text + "'");
        if (!b.target.empty()) {
            Object* t = scene->find(b.target);
            if (!t) c.fail(where + ".target", "no object named '" + b.target + "'");
            if (!t->behaviour(b.behaviourClass)) c.fail(where + ".target", "object '" + b.target + "' carries no " + b.behaviourClass);
            continue;
        }
        // Without a target the scene must hold exactly one behaviour of the class: never a silent pick.
        int count = 0;
        for (const auto& beh : scene->behaviours())
            if (beh->classInfo().name == b.behaviourClass) ++count;
        if (count > 1)
            c.fail(where + ".target", std::to_string(count) + " objects carry " + b.behaviourClass +
                                          ": say which one with \"target\"");
    }
    return scene;
}

std::unique_ptr<Scene> SceneLoader::loadFile(const std::string& path, const std::string& sceneName,
                                             Services& services) const {
    return load(readJsonFile(path), path, sceneName, services);
}

std::unique_ptr<Scene> SceneLoader::loadFileCached(const std::string& path, const std::string& sceneName,
                                                   Services& services) const {
    return namingTheFile(path, [&] {
        // Read and expanded once; every later load of the scene is built from that copy.
        std::error_code ec;
        const auto stamp = std::filesystem::last_write_time(path, ec);
        auto it = cache_.find(path);
        if (it == cache_.end() || ec || it->second.stamp != stamp) {
            const json doc = readJsonFile(path);
            json objects = objectsOf(doc, path);
            json shapes = doc.contains("shapes") ? doc["shapes"] : json();
            if (ec) {
                auto scene = build(objects, path, sceneName, services);
                readShapes(shapes, *scene, path);
                return scene;
            }
            it = cache_.insert_or_assign(path, Cached{stamp, std::move(objects), std::move(shapes)}).first;
        }
        auto scene = build(it->second.objects, path, sceneName, services);
        readShapes(it->second.shapes, *scene, path);
        return scene;
    });
}

}  // namespace engine
