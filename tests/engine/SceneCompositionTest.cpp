// Scene files that compose: prefabs with parameters, repetition, places relative to the parent,
// shared styles, keys on buttons; and every way of getting them wrong named in the error.
#include "engine/MemoryStore.hpp"
#include "engine/SceneLoader.hpp"
#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Loads scenes written inline as JSON, with prefabs and styles taken from the fixtures folder, and
// inspects the objects that come out. Good scenes are checked for absolute rectangles, labels,
// colours, keys and bindings; bad ones for a LoadError whose message holds given fragments. The
// fixture supplies the registry, store and log, and its load wraps a bare array of objects into a
// version 2 document. Templates, very deep nesting and numbers beyond a double have tests of their
// own, which build their documents or files themselves.
#define SCENES INCROCI_SOURCE_DIR "/tests/fixtures/scenes"

// The two pointers are there to be filled by name: one matches an object in the scene of the first
// test, the other matches none.
struct Probe : engine::Behaviour {
    INCROCI_BEHAVIOUR(Probe)
public:
    int total = 0;
    engine::Object* chiaveA = nullptr;
    engine::Object* altro = nullptr;
    void Conta(int n) { total += n; }
};

const engine::ClassInfo& Probe::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Probe>()
                                              .field("total", &Probe::total)
                                              .field("chiaveA", &Probe::chiaveA)
                                              .field("altro", &Probe::altro)
                                              .op("Conta", &Probe::Conta)
                                              .build();
    return info;
}

struct CompositionTest : testing::Test {
    CompositionTest() {
        registry.add(Probe::Info());
        services.store = &store;
        services.log = &log;
    }
    // Takes only the objects array. The document is already parsed, so the path serves as the name
    // that error messages quote.
    std::unique_ptr<engine::Scene> load(const std::string& objects) {
        const std::string doc = R"({"about": "a test scene", "version": 2, "objects": )" + objects + "}";
        return engine::SceneLoader(registry, SCENES).load(nlohmann::json::parse(doc), "data/scenes/Prova.json",
                                                         "Prova", services);
    }
    // The object must exist, as the result of find is dereferenced directly.
    static engine::Rect rect(const engine::Scene& s, const std::string& name) { return s.find(name)->rect; }
    engine::BehaviourRegistry registry;
    engine::MemoryStore store;
    headless::MemoryLog log;
    engine::Services services;
};

// Non-fatal checks, so one wrong coordinate does not hide the other three.
void expectRect(const engine::Rect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_FLOAT_EQ(r.x, x) << what;
    EXPECT_FLOAT_EQ(r.y, y) << what;
    EXPECT_FLOAT_EQ(r.w, w) << what;
    EXPECT_FLOAT_EQ(r.h, h) << what;
}

