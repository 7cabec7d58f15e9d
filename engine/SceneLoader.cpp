/*
 * Turns a scene document into a live Scene and reports what is wrong with it by file, object and
 * field. Parsed JSON goes through objectsOf, which checks the top level and yields plain objects,
 * expanded first for version 2, and on to build. There SceneBuilder creates the whole tree while
 * queuing field values and bindings, then works through the queues once names can be looked up.
 * Shapes come last because they refer to objects by name. The cached route keeps plain objects and
 * shapes by path and variant, yet builds a new scene on each call.
 */
#include "engine/SceneLoader.hpp"

#include "engine/JsonDepth.hpp"
#include "engine/LoadContext.hpp"
#include "engine/SceneExpander.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace engine {

using nlohmann::json;

// Empty parts drop out of the message: file a.json, object Play, field rect and cause bad give
// "a.json: object 'Play', field 'rect': bad", while an empty object and field leave "a.json: bad".
LoadError::LoadError(const std::string& file, const std::string& object, const std::string& field,
                     const std::string& cause)
    : std::runtime_error(file + (object.empty() ? "" : ": object '" + object + "'") +
                         (field.empty() ? "" : ", field '" + field + "'") + ": " + cause) {}

// A file that cannot be opened, text that does not parse and nesting past the bound all leave here
// as a LoadError carrying the path, so callers handle one type. Object and field stay empty
// because no object has been reached yet.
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

using Context = LoadContext;

// Alpha is optional and becomes 1 when left out, so [1, 0, 0] gives {1, 0, 0, 1}. The length is
// settled first because v[3] may be read only when there are four entries.
Colour colourOf(const Context& c, const json& v, const std::string& field) {
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) c.fail(field, "expected [r, g, b] or [r, g, b, a]");
    Colour col{checkedNumber(c, v[0], field), checkedNumber(c, v[1], field), checkedNumber(c, v[2], field),
               v.size() == 4 ? checkedNumber(c, v[3], field) : 1.0f};
    return col;
}

// Counts the argument keys before reading one, so a binding with both "text" and "int" counts 2
// and is refused instead of having the first silently win. No key at all is valid and means no
// argument.
Argument argumentOf(const Context& c, const json& b, const std::string& field) {
    int kinds = int(b.contains("text")) + int(b.contains("int")) + int(b.contains("object"));
    if (kinds > 1) c.fail(field, "a binding passes at most one argument");
    if (b.contains("text")) return Argument::ofText(checkedText(c, b["text"], field + ".text"));
    if (b.contains("int")) {
        if (!b["int"].is_number_integer()) c.fail(field + ".int", "expected an integer");
        // Read as a long long first, since get<int> would narrow without complaint: 3000000000 is
        // above INT32_MAX (2147483647) and is refused here rather than passed on as another
        // number.
        if (b["int"].get<long long>() < INT32_MIN || b["int"].get<long long>() > INT32_MAX)
            c.fail(field + ".int", "integer out of range");
        return Argument::ofInt(b["int"].get<int>());
    }
    if (b.contains("object")) return Argument::ofObject(checkedText(c, b["object"], field + ".object"));
    return Argument::none();
}

// ---- one parser a widget kind

Rect rectOf(const Context& c, const json& r) {
    if (!r.is_array() || r.size() != 4) c.fail("rect", "expected [x, y, width, height]");
    return {checkedNumber(c, r[0], "rect"), checkedNumber(c, r[1], "rect"), checkedNumber(c, r[2], "rect"),
            checkedNumber(c, r[3], "rect")};
}

Image imageOf(const Context& c, const json& im) {
    checkKeys(c, im, {"picture", "radius", "blocks"}, "image");
    Image image;
    if (im.contains("picture")) image.picture = checkedText(c, im["picture"], "image.picture");
    if (im.contains("radius")) image.cornerRadius = checkedNumber(c, im["radius"], "image.radius");
    if (im.contains("blocks")) image.blocksTaps = checkedBool(c, im["blocks"], "image.blocks");
    return image;
}

