/*
 * Turns a scene document with prefabs, loops, named styles and layouts into plain nested objects
 * with absolute rects. The work goes down the tree: the children of one parent are first expanded
 * into concrete objects, then given places, then built, and building an object does the same for
 * its own children inside its new rect. Parameters are put into a prefab's object before its
 * children are looked at, so a nested instance sees finished values. Styles and prefab files are
 * read on first use and kept by the expander, while the counters against runaway files belong to a
 * single expansion. Errors are raised through a context that names the file and the object.
 */
#include "engine/SceneExpander.hpp"

#include "engine/Geometry.hpp"
#include "engine/JsonDepth.hpp"
#include "engine/LoadContext.hpp"
#include "engine/SceneLoader.hpp"
#include "engine/Utf8.hpp"

#include <set>

namespace engine {

using nlohmann::json;

namespace {

// A prefab inside a prefab inside a prefab... stops here, so a prefab that instances itself fails.
constexpr int kMaxPrefabDepth = 12;
// No screen of the game comes near this many objects; a file that asks for more is a mistake.
constexpr size_t kMaxObjects = 20000;
// Objects inside objects this deep are no screen either (and would exhaust the stack).
constexpr int kMaxNesting = 64;

// The keys an object may carry once its prefab is expanded. The instance keys below are used up by
// instances() and not copied, so build() refuses one that is left over, such as "params" on an
// object that names no prefab.
const std::set<std::string> kObjectKeys = {"name",   "rect",  "size",   "anchor",     "offset", "style",
                                           "colour", "active", "image", "label",      "button", "field",
                                           "behaviours", "layout", "children", "comment"};
const std::set<std::string> kInstanceKeys = {"prefab", "params", "for", "each"};

// The expander names its place in the file as the loader does.
using Where = LoadContext;

float num(const Where& w, const json& v, const std::string& field) { return checkedNumber(w, v, field); }

// [a, b] or a single number standing for both.
std::pair<float, float> pairOf(const Where& w, const json& v, const std::string& field) {
    // A spacing of 8 gives {8, 8}, and [8, 4] gives {8, 4}.
    if (v.is_number()) return {num(w, v, field), num(w, v, field)};
    if (!v.is_array() || v.size() != 2) w.fail(field, "expected a number or [x, y]");
    return {num(w, v[0], field), num(w, v[1], field)};
}

// The cast matters: std::isalnum is undefined for a negative char, which a byte of a UTF-8 letter
// can be.
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text of a parameter that stands among other characters. A parameter that is the whole string
// does not come here, since substitute() returns its value untouched.
std::string textOfParam(const Where& w, const std::string& name, const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    // dump() writes 0.5 as 0.5, where std::to_string would write 0.500000.
    if (v.is_number()) return v.dump();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // No value is returned after this, so fail() must not come back; the checks throughout these
    // functions count on that too.
    w.fail("params." + name, "a list or object parameter can only stand alone in a text");
}

// Returns a copy of v with ${name} replaced in its string values, at any depth; object keys are
// copied as they are. Inserted values are not scanned again, so a ${ inside a parameter's value
// stays as text.
json substitute(const Where& w, const json& v, const json& params) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s.find("${") == std::string::npos) return v;
        std::string out;
        size_t i = 0;
        while (i < s.size()) {
            // With n = 3, "a${n}b" finds at = 1 and end = 4, appends "a" and then "3", and goes on
            // from i = 5, where no further ${ is found and "b" is appended.
            const size_t at = s.find("${", i);
            if (at == std::string::npos) {
                out.append(s, i, std::string::npos);
                break;
            }
            const size_t end = s.find('}', at);
            if (end == std::string::npos) w.fail("", "unclosed ${ in \"" + s + "\"");
            const std::string name = s.substr(at + 2, end - at - 2);
            if (name.empty() || !std::all_of(name.begin(), name.end(), isIdentChar))
                w.fail("", "bad parameter name in \"" + s + "\"");
            if (!params.contains(name)) w.fail("", "unknown parameter '" + name + "'");
            // Keeps the type: "${n}" alone with n = 3 gives the number 3 and not the text "3".
            // This is how a rect entry, a list or a whole object can be a parameter.
            if (at == 0 && end == s.size() - 1) return params[name];  // the value as it is
            out.append(s, i, at - i);
            out += textOfParam(w, name, params[name]);
            i = end + 1;
        }
        return out;
    }
    if (v.is_array()) {
        json a = json::array();
        for (const json& x : v) a.push_back(substitute(w, x, params));
        return a;
    }
    if (v.is_object()) {
        json o = json::object();
        for (auto it = v.begin(); it != v.end(); ++it) o[it.key()] = substitute(w, it.value(), params);
        return o;
    }
    return v;
}