TEST_F(CompositionTest, PrefabsRepeatWithTheirParametersAndStyles) {
    // "each" makes one key per set of parameters, while "for" over a text makes one per character:
    // "CDè" gives three, though è takes two bytes in UTF-8. P comes before the keys and still
    // receives chiaveA, so fields are matched by name only after the later objects exist.
    auto s = load(R"([
      {"name": "P", "behaviours": [{"class": "Probe", "fieldsByName": true}]},
      {"name": "riga", "rect": [10, 20, 400, 100],
       "layout": {"arrange": "row", "cell": [50, 60], "spacing": 10, "align": "centre"},
       "children": [{"prefab": "chiave", "each": [{"lettera": "A", "n": 1}, {"lettera": "B", "n": 2, "colore": "blu"}]},
                    {"prefab": "chiave", "for": [{"var": "lettera", "in": "CDè"}]}]}])");
    // Five keys of 50 with 10 between: 290 wide, centred in 400 from x 10, and centred across in 100.
    const char* names[] = {"chiaveA", "chiaveB", "chiaveC", "chiaveD", "chiaveè"};
    // The margin is (400 - 290) / 2 = 55, so the first key is at x 65 and each next one 60
    // further, the last at 305. Down the box it is 20 + (100 - 60) / 2 = 40.
    for (int i = 0; i < 5; ++i) expectRect(rect(*s, names[i]), 10 + 55 + i * 60.f, 40, 50, 60, names[i]);
    const engine::Object& a = *s->find("chiaveA");
    EXPECT_EQ(a.label->text, "A1");
    EXPECT_EQ(a.label->fontSize, 50);  // the box's text style
    EXPECT_TRUE(a.label->bold);
    EXPECT_EQ(a.label->colour, (engine::Colour{0, 0, 1, 1}));
    EXPECT_EQ(a.colour, (engine::Colour{1, 0, 0, 1}));
    EXPECT_EQ(a.image->cornerRadius, 9);
    // The instance's own "colore" wins over the prefab's default, which left chiaveA red.
    EXPECT_EQ(s->find("chiaveB")->colour, (engine::Colour{0, 0, 1, 1}));
    EXPECT_EQ(s->find("chiaveC")->label->text, "C0");  // the default of n
    EXPECT_EQ(a.button->keys, (std::vector<std::string>{"A"}));
    // Fatal on purpose: the next line indexes the first binding.
    ASSERT_EQ(s->find("chiaveB")->button->bindings.size(), 1u);
    EXPECT_EQ(s->find("chiaveB")->button->bindings[0].argument.number, 2);  // "${n}" alone stays an integer
    auto* p = s->find<Probe>();
    EXPECT_EQ(p->chiaveA, &a) << "a field takes the object of its name";
    EXPECT_EQ(p->altro, nullptr) << "no object of that name: left alone";
}

TEST_F(CompositionTest, PlacesAreRelativeToTheParent) {
    auto s = load(R"([
      {"name": "pannello", "rect": [100, 200, 400, 300], "children": [
        {"name": "dentro", "rect": [10, 20, 30, 40]},
        {"name": "pieno"},
        {"name": "centro", "size": [100, 50], "anchor": "centre"},
        {"name": "basso", "size": [100, 50], "anchor": "bottom-right", "offset": [-10, -5]},
        {"prefab": "scatola", "params": {"nome": "scatola1", "dentro": [{"name": "figlio", "rect": [1, 2, 3, 4]}]},
         "anchor": "top"},
        {"name": "griglia", "rect": [0, 100, 400, 200],
         "layout": {"arrange": "grid", "columns": 2, "cell": [20, 10], "spacing": [5, 3], "padding": [7, 8]},
         "children": [{"name": "g1"}, {"name": "g2"}, {"name": "g3"}]}]}])");
    expectRect(rect(*s, "dentro"), 110, 220, 30, 40, "dentro");
    expectRect(rect(*s, "pieno"), 100, 200, 400, 300, "pieno");
    // Centred both ways: 100 + (400 - 100) / 2 = 250 and 200 + (300 - 50) / 2 = 325.
    expectRect(rect(*s, "centro"), 250, 325, 100, 50, "centro");
    // The offset is added after anchoring: 100 + 400 - 100 - 10 = 390 and 200 + 300 - 50 - 5 =
    // 445.
    expectRect(rect(*s, "basso"), 390, 445, 100, 50, "basso");
    // The anchor is given on the instance, not in its params. "top" centres across and keeps the
    // upper edge: 100 + (400 - 200) / 2 = 200.
    expectRect(rect(*s, "scatola1"), 200, 200, 200, 100, "scatola1");
    // This child came in as a parameter holding a list of objects, and is placed from the prefab's
    // corner: 200 + 1 and 200 + 2.
    expectRect(rect(*s, "figlio"), 201, 202, 3, 4, "figlio");
    // Padding comes off the grid's own corner: 100 + 0 + 7 = 107 and 200 + 100 + 8 = 308. The
    // second column is 20 + 5 further on; with two columns g3 opens a new row, 10 + 3 lower.
    expectRect(rect(*s, "g1"), 107, 308, 20, 10, "g1");
    expectRect(rect(*s, "g2"), 132, 308, 20, 10, "g2");
    expectRect(rect(*s, "g3"), 107, 321, 20, 10, "g3");
}