Label labelOf(const Context& c, const json& l) {
    checkKeys(c, l, {"text", "size", "colour", "align", "bold"}, "label");
    Label label;
    // A label may show a whole number as it is (a level's badge from its prefab's number).
    if (l.contains("text") && l["text"].is_number_integer()) label.text = std::to_string(l["text"].get<long long>());
    else if (l.contains("text")) label.text = checkedText(c, l["text"], "label.text");
    if (l.contains("size")) label.fontSize = checkedNumber(c, l["size"], "label.size");
    if (l.contains("colour")) label.colour = colourOf(c, l["colour"], "label.colour");
    if (l.contains("bold")) label.bold = checkedBool(c, l["bold"], "label.bold");
    if (l.contains("align")) {
        const std::string& a = checkedText(c, l["align"], "label.align");
        if (a == "left") label.align = Align::Left;
        else if (a == "center") label.align = Align::Center;
        else if (a == "right") label.align = Align::Right;
        else c.fail("label.align", "expected left, center or right");
    }
    return label;
}

TextField textFieldOf(const Context& c, const json& t) {
    checkKeys(c, t, {"text", "placeholder", "maxLength"}, "field");
    TextField tf;
    if (t.contains("text")) tf.text = checkedText(c, t["text"], "field.text");
    if (t.contains("placeholder")) tf.placeholder = checkedText(c, t["placeholder"], "field.placeholder");
    if (t.contains("maxLength")) {
        const json& m = t["maxLength"];
        // Both bounds are tested on the wide type, so 0 and -1 are refused before the conversion
        // to unsigned, where -1 would turn into a huge limit. 10.0 is refused too, not being a
        // JSON integer.
        if (!m.is_number_integer() || m.get<long long>() < 1 || m.get<long long>() > 4096)
            c.fail("field.maxLength", "expected a positive integer up to 4096");
        tf.maxLength = t["maxLength"].get<unsigned>();
    }
    return tf;
}

// A binding as written; its class, operation and argument are checked once every object exists.
Binding bindingOf(const Context& c, const json& b, const std::string& where) {
    checkKeys(c, b, {"target", "class", "op", "text", "int", "object"}, where);
    Binding binding;
    // A missing target stays empty, which checkBindings takes as a request to go by the class
    // alone.
    if (b.contains("target")) binding.target = checkedText(c, b["target"], where + ".target");
    if (!b.contains("class")) c.fail(where + ".class", "missing behaviour class");
    if (!b.contains("op")) c.fail(where + ".op", "missing operation");
    binding.behaviourClass = checkedText(c, b["class"], where + ".class");
    binding.operation = checkedText(c, b["op"], where + ".op");
    binding.argument = argumentOf(c, b, where);
    return binding;
}

// Used both while parsing and in checkBindings, so the two report the same place. The index counts
// from 0: the third binding is button.bindings[2].
std::string bindingName(size_t index) { return "button.bindings[" + std::to_string(index) + "]"; }

const char* argumentWanted(ArgType t) {
    return t == ArgType::None ? "no argument" : t == ArgType::Text ? "a text" : t == ArgType::Int ? "an integer"
                                                                                                  : "an object name";
}

// Kinds must match exactly, with no conversion: an operation that takes an integer refuses the
// text "3", and one that takes none refuses whatever is given. Object and Text stay apart although
// an object's name is also held in the argument's text.
bool argumentFits(ArgType expected, Argument::Kind given) {
    return (expected == ArgType::None && given == Argument::Kind::None) ||
           (expected == ArgType::Text && given == Argument::Kind::Text) ||
           (expected == ArgType::Int && given == Argument::Kind::Int) ||
           (expected == ArgType::Object && given == Argument::Kind::Object);
}

// Builds a scene in two passes: every object and behaviour first, then the field values, references
// and bindings, which may name any object of the scene.
class SceneBuilder {
public:
    SceneBuilder(const SceneLoader& loader, const BehaviourRegistry& registry, const std::string& file, Scene& scene)
        : loader_(loader), registry_(registry), file_(file), scene_(scene) {}