// The values one loop of a repetition runs over.
std::vector<json> loopValues(const Where& w, const json& loop, std::string& var) {
    if (!loop.is_object() || !loop.contains("var") || !loop["var"].is_string())
        w.fail("for", "each loop is {\"var\": NAME, \"from\": A, \"to\": B} or {\"var\": NAME, \"in\": ...}");
    var = loop["var"].get<std::string>();
    // A misspelt key is refused here, as it would otherwise go unnoticed.
    for (auto it = loop.begin(); it != loop.end(); ++it)
        if (it.key() != "var" && it.key() != "from" && it.key() != "to" && it.key() != "in")
            w.fail("for." + it.key(), "unknown key");
    std::vector<json> values;
    // "in" goes before a count: when it is present, "from" and "to" are not read. An empty list or
    // text gives no values, and so no instances.
    if (loop.contains("in")) {
        const json& in = loop["in"];
        if (in.is_array()) {
            for (const json& x : in) values.push_back(x);
        } else if (in.is_string()) {
            const std::string& s = in.get_ref<const std::string&>();
            for (size_t i = 0; i < s.size();) {  // one value per letter
                // A letter can take several bytes, so the step comes from its first byte. substr
                // stops at the end of the text if the last letter is cut short.
                const size_t len = utf8Length(static_cast<unsigned char>(s[i]));
                values.push_back(s.substr(i, len));
                i += len;
            }
        } else {
            w.fail("for.in", "expected a list or a text");
        }
        return values;
    }
    if (!loop.contains("from") || !loop.contains("to") || !loop["from"].is_number_integer() ||
        !loop["to"].is_number_integer())
        w.fail("for", "a counting loop needs integer \"from\" and \"to\"");
    const long long from = loop["from"].get<long long>(), to = loop["to"].get<long long>();
    if (to < from || to - from > 10000) w.fail("for", "\"to\" must be at least \"from\", and not 10000 more");
    // Both ends count: from 1 to 3 gives 1, 2 and 3, and equal ends give one value.
    for (long long n = from; n <= to; ++n) values.push_back(n);
    return values;
}

// Every parameter set of an instance: one, or one per step of its loops or per entry of its list.
std::vector<json> parameterSets(const Where& w, const json& inst) {
    json base = json::object();
    if (inst.contains("params")) {
        if (!inst["params"].is_object()) w.fail("params", "expected an object of parameter values");
        base = inst["params"];
    }
    // Starting from one set means that an instance without "for" or "each" is made once, and that
    // the first loop has something to multiply.
    std::vector<json> sets{base};
    if (inst.contains("for") && inst.contains("each")) w.fail("each", "an instance repeats with for or each, not both");
    if (inst.contains("for")) {
        const json& loops = inst["for"];
        if (!loops.is_array() || loops.empty()) w.fail("for", "expected a list of loops");
        // Each loop multiplies the sets made so far, so the first loop changes slowest. With r
        // from 0 to 1 and c from 0 to 1 the order is (0,0), (0,1), (1,0), (1,1), which is also the
        // order in which a layout fills its places.
        for (const json& loop : loops) {
            std::string var;
            const std::vector<json> values = loopValues(w, loop, var);
            // Tested before the product is built, so that a few long loops cannot fill the memory
            // first.
            if (sets.size() * values.size() > kMaxObjects) w.fail("for", "the loops make too many instances");
            std::vector<json> next;
            for (const json& s : sets)
                for (const json& v : values) {
                    // Catches a variable that repeats an earlier loop's name or one already given
                    // in "params"; without this the later value would silently win.
                    if (s.contains(var)) w.fail("for", "the loop variable '" + var + "' is given twice");
                    json t = s;
                    t[var] = v;
                    next.push_back(std::move(t));
                }
            sets = std::move(next);
        }
    }
    if (inst.contains("each")) {
        const json& list = inst["each"];
        if (!list.is_array()) w.fail("each", "expected a list of parameter sets");
        std::vector<json> next;
        for (const json& entry : list) {
            if (!entry.is_object()) w.fail("each", "each entry is an object of parameter values");
            // An entry goes over the shared params: with params {a: 1, b: 2}, the entry {b: 5}
            // gives {a: 1, b: 5}. An empty list makes no instances.
            json t = base;
            for (auto it = entry.begin(); it != entry.end(); ++it) t[it.key()] = it.value();
            next.push_back(std::move(t));
        }
        sets = std::move(next);
    }
    return sets;
}