TEST_F(CompositionTest, MistakesNameTheFileThePrefabTheInstanceTheObjectAndTheField) {
    struct Case {
        const char* what;
        const char* objects;
        const char* mentions;  // all of these appear in the message, '|' separated
    };
    // Some cases sit on a limit. 6E300 fits a double but not a float, so the JSON parses and the
    // loader has to refuse it; 99999999999 does the same for a 32-bit int. The repeated "A" yields
    // chiaveA twice. The last case asks for 2 * 10000 * 10000 = 200 million instances, which must
    // be refused rather than built.
    const Case cases[] = {
        {"missing parameter", R"([{"prefab": "chiave"}])", "Prova.json|lettera|needs"},
        {"unknown parameter", R"([{"prefab": "chiave", "params": {"lettera": "A", "colour": 1}}])",
         "Prova.json|params.colour|no such parameter"},
        {"unknown prefab", R"([{"prefab": "nessuno", "name": "x"}])", "prefabs/nessuno.json|cannot open"},
        {"prefab name reaching out", R"([{"prefab": "../styles", "name": "x"}])", "object 'x'|not a prefab name"},
        {"a prefab in itself", R"([{"prefab": "ciclo"}])", "ciclo|nest too deep"},
        {"two instances, one name", R"([{"prefab": "chiave", "for": [{"var": "lettera", "in": ["A", "A"]}]}])",
         "Prova.json (prefab data/scenes/prefabs/chiave.json, instance chiaveA)|object 'chiaveA'|twice"},
        {"unknown style", R"([{"name": "x", "style": "nessuno"}])", "object 'x'|field 'style'|nessuno"},
        {"unknown colour", R"([{"name": "x", "colour": "viola"}])", "object 'x'|field 'colour'|viola"},
        {"unknown text style", R"([{"name": "x", "label": {"style": "minuscolo"}}])", "label.style|minuscolo"},
        {"unknown key", R"([{"name": "x", "sizes": [1, 2]}])", "object 'x'|sizes|unknown key"},
        {"rect and size", R"([{"name": "x", "rect": [1, 2, 3, 4], "size": [1, 2]}])", "object 'x'|not both"},
        {"bad anchor", R"([{"name": "x", "size": [1, 2], "anchor": "middle"}])", "object 'x'|anchor"},
        {"layout with no cell", R"([{"name": "x", "layout": {"arrange": "row"}, "children": [{"name": "y"}]}])",
         "object 'y'|size|cell size"},
        {"unknown parameter in a text", R"([{"prefab": "scatola", "params": {"nome": "a"}, "name": "x${b}"}])",
         "unknown parameter 'b'"},
        {"a huge number", R"([{"name": "x", "rect": [1, 2, 3, 6E300]}])", "object 'x'|field 'rect'|out of range"},
        {"a huge integer", R"([{"name": "P", "behaviours": [{"class": "Probe", "fields": {"total": 99999999999}}]}])",
         "object 'P'|field 'total'|out of range"},
        {"a binding that could mean two behaviours",
         R"([{"name": "P", "behaviours": [{"class": "Probe"}]}, {"name": "Q", "behaviours": [{"class": "Probe"}]},
             {"name": "x", "button": {"bindings": [{"class": "Probe", "op": "Conta", "int": 1}]}}])",
         "object 'x'|target|2 objects carry Probe"},
        {"a name of the wrong kind", R"([{"name": 7}])", "Prova.json"},
        {"loops without end", R"([{"prefab": "chiave", "for": [{"var": "lettera", "in": "AB"}, {"var": "n", "from": 1, "to": 10000},
           {"var": "colore", "from": 1, "to": 10000}]}])", "too many instances"},
    };
    for (const Case& c : cases) {
        // Loading without an exception is a failure, and so is an exception of any other type: an
        // error of the JSON library, as a name of 7 might raise, has to arrive as a LoadError.
        // That handler stands first because the general one below would otherwise take its place.
        try {
            load(c.objects);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::LoadError& e) {
            const std::string msg = e.what(), wanted = c.mentions;
            // Cuts the wanted text at each bar. For "Prova.json|lettera|needs" the bars are at 10
            // and 18, so the parts start at 0, 11 and 19; the last has no bar after it and ends
            // the loop.
            for (size_t from = 0;;) {
                const size_t bar = wanted.find('|', from);
                const std::string part = wanted.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
                EXPECT_NE(msg.find(part), std::string::npos) << c.what << ": '" << msg << "' lacks '" << part << "'";
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": not a LoadError: " << e.what();
        }
    }
}