    // Call this for every top-level object first, then bindFields, then checkBindings; the later
    // two look names up in the finished scene.
    void object(const json& o, Object* parent);
    void bindFields() const;
    void checkBindings() const;

private:
    // A behaviour already attached whose fields are still to be set. fields points into the JSON
    // being built from, so that document must stay alive and unchanged until bindFields is done;
    // it is null when no fields were written.
    struct PendingBehaviour {
        Behaviour* behaviour;
        const json* fields;
        bool fieldsByName;
        Context where;
    };
    // Holds the object and an index, not a pointer to the binding: the bindings list can still
    // grow and the Button is assigned to the object only after parsing, so such a pointer would
    // not last.
    struct PendingBinding {
        Object* object;
        size_t index;
        Context where;
    };

    Context contextOf(const json& o, const Object* parent) const;
    Button button(const Context& c, const json& bt, Object& obj);
    void behaviours(const Context& c, const json& list, Object& obj);

    const SceneLoader& loader_;
    const BehaviourRegistry& registry_;
    const std::string& file_;
    Scene& scene_;
    std::vector<PendingBehaviour> behaviours_;
    std::vector<PendingBinding> bindings_;
};

// Fills in the origin, then the name, as soon as each is known, so that later checks can say which
// object is at fault. It runs before the object is added, which is why finding the name already in
// the scene means a duplicate.
Context SceneBuilder::contextOf(const json& o, const Object* parent) const {
    Context c{file_, "", ""};
    if (!o.is_object()) c.fail("", "an object is a JSON object");
    if (o.contains("$origin") && o["$origin"].is_string()) c.origin = o["$origin"].get<std::string>();
    if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())
        c.fail("name", "every object needs a name");
    c.object = o["name"].get<std::string>();
    checkKeys(c, o,
              {"name", "rect", "colour", "active", "image", "label", "button", "field", "behaviours", "children",
               "comment", "$origin"},
              "");
    if (scene_.find(c.object)) c.fail("name", "the name is used twice in the scene");
    int depth = 0;  // objects nested this deep are no screen, and would exhaust the stack
    for (const Object* p = parent; p; p = p->parent)
        if (++depth > 64) c.fail("children", "objects nest more than 64 deep");
    return c;
}

// Adds the object before reading its parts, since the children need its address as their parent
// and the queues need it too. Parents therefore enter the scene before their children.
void SceneBuilder::object(const json& o, Object* parent) {
    const Context c = contextOf(o, parent);
    Object& obj = scene_.addObject(c.object, parent);
    // Rectangles are absolute, so copying the parent's makes the child cover it exactly: under a
    // parent at {10, 20, 100, 50} it gets {10, 20, 100, 50}, not an offset from it. A top-level
    // object without one covers the whole scene.
    if (o.contains("rect")) obj.rect = rectOf(c, o["rect"]);
    else if (parent) obj.rect = parent->rect;
    else obj.rect = {0, 0, kSceneWidth, kSceneHeight};
    if (o.contains("colour")) obj.colour = colourOf(c, o["colour"], "colour");
    if (o.contains("active")) obj.active = checkedBool(c, o["active"], "active");
    if (o.contains("image")) obj.image = imageOf(c, o["image"]);
    if (o.contains("label")) obj.label = labelOf(c, o["label"]);
    if (o.contains("field")) obj.textField = textFieldOf(c, o["field"]);
    if (o.contains("button")) obj.button = button(c, o["button"], obj);
    if (o.contains("behaviours")) behaviours(c, o["behaviours"], obj);
    if (o.contains("children")) {
        if (!o["children"].is_array()) c.fail("children", "expected a list of objects");
        for (const json& child : o["children"]) object(child, &obj);
    }
}