// Lines a box up with an edge, a corner or the middle of its parent, then adds the offset. The
// offset always counts right and down, so a box on the right needs a negative x to move inwards:
// 20 by 10 at the bottom-right of a 100 by 50 parent at (0, 0), with offset (-5, -5), lands at
// (75, 35).
Rect anchored(const Where& w, const Rect& parent, float width, float height, const std::string& anchor,
              std::pair<float, float> offset) {
    float x = parent.x, y = parent.y;
    const float midX = parent.x + (parent.w - width) / 2, midY = parent.y + (parent.h - height) / 2;
    const float right = parent.x + parent.w - width, bottom = parent.y + parent.h - height;
    if (anchor == "top-left") {
    } else if (anchor == "top") x = midX;
    else if (anchor == "top-right") x = right;
    else if (anchor == "left") y = midY;
    else if (anchor == "centre") x = midX, y = midY;
    else if (anchor == "right") x = right, y = midY;
    else if (anchor == "bottom-left") y = bottom;
    else if (anchor == "bottom") x = midX, y = bottom;
    else if (anchor == "bottom-right") x = right, y = bottom;
    else w.fail("anchor", "expected centre, top, bottom, left, right, top-left, top-right, bottom-left or bottom-right");
    return {x + offset.first, y + offset.second, width, height};
}

json rectJson(const Rect& r) { return json::array({r.x, r.y, r.w, r.h}); }

}  // namespace

// The state of one expand() call. It holds references to the expander and the file name, so it
// must not outlive that call.
struct Expansion {
    SceneExpander& ex;
    const std::string& file;
    size_t made = 0;  // objects expanded so far
    int nesting = 0;  // how deep inside other objects the one being built is

    // A concrete object: its document after prefab expansion, where it came from, and how deep.
    struct Concrete {
        json doc;
        std::string origin;
        // Counts the prefabs around the object and not its parents; children inherit it, and
        // instances() checks it.
        int depth;
    };