// A template with parameters is loaded as one of its variants; a variant that does not fit is refused.
TEST_F(CompositionTest, ATemplateLoadsAsTheVariantAskedFor) {
    // A placeholder that is the whole value keeps its parameter's type, so "${posto}" becomes an
    // array and "${attivo}" a boolean. Inside a longer text, as in "Vai a ${uscita}", it is
    // inserted as text.
    const auto doc = nlohmann::json::parse(R"({"version": 2,
        "params": {"uscita": "Menu", "attivo": true, "posto": [10, 20, 30, 40]},
        "variants": {"base": {}, "strada": {"uscita": "Mappa", "attivo": false, "posto": [1, 2, 3, 4]}},
        "objects": [{"name": "esci", "rect": "${posto}", "active": "${attivo}", "label": {"text": "Vai a ${uscita}"}}]})");
    engine::SceneLoader loader(registry, SCENES);
    // With no variant named, the values under "params" apply. The same document then serves for
    // "strada", whose values replace them.
    auto base = loader.load(doc, "data/scenes/Prova.json", "Prova", services);
    auto road = loader.load(doc, "data/scenes/Prova.json", "Prova", services, "strada");
    EXPECT_EQ(base->find("esci")->label->text, "Vai a Menu");
    EXPECT_TRUE(base->find("esci")->active);
    expectRect(rect(*base, "esci"), 10, 20, 30, 40, "the defaults");
    EXPECT_EQ(road->find("esci")->label->text, "Vai a Mappa");
    EXPECT_FALSE(road->find("esci")->active);
    expectRect(rect(*road, "esci"), 1, 2, 3, 4, "the variant");

    EXPECT_THROW(loader.load(doc, "data/scenes/Prova.json", "Prova", services, "nessuna"), engine::LoadError);
    auto bad = doc;
    // The extra parameter goes into "strada" while "base" is the one loaded: a variant is checked
    // even when it is not asked for.
    bad["variants"]["strada"]["colore"] = "rosso";
    try {
        loader.load(bad, "data/scenes/Prova.json", "Prova", services, "base");
        ADD_FAILURE() << "a variant with a parameter the template lacks loaded";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("variants.strada.colore"), std::string::npos) << e.what();
    }
}

// Each of the 5000 objects holds the next in its children, so every opening needs one "]}" at the
// end. The loader must stop at a depth limit before recursion uses up the stack, in both file
// versions.
TEST_F(CompositionTest, ObjectsNestedTooDeepAreALoadErrorNotACrash) {
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += R"({"name": "o)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    for (const char* version : {"1", "2"}) {
        const std::string doc = std::string(R"({"version": )") + version + R"(, "objects": [)" + deep + "]}";
        EXPECT_THROW(engine::SceneLoader(registry, SCENES).load(nlohmann::json::parse(doc), "Prova.json", "Prova", services),
                     engine::LoadError) << version;
    }
}

// 6E666 is beyond a double, so it already fails while the text is parsed, unlike 6E300 in the
// table of mistakes. The reader must turn that into a LoadError as well.
TEST(SceneFile, ANumberTooLargeForADoubleIsALoadError) {
    const std::string path = testing::TempDir() + "/Enorme.json";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("{\"version\": 2, \"objects\": [{\"name\": \"x\", \"rect\": [0, 0, 6E666, 1]}]}", f);
    // Closing flushes the buffered text, which must be on disk before the file is read back.
    std::fclose(f);
    EXPECT_THROW(engine::readJsonFile(path), engine::LoadError);
}

}  // namespace