Button SceneBuilder::button(const Context& c, const json& bt, Object& obj) {
    checkKeys(c, bt, {"tappable", "bindings", "keys", "name"}, "button");
    Button button;
    if (bt.contains("keys")) {
        if (!bt["keys"].is_array()) c.fail("button.keys", "expected a list of key names");
        for (const json& k : bt["keys"]) button.keys.push_back(checkedText(c, k, "button.keys"));
    }
    if (bt.contains("name")) button.name = checkedText(c, bt["name"], "button.name");  // what a screen reader says
    if (bt.contains("tappable")) button.tappable = checkedBool(c, bt["tappable"], "button.tappable");
    if (bt.contains("bindings")) {
        if (!bt["bindings"].is_array()) c.fail("button.bindings", "expected a list of bindings");
        for (const json& b : bt["bindings"]) {
            button.bindings.push_back(bindingOf(c, b, bindingName(button.bindings.size())));
            bindings_.push_back({&obj, button.bindings.size() - 1, c});
        }
    }
    return button;
}

// Creates and attaches each behaviour at once but only queues its fields, because a reference may
// name an object that appears later in the document.
void SceneBuilder::behaviours(const Context& c, const json& list, Object& obj) {
    if (!list.is_array()) c.fail("behaviours", "expected a list of behaviours");
    for (const json& b : list) {
        checkKeys(c, b, {"class", "fields", "fieldsByName"}, "behaviours");
        if (!b.contains("class")) c.fail("behaviours.class", "missing behaviour class");
        const std::string& cls = checkedText(c, b["class"], "behaviours.class");
        const ClassInfo* info = registry_.find(cls);
        if (!info) c.fail("behaviours.class", "unknown behaviour class '" + cls + "'");
        Behaviour& made = scene_.attach(obj, info->create());
        const json* fields = nullptr;
        if (b.contains("fields")) {
            if (!b["fields"].is_object()) c.fail("fields", "expected an object of field values");
            fields = &b["fields"];
        }
        const bool byName = b.contains("fieldsByName") && checkedBool(c, b["fieldsByName"], "fieldsByName");
        behaviours_.push_back({&made, fields, byName, c});
    }
}

// Values written in the document are set first; then, with fieldsByName, references left out are
// looked up by field name. A written field that the class does not have is an error.
void SceneBuilder::bindFields() const {
    for (const PendingBehaviour& p : behaviours_) {
        const ClassInfo& info = p.behaviour->classInfo();
        // The origin is folded into the file text here because toFieldValue takes a file and an
        // object but no origin.
        const std::string where = p.where.origin.empty() ? file_ : file_ + " (" + p.where.origin + ")";
        if (p.fields) {
            for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
                const FieldInfo* f = info.field(it.key());
                if (!f) throw LoadError(where, p.where.object, it.key(), info.name + " has no such field");
                f->set(*p.behaviour, loader_.toFieldValue(*f, it.value(), scene_, where, p.where.object));
            }
        }
        if (!p.fieldsByName) continue;
        // Every reference not given refers to the object that carries the field's name, if there is one.
        for (const FieldInfo& f : info.fields) {
            if (f.type != FieldType::ObjectRef && f.type != FieldType::BehaviourRef) continue;
            // Being present is what counts, not the value: a reference written as null is kept
            // null and not filled in by name.
            if (p.fields && p.fields->contains(f.name)) continue;
            // No object of that name leaves the field as it was. If there is one but it lacks the
            // behaviour class a BehaviourRef asks for, toFieldValue below still fails.
            if (!scene_.find(f.name)) continue;
            f.set(*p.behaviour, loader_.toFieldValue(f, json(f.name), scene_, where, p.where.object));
        }
    }
}