    // Appends to out what one entry of a children list stands for: itself if it names no prefab,
    // otherwise one object per parameter set, which can be none.
    void instances(const json& o, const std::string& origin, int depth, std::vector<Concrete>& out) {
        // The name is read only from an object, because json::value throws its own error on other
        // types, before the clearer message below could be given.
        Where w{file, origin, o.is_object() ? o.value("name", std::string()) : std::string()};
        if (!o.is_object()) w.fail("", "an object is a JSON object");
        if (!o.contains("prefab")) {
            out.push_back({o, origin, depth});
            return;
        }
        if (!o["prefab"].is_string()) w.fail("prefab", "expected the name of a prefab");
        const std::string name = o["prefab"].get<std::string>();
        w.object = o.value("name", "instance of " + name);
        // Scene entries start at depth 0 and a prefab's children are one deeper than the instance.
        // A prefab that holds itself climbs one step each round and is stopped at 12.
        if (depth >= kMaxPrefabDepth) w.fail("prefab", "prefabs nest too deep (does '" + name + "' instance itself?)");
        // The reference is used for every parameter set, while the recursion may load more
        // prefabs, so the expander's cache must not move its entries when it grows.
        const json& pf = ex.prefab(name, file, w.object);
        const std::string pfFile = "data/scenes/prefabs/" + name + ".json";
        for (const json& set : parameterSets(w, o)) {
            // Starts from the prefab's defaults. A loop variable is a parameter like the others,
            // so the prefab must declare it in its "params".
            json params = pf["params"];
            for (auto it = set.begin(); it != set.end(); ++it) {
                if (!params.contains(it.key()))
                    w.fail("params." + it.key(), "prefab '" + name + "' takes no such parameter");
                params[it.key()] = it.value();
            }
            // A null default marks a parameter that the instance has to give. It is tested after
            // the merge, so an explicit null from the instance is refused as well.
            for (auto it = params.begin(); it != params.end(); ++it)
                if (it.value().is_null()) w.fail("params." + it.key(), "prefab '" + name + "' needs this parameter");
            // Mistakes in the prefab's own text are reported against the prefab, while those in
            // the instance's keys below are reported with w.
            Where pw{file, "prefab " + pfFile, ""};
            json obj = substitute(pw, pf["object"], params);
            // A rect given by the instance replaces the prefab's whole place; a size replaces its rect.
            if (o.contains("rect"))
                for (const char* k : {"size", "anchor", "offset"}) obj.erase(k);
            // The anchor and offset of the prefab stay, so an instance can resize it in place. The
            // erasing must come before the loop below, which puts in the instance's own keys.
            if (o.contains("size")) obj.erase("rect");
            // The instance's keys replace the prefab's whole, without merging: a "label" here
            // drops the prefab's label entirely. Their values may use the parameters too, so the
            // name "cell${n}" with n from 1 to 2 gives "cell1" and "cell2".
            for (auto it = o.begin(); it != o.end(); ++it) {
                if (kInstanceKeys.count(it.key()) || it.key() == "comment") continue;
                if (!kObjectKeys.count(it.key())) w.fail(it.key(), "unknown key");
                obj[it.key()] = substitute(w, it.value(), params);
            }
            const std::string instName = obj.value("name", std::string());
            std::string where = "prefab " + pfFile + ", instance " + instName;
            if (!origin.empty()) where += ", inside " + origin;
            // The object has no "prefab" key at this point, as prefab() refuses one and the loop
            // above skips it. The call therefore just records it, one level deeper, so that
            // instances among its children count from there.
            instances(obj, where, depth + 1, out);
        }
    }

    // Only a name needs the styles file. Other values pass as they are, so a scene that names no
    // style and no colour does not load it.
    json colour(const Where& w, const json& v, const std::string& field) {
        if (!v.is_string()) return v;
        const SceneExpander::Styles& st = ex.styles(file);
        const std::string& name = v.get_ref<const std::string&>();
        if (!st.colours.contains(name)) w.fail(field, "no colour named '" + name + "' in styles.json");
        return st.colours[name];
    }

    // Fills only the gaps: a label with size 40 keeps it under a style of size 30 and takes the
    // style's other keys.
    void applyTextStyle(const Where& w, json& label, const std::string& style) {
        const SceneExpander::Styles& st = ex.styles(file);
        if (!st.text.contains(style)) w.fail("label.style", "no text style named '" + style + "' in styles.json");
        const json& ts = st.text[style];
        for (auto it = ts.begin(); it != ts.end(); ++it)
            if (!label.contains(it.key())) label[it.key()] = it.value();
    }

    // Builds one concrete object at its absolute place, then its children inside it.
    json build(const Concrete& c, const Rect& place) {
        const json& o = c.doc;
        Where w{file, c.origin, o.value("name", std::string())};
        // Counts over the whole tree, unlike nesting, which goes back down when a branch is done.
        if (++made > kMaxObjects) w.fail("", "the scene has more than " + std::to_string(kMaxObjects) + " objects");
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!kObjectKeys.count(it.key())) w.fail(it.key(), "unknown key");
        json out = json::object();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& k = it.key();
            // These keys are used up here or in children(). "children" is added again below in its
            // built form.
            if (k == "size" || k == "anchor" || k == "offset" || k == "style" || k == "layout" || k == "children" ||
                k == "comment")
                continue;
            out[k] = it.value();
        }
        // Replaces a rect relative to the parent, if one was copied above, with the absolute
        // place.
        out["rect"] = rectJson(place);
        // An object outside any prefab instance has an empty origin and gets no such key. It is
        // set after the key check, so a file cannot supply it itself.
        if (!c.origin.empty()) out["$origin"] = c.origin;

        std::string textStyle;
        if (o.contains("style")) {
            if (!o["style"].is_string()) w.fail("style", "expected the name of a box style");
            const std::string& s = o["style"].get_ref<const std::string&>();
            const SceneExpander::Styles& st = ex.styles(file);
            if (!st.boxes.contains(s)) w.fail("style", "no box style named '" + s + "' in styles.json");
            const json& box = st.boxes[s];
            // The box style gives way to what the object says itself, key by key. The image is
            // added even when the box has neither radius nor blocks.
            if (box.contains("colour") && !out.contains("colour")) out["colour"] = box["colour"];
            if (!out.contains("image")) out["image"] = json::object();
            if (!out["image"].is_object()) w.fail("image", "expected a JSON object");
            if (box.contains("radius") && !out["image"].contains("radius")) out["image"]["radius"] = box["radius"];
            if (box.contains("blocks") && !out["image"].contains("blocks")) out["image"]["blocks"] = box["blocks"];
            // Kept for the label further down. A style named by the label itself takes its place,
            // and without a label it has no effect. styles() has already checked that it is the
            // name of a text style.
            if (box.contains("text")) textStyle = box["text"].get<std::string>();
        }
        if (out.contains("colour")) out["colour"] = colour(w, out["colour"], "colour");
        if (out.contains("label")) {
            json& label = out["label"];
            if (!label.is_object()) w.fail("label", "expected a JSON object");
            if (label.contains("style")) {
                if (!label["style"].is_string()) w.fail("label.style", "expected the name of a text style");
                textStyle = label["style"].get<std::string>();
                label.erase("style");
            }
            if (!textStyle.empty()) applyTextStyle(w, label, textStyle);
            if (label.contains("colour")) label["colour"] = colour(w, label["colour"], "label.colour");
        }
        if (o.contains("children")) {
            if (!o["children"].is_array()) w.fail("children", "expected a list of objects");
            // Raised around the recursion and lowered after it, so it holds the present depth. The
            // test comes before the call, which keeps the stack bounded.
            if (++nesting > kMaxNesting) w.fail("children", "objects nest more than " + std::to_string(kMaxNesting) + " deep");
            out["children"] = children(o["children"], place, o.contains("layout") ? &o["layout"] : nullptr, w,
                                       c.origin, c.depth);
            --nesting;
        } else if (o.contains("layout")) {
            w.fail("layout", "a layout arranges children, and there are none");
        }
        return out;
    }

    // Expands, places and builds the children of one parent. Places are worked out for the full
    // list before anything is built, because a layout needs the number and sizes of its children
    // first.
    json children(const json& list, const Rect& parent, const json* layout, const Where& pw,
                  const std::string& origin, int depth) {
        std::vector<Concrete> objs;
        // One entry can become many objects. They stay in file order, with the copies of an
        // instance side by side.
        for (const json& child : list) instances(child, origin, depth, objs);

        // Which children the layout places, and their sizes.
        std::vector<Rect> places(objs.size());
        // Indexes into objs of the children the layout places, with sizes running parallel to it.
        std::vector<size_t> arranged;
        std::vector<std::pair<float, float>> sizes;
        // A negative width means that the layout gave no cell size.
        std::pair<float, float> cell{-1, -1};
        if (layout) {
            if (!layout->is_object()) pw.fail("layout", "expected a JSON object");
            for (auto it = layout->begin(); it != layout->end(); ++it)
                if (it.key() != "arrange" && it.key() != "cell" && it.key() != "spacing" && it.key() != "padding" &&
                    it.key() != "columns" && it.key() != "align")
                    pw.fail("layout." + it.key(), "unknown key");
            if (layout->contains("cell")) cell = pairOf(pw, (*layout)["cell"], "layout.cell");
        }
        for (size_t i = 0; i < objs.size(); ++i) {
            const json& o = objs[i].doc;
            Where w{file, objs[i].origin, o.value("name", std::string())};
            if (o.contains("rect")) {
                const json& r = o["rect"];
                if (!r.is_array() || r.size() != 4) w.fail("rect", "expected [x, y, width, height]");
                // Relative to the parent: [10, 20, 30, 40] in a parent at (100, 50) becomes (110,
                // 70, 30, 40). A child with a rect takes no slot in the layout.
                places[i] = {parent.x + num(w, r[0], "rect"), parent.y + num(w, r[1], "rect"), num(w, r[2], "rect"),
                             num(w, r[3], "rect")};
                if (o.contains("size") || o.contains("anchor")) w.fail("rect", "give a rect or a size, not both");
                continue;
            }
            // An anchored child without a size is as large as its parent.
            std::pair<float, float> size{parent.w, parent.h};
            const bool hasSize = o.contains("size");
            if (hasSize) size = pairOf(w, o["size"], "size");
            // An anchor takes the child out of the layout. A size alone means the top-left corner
            // when there is no layout; inside one it only sets how large the arranged child is.
            if (o.contains("anchor") || (!layout && hasSize)) {
                if (o.contains("anchor") && !o["anchor"].is_string()) w.fail("anchor", "expected a text");
                const std::string anchor = o.value("anchor", std::string("top-left"));
                const auto offset = o.contains("offset") ? pairOf(w, o["offset"], "offset") : std::pair{0.f, 0.f};
                places[i] = anchored(w, parent, size.first, size.second, anchor, offset);
                continue;
            }
            if (!layout) {
                places[i] = parent;  // fills its parent
                continue;
            }
            if (!hasSize) {
                if (cell.first < 0) w.fail("size", "the parent's layout has no cell size, so this object needs one");
                size = cell;
            }
            arranged.push_back(i);
            sizes.push_back(size);
        }
        // Skipped when every child has its own place, since arrange() counts the gaps as one less
        // than the number of children.
        if (layout && !arranged.empty()) arrange(pw, *layout, parent, arranged, sizes, cell, places);

        json out = json::array();
        for (size_t i = 0; i < objs.size(); ++i) out.push_back(build(objs[i], places[i]));
        return out;
    }

    // Works out positions from the corner of an imaginary block, then puts that block into the
    // parent. Only the places listed in which are written; children with their own rect or anchor
    // keep theirs.
    void arrange(const Where& w, const json& layout, const Rect& parent, const std::vector<size_t>& which,
                 const std::vector<std::pair<float, float>>& sizes, std::pair<float, float> cell,
                 std::vector<Rect>& places) {
        const std::string kind = layout.value("arrange", std::string());
        const auto spacing = layout.contains("spacing") ? pairOf(w, layout["spacing"], "layout.spacing")
                                                        : std::pair{0.f, 0.f};
        const auto padding = layout.contains("padding") ? pairOf(w, layout["padding"], "layout.padding")
                                                        : std::pair{0.f, 0.f};
        const std::string align = layout.value("align", std::string("start"));
        if (align != "start" && align != "centre") w.fail("layout.align", "expected start or centre");
        std::vector<std::pair<float, float>> at(which.size());  // top-left of each, inside the block
        float blockW = 0, blockH = 0;
        if (kind == "row" || kind == "column") {
            const bool row = kind == "row";
            float pos = 0;
            for (size_t k = 0; k < which.size(); ++k) {
                const auto [cw, ch] = sizes[k];
                at[k] = row ? std::pair{pos, 0.f} : std::pair{0.f, pos};
                // Widths 10 and 20 with spacing 5 put the second child at 15 and leave pos at 40.
                // The block is 35 wide, as the gap after the last child is taken off again.
                pos += (row ? cw : ch) + (row ? spacing.first : spacing.second);
                blockW = row ? pos - spacing.first : std::max(blockW, cw);
                blockH = row ? std::max(blockH, ch) : pos - spacing.second;
            }
            // Needs the final block size, hence a second pass. In a row with heights 10 and 30,
            // the first child moves down by 10. This happens with either align, which only moves
            // the block as a whole.
            for (size_t k = 0; k < which.size(); ++k) {  // centred across the line
                if (row) at[k].second = (blockH - sizes[k].second) / 2;
                else at[k].first = (blockW - sizes[k].first) / 2;
            }
        } else if (kind == "grid") {
            // Tested before the count is used as a divisor below.
            if (!layout.contains("columns") || !layout["columns"].is_number_integer() || layout["columns"].get<int>() < 1)
                w.fail("layout.columns", "a grid needs a positive number of columns");
            if (cell.first < 0) w.fail("layout.cell", "a grid needs a cell size");
            const int columns = layout["columns"].get<int>();
            // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
            const int rows = (static_cast<int>(which.size()) + columns - 1) / columns;
            // Two children in a grid of 3 columns make a block 2 columns wide, so centring goes by
            // what is really there.
            const int usedColumns = std::min<int>(columns, static_cast<int>(which.size()));
            // Steps go by the cell and not by the child: with 3 columns, k = 4 is column 1 of row
            // 1. A child with its own size sits at the top-left of its cell.
            for (size_t k = 0; k < which.size(); ++k)
                at[k] = {(k % columns) * (cell.first + spacing.first), (k / columns) * (cell.second + spacing.second)};
            blockW = usedColumns * cell.first + (usedColumns - 1) * spacing.first;
            blockH = rows * cell.second + (rows - 1) * spacing.second;
        } else {
            w.fail("layout.arrange", "expected row, column or grid");
        }
        float x0 = parent.x + padding.first, y0 = parent.y + padding.second;
        // Centring replaces the padded start, so padding counts only with "start". A block 34 wide
        // in a parent 100 wide begins 33 in.
        if (align == "centre") {
            x0 = parent.x + (parent.w - blockW) / 2;
            y0 = parent.y + (parent.h - blockH) / 2;
        }
        for (size_t k = 0; k < which.size(); ++k)
            places[which[k]] = {x0 + at[k].first, y0 + at[k].second, sizes[k].first, sizes[k].second};
    }
};