// The class has to be found first, as its table holds the operations, and the operation tells
// which argument is allowed. An object argument must name an object of the scene, and a target
// must carry a behaviour of the class. Nothing is changed here.
void SceneBuilder::checkBindings() const {
    for (const PendingBinding& pb : bindings_) {
        const Binding& b = pb.object->button->bindings[pb.index];
        const Context& c = pb.where;
        const std::string where = bindingName(pb.index);
        const ClassInfo* info = registry_.find(b.behaviourClass);
        if (!info) c.fail(where + ".class", "unknown behaviour class '" + b.behaviourClass + "'");
        const OperationInfo* op = info->operation(b.operation);
        if (!op) c.fail(where + ".op", b.behaviourClass + " has no operation '" + b.operation + "'");
        if (!argumentFits(op->argType, b.argument.kind))
            c.fail(where, b.behaviourClass + "." + b.operation + " takes " + argumentWanted(op->argType));
        if (b.argument.kind == Argument::Kind::Object && !scene_.find(b.argument.text))
            c.fail(where + ".object", "no object named '" + b.argument.text + "'");
        if (!b.target.empty()) {
            Object* t = scene_.find(b.target);
            if (!t) c.fail(where + ".target", "no object named '" + b.target + "'");
            if (!t->behaviour(b.behaviourClass))
                c.fail(where + ".target", "object '" + b.target + "' carries no " + b.behaviourClass);
            continue;
        }
        // Without a target the scene must hold exactly one behaviour of the class: never a silent pick.
        int count = 0;
        for (const auto& beh : scene_.behaviours())
            if (beh->classInfo().name == b.behaviourClass) ++count;
        if (count > 1)
            c.fail(where + ".target", std::to_string(count) + " objects carry " + b.behaviourClass +
                                          ": say which one with \"target\"");
    }
}

}  // namespace

// The field's declared type decides which JSON is accepted. For the two reference types null means
// no reference; otherwise they need an object name found in the scene, so the scene's objects must
// be built before this is called.
FieldValue SceneLoader::toFieldValue(const FieldInfo& f, const json& v, const Scene& scene, const std::string& file,
                                     const std::string& object) const {
    Context c{file, "", object};
    switch (f.type) {
        case FieldType::Int:
            if (!v.is_number_integer()) c.fail(f.name, "expected an integer");
            if (v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX) c.fail(f.name, "integer out of range");
            return v.get<int>();
        case FieldType::Float:
            return checkedNumber(c, v, f.name);
        case FieldType::Bool:
            return checkedBool(c, v, f.name);
        case FieldType::Text:
            return checkedText(c, v, f.name);
        case FieldType::TextList: {
            if (!v.is_array()) c.fail(f.name, "expected a list of texts");
            std::vector<std::string> list;
            for (const auto& item : v) list.push_back(checkedText(c, item, f.name));
            return list;
        }
        case FieldType::ObjectRef: {
            if (v.is_null()) return static_cast<Object*>(nullptr);
            Object* o = scene.find(checkedText(c, v, f.name));
            if (!o) c.fail(f.name, "no object named '" + v.get<std::string>() + "' in the scene");
            return o;
        }
        case FieldType::BehaviourRef: {
            if (v.is_null()) return static_cast<Behaviour*>(nullptr);
            const std::string& name = checkedText(c, v, f.name);
            Object* o = scene.find(name);
            if (!o) c.fail(f.name, "no object named '" + name + "' in the scene");
            Behaviour* b = o->behaviour(f.refClass);
            if (!b) c.fail(f.name, "object '" + name + "' carries no " + f.refClass);
            return b;
        }
    }
    // Every type listed above returns or fails in its own case, so only a value outside them gets
    // here.
    c.fail(f.name, "unsupported field type");
}

namespace {

// Every failure, whatever its cause, is reported as a LoadError that names the file.
template <class F>
auto namingTheFile(const std::string& file, F&& f) {
    // LoadError is caught first because it is itself a std::exception: it passes through with its
    // object and field intact, while others are wrapped with just the file.
    try {
        return f();
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& e) {  // a value of the wrong kind deep in the document, say
        throw LoadError(file, "", "", e.what());
    }
}

}  // namespace