namespace {

// The parameter values of a template's variant, over the defaults of its "params".
json variantParams(const Where& w, const json& doc, const std::string& variant) {
    json params = doc.contains("params") ? doc["params"] : json::object();
    if (!params.is_object()) w.fail("params", "expected an object of parameters and their defaults");
    const json variants = doc.contains("variants") ? doc["variants"] : json::object();
    if (!variants.is_object()) w.fail("variants", "expected an object of named parameter sets");
    // Every variant is checked, not just the chosen one, so a misspelt parameter shows up
    // whichever variant is loaded.
    for (auto v = variants.begin(); v != variants.end(); ++v) {
        if (!v.value().is_object()) w.fail("variants." + v.key(), "expected an object of parameter values");
        for (auto it = v.value().begin(); it != v.value().end(); ++it)
            if (!params.contains(it.key()))
                w.fail("variants." + v.key() + "." + it.key(), "the scene takes no such parameter");
    }
    if (!variant.empty()) {
        if (!variants.contains(variant)) w.fail("variants", "no variant named '" + variant + "'");
        for (auto it = variants[variant].begin(); it != variants[variant].end(); ++it) params[it.key()] = it.value();
    }
    // As with prefabs, a null default must be filled, here by the chosen variant.
    for (auto it = params.begin(); it != params.end(); ++it)
        if (it.value().is_null()) w.fail("params." + it.key(), "the scene needs this parameter");
    return params;
}

}  // namespace

// Returns the finished top-level list. The variant picks a named parameter set, and an empty one
// means the defaults alone.
json SceneExpander::expand(const json& doc, const std::string& file, const std::string& variant) {
    Where w{file, "", ""};
    // Instances are copied and substituted recursively: a document too deep for that is refused first.
    if (nestsDeeperThan(doc)) w.fail("", JsonTooDeep().what());
    if (!doc.contains("objects") || !doc["objects"].is_array()) w.fail("objects", "expected a list of objects");
    Expansion e{*this, file};
    // The screen is the parent of the top-level objects, so their anchors and sizes go by the
    // scene's dimensions.
    const Rect screen{0, 0, kSceneWidth, kSceneHeight};
    // A scene that declares no parameters skips substitution, so a ${ in its own texts stays as
    // written.
    if (!doc.contains("params") && !doc.contains("variants") && variant.empty())
        return e.children(doc["objects"], screen, nullptr, w, "", 0);
    const json objects = substitute(w, doc["objects"], variantParams(w, doc, variant));
    return e.children(objects, screen, nullptr, w, "", 0);
}

// Reads and checks the styles file once; later calls return the kept copy. The file argument only
// names the scene in the error for a missing folder.
const SceneExpander::Styles& SceneExpander::styles(const std::string& file) {
    if (styles_) return *styles_;
    const std::string path = scenesDir_ + "/styles.json";
    if (scenesDir_.empty()) throw LoadError(file, "", "style", "this scene has no styles.json to use");
    const json doc = readJsonFile(path);
    Where w{path, "", ""};
    if (!doc.is_object()) w.fail("", "the styles file is a JSON object");
    auto st = std::make_unique<Styles>();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& k = it.key();
        if (k == "about" || k == "version" || k == "comment") continue;
        if (k != "colours" && k != "text" && k != "boxes") w.fail(k, "unknown key");
        if (!it.value().is_object()) w.fail(k, "expected an object of named styles");
    }
    if (doc.contains("colours")) st->colours = doc["colours"];
    if (doc.contains("text")) st->text = doc["text"];
    if (doc.contains("boxes")) st->boxes = doc["boxes"];
    // Colours may be named inside styles too: resolve them once here.
    auto resolve = [&](json& v, const std::string& where) {
        if (!v.is_string()) return;
        const std::string name = v.get<std::string>();
        if (!st->colours.contains(name)) w.fail(where, "no colour named '" + name + "'");
        v = st->colours[name];
    };
    for (auto it = st->text.begin(); it != st->text.end(); ++it) {
        if (!it.value().is_object()) w.fail("text." + it.key(), "expected an object");
        for (auto f = it.value().begin(); f != it.value().end(); ++f)
            if (f.key() != "size" && f.key() != "colour" && f.key() != "bold" && f.key() != "align")
                w.fail("text." + it.key() + "." + f.key(), "unknown key");
        if (it.value().contains("colour")) resolve(it.value()["colour"], "text." + it.key() + ".colour");
    }
    for (auto it = st->boxes.begin(); it != st->boxes.end(); ++it) {
        if (!it.value().is_object()) w.fail("boxes." + it.key(), "expected an object");
        for (auto f = it.value().begin(); f != it.value().end(); ++f)
            if (f.key() != "colour" && f.key() != "radius" && f.key() != "blocks" && f.key() != "text")
                w.fail("boxes." + it.key() + "." + f.key(), "unknown key");
        if (it.value().contains("colour")) resolve(it.value()["colour"], "boxes." + it.key() + ".colour");
        // Checked here so that build() can read the name, and find its text style, without testing
        // again.
        if (it.value().contains("text")) {
            const json& t = it.value()["text"];
            if (!t.is_string() || !st->text.contains(t.get<std::string>()))
                w.fail("boxes." + it.key() + ".text", "expected the name of a text style");
        }
    }
    // Stored only after the checks have passed, so a failed load leaves nothing half-checked
    // behind for the next call.
    styles_ = std::move(st);
    return *styles_;
}