json SceneLoader::objectsOf(const json& doc, const std::string& file, const std::string& variant) const {
    Context top{file, "", ""};
    // Before anything copies or walks it: every walk below recurses once per level.
    if (nestsDeeperThan(doc)) top.fail("", JsonTooDeep().what());
    if (!doc.is_object()) top.fail("", "a scene file is a JSON object");
    checkKeys(top, doc, {"about", "version", "scene", "objects", "shapes", "comment", "params", "variants"}, "");
    if (!doc.contains("version") || !doc["version"].is_number_integer())
        top.fail("version", "missing format version");
    const int version = doc["version"].get<int>();
    if (version != 1 && version != kSceneFormatVersion)
        top.fail("version", "unsupported format version " + doc["version"].dump());
    if (!doc.contains("objects") || !doc["objects"].is_array()) top.fail("objects", "expected a list of objects");
    // A version 1 file is refused even if only the caller's variant is set, since its objects are
    // returned without passing through the expander, which is what fills in parameters.
    if (version != kSceneFormatVersion && (doc.contains("params") || doc.contains("variants") || !variant.empty()))
        top.fail("params", "only a version 2 scene takes parameters");
    // Version 2 writes prefabs, styles and relative places; expanded, it is a plain tree like version 1.
    return version == kSceneFormatVersion ? expander_.expand(doc, file, variant) : doc["objects"];
}

std::unique_ptr<Scene> SceneLoader::load(const json& doc, const std::string& file, const std::string& sceneName,
                                         Services& services, const std::string& variant) const {
    return namingTheFile(file, [&] {
        auto scene = build(objectsOf(doc, file, variant), file, sceneName, services);
        if (doc.contains("shapes")) readShapes(doc["shapes"], *scene, file);
        return scene;
    });
}

// objects must stay untouched until bindFields returns, as the builder's queue points into it. All
// top-level objects go in before fields are bound, so the first may refer to the last.
std::unique_ptr<Scene> SceneLoader::build(const json& objects, const std::string& file, const std::string& sceneName,
                                          Services& services) const {
    auto scene = std::make_unique<Scene>(sceneName, services);
    scene->setRegistry(&registry_);  // behaviours attached at run time come from the same classes
    SceneBuilder builder(*this, registry_, file, *scene);
    for (const json& o : objects) builder.object(o, nullptr);
    builder.bindFields();
    builder.checkBindings();
    return scene;
}

std::unique_ptr<Scene> SceneLoader::loadFile(const std::string& path, const std::string& sceneName,
                                             Services& services) const {
    return load(readJsonFile(path), path, sceneName, services);
}

std::unique_ptr<Scene> SceneLoader::loadFileCached(const std::string& path, const std::string& sceneName,
                                                   Services& services, const std::string& variant) const {
    return namingTheFile(path, [&] {
        // Read and expanded once a variant; every later load of the scene is built from that copy.
        std::error_code ec;
        // The error_code form does not throw; a failed look-up is handled below. Taking the time
        // before the read means a file changed in between is stored with the older time and read
        // again on the next call.
        const auto stamp = std::filesystem::last_write_time(path, ec);
        // Variants of one template expand differently, so each has its own entry: a.json with
        // variant gold is kept as a.json#gold, without one as a.json.
        const std::string key = variant.empty() ? path : path + "#" + variant;
        auto it = cache_.find(key);
        if (it == cache_.end() || ec || it->second.stamp != stamp) {
            const json doc = readJsonFile(path);
            json objects = objectsOf(doc, path, variant);
            json shapes = doc.contains("shapes") ? doc["shapes"] : json();
            // Without a time there is no way to tell later whether the file changed, so this scene
            // is built from the local copies and nothing is stored.
            if (ec) {
                auto scene = build(objects, path, sceneName, services);
                readShapes(shapes, *scene, path);
                return scene;
            }
            it = cache_.insert_or_assign(key, Cached{stamp, std::move(objects), std::move(shapes)}).first;
        }
        auto scene = build(it->second.objects, path, sceneName, services);
        readShapes(it->second.shapes, *scene, path);
        return scene;
    });
}

}  // namespace engine