// Returns the checked prefab from the cache, reading its file the first time. file and object only
// say who asked, for the error messages.
const json& SceneExpander::prefab(const std::string& name, const std::string& file, const std::string& object) {
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second;
    // The name becomes part of a path, so only letters, digits, _ and - pass, up to 64 characters;
    // a slash or a dot is refused. The cache can be searched before this test because only names
    // that passed it are stored.
    const bool plain = !name.empty() && name.size() <= 64 &&
                       std::all_of(name.begin(), name.end(), [](char c) { return isIdentChar(c) || c == '-'; });
    if (!plain) throw LoadError(file, object, "prefab", "'" + name + "' is not a prefab name");
    if (scenesDir_.empty()) throw LoadError(file, object, "prefab", "this scene has no prefab folder to use");
    const std::string path = scenesDir_ + "/prefabs/" + name + ".json";
    json doc = readJsonFile(path);
    Where w{path, "", ""};
    if (!doc.is_object()) w.fail("", "a prefab file is a JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "about" && it.key() != "version" && it.key() != "params" && it.key() != "object" &&
            it.key() != "comment")
            w.fail(it.key(), "unknown key");
    if (!doc.contains("version") || doc["version"] != 2) w.fail("version", "a prefab file is version 2");
    if (!doc.contains("object") || !doc["object"].is_object()) w.fail("object", "a prefab holds one object");
    // instances() relies on this: it treats the prefab's object as concrete right after
    // substitution. Other prefabs may still appear among its children.
    if (doc["object"].contains("prefab")) w.fail("object", "a prefab's own object cannot be another prefab");
    // Always present from here on, because instances() reads "params" from a const document, where
    // a missing key must not be indexed.
    if (!doc.contains("params")) doc["params"] = json::object();
    if (!doc["params"].is_object()) w.fail("params", "expected an object of parameters and their defaults");
    return prefabs_.emplace(name, std::move(doc)).first->second;
}

}  // namespace engine
