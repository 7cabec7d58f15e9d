// The scene loader: fields bound through class tables, and every kind of broken file refused by name.
#include "engine/MemoryStore.hpp"
#include "engine/SceneLoader.hpp"
#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Loads small version 1 documents and checks how their values reach a behaviour's members through
// its class table. The Probe class has a field for each kind of value the tests bind, plus two
// operations for buttons to call. The fixture registers it and supplies store and log; its load
// parses a text and hands it to a fresh loader. Broken documents must end in a LoadError that
// names the place, and a file that is not JSON at all is tried through readJsonFile.
struct Probe : engine::Behaviour {
    INCROCI_BEHAVIOUR(Probe)
public:
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string word;
    std::vector<std::string> words;
    // Both pointers are written in a scene as an object's name. target takes the object itself,
    // while other takes the Probe that object carries, and it is an error if it carries none.
    engine::Object* target = nullptr;
    Probe* other = nullptr;
    // One operation without an argument and one with a text, so that a binding's argument can be
    // checked against what the operation accepts.
    void Ping() {}
    void Say(const std::string&) {}
};

// The strings here are the names a scene file uses for fields and operations. The table is built
// on the first call, and later calls return the same one.
const engine::ClassInfo& Probe::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Probe>()
                                              .field("count", &Probe::count)
                                              .field("speed", &Probe::speed)
                                              .field("on", &Probe::on)
                                              .field("word", &Probe::word)
                                              .field("words", &Probe::words)
                                              .field("target", &Probe::target)
                                              .field("other", &Probe::other)
                                              .op("Ping", &Probe::Ping)
                                              .op("Say", &Probe::Say)
                                              .build();
    return info;
}

struct LoaderTest : testing::Test {
    LoaderTest() {
        registry.add(Probe::Info());
        services.store = &store;
        services.log = &log;
    }
    // The text must be well-formed JSON, because parsing happens before the loader is called and
    // its errors are not LoadErrors.
    std::unique_ptr<engine::Scene> load(const std::string& text) {
        return engine::SceneLoader(registry).load(nlohmann::json::parse(text), "data/scenes/Prova.json", "Prova",
                                                  services);
    }
    engine::BehaviourRegistry registry;
    engine::MemoryStore store;
    headless::MemoryLog log;
    engine::Services services;
};

TEST_F(LoaderTest, BindsEveryKindOfFieldAndKeepsTreeOrder) {
    auto scene = load(R"({"version":1,"objects":[
        {"name":"A","rect":[1,2,3,4],"colour":[1,0,0],"children":[
            {"name":"B","active":false,"label":{"text":"ciao","align":"left"},
             "button":{"bindings":[{"class":"Probe","op":"Say","text":"x"}]}}]},
        {"name":"C","behaviours":[{"class":"Probe","fields":{
            "count":3,"speed":0.5,"on":true,"word":"è","words":["1x1","2x1"],"target":"B","other":"C"}}]}]})");
    auto* p = scene->find<Probe>();
    // Fatal, since the lines below read through p.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 0.5f);
    EXPECT_TRUE(p->on);
    EXPECT_EQ(p->word, "è");
    EXPECT_EQ(p->words, (std::vector<std::string>{"1x1", "2x1"}));
    EXPECT_EQ(p->target, scene->find("B"));
    // C names itself in "other", so the pointer leads back to the very Probe that holds it.
    EXPECT_EQ(p->other, p);
    // Parents come before their children and children before the next sibling: A, B, C, which puts
    // B at index 1.
    ASSERT_EQ(scene->objects().size(), 3u);
    EXPECT_EQ(scene->objects()[1]->name, "B");
    EXPECT_FALSE(scene->find("B")->shown());
    EXPECT_EQ(scene->find("B")->rect.w, 3);  // a child without a rectangle takes its parent's
    // The file gives three numbers for the colour; the fourth, alpha, becomes 1.
    EXPECT_EQ(scene->find("A")->colour, (engine::Colour{1, 0, 0, 1}));
}

TEST_F(LoaderTest, BrokenFilesNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* what;
        const char* doc;
        const char* mentions;  // all of these appear in the message, '|' separated
    };
    // Values are not converted: "3" in quotes is refused for an integer field. In the case of the
    // wrong argument no object carries a Probe at all, yet the message is about the argument, so
    // that is checked against the class table and needs no target.
    const Case cases[] = {
        {"no version", R"({"objects":[]})", "Prova.json|version"},
        {"future version", R"({"version":9,"objects":[]})", "version|unsupported"},
        {"unknown class", R"({"version":1,"objects":[{"name":"X","behaviours":[{"class":"Nope"}]}]})",
         "object 'X'|Nope"},
        {"unknown field", R"({"version":1,"objects":[{"name":"X","behaviours":[{"class":"Probe","fields":{"nope":1}}]}]})",
         "object 'X'|field 'nope'"},
        {"wrong type", R"({"version":1,"objects":[{"name":"X","behaviours":[{"class":"Probe","fields":{"count":"3"}}]}]})",
         "object 'X'|field 'count'|integer"},
        {"missing object", R"({"version":1,"objects":[{"name":"X","behaviours":[{"class":"Probe","fields":{"target":"Y"}}]}]})",
         "field 'target'|'Y'"},
        {"reference to the wrong class", R"({"version":1,"objects":[{"name":"X","behaviours":[{"class":"Probe","fields":{"other":"Z"}}]},{"name":"Z"}]})",
         "field 'other'|carries no Probe"},
        {"unknown operation", R"({"version":1,"objects":[{"name":"X","button":{"bindings":[{"class":"Probe","op":"Nope"}]}},{"name":"P","behaviours":[{"class":"Probe"}]}]})",
         "object 'X'|Nope"},
        {"argument of the wrong kind", R"({"version":1,"objects":[{"name":"X","button":{"bindings":[{"class":"Probe","op":"Ping","int":2}]}}]})",
         "object 'X'|no argument"},
        {"duplicate name", R"({"version":1,"objects":[{"name":"X"},{"name":"X"}]})", "object 'X'|twice"},
        {"unknown key", R"({"version":1,"objects":[{"name":"X","colur":[1,1,1]}]})", "object 'X'|colur"},
        {"bad rectangle", R"({"version":1,"objects":[{"name":"X","rect":[1,2]}]})", "field 'rect'"},
    };
    for (const Case& c : cases) {
        // Only a LoadError is handled here. An exception of another type leaves the loop, and the
        // test framework reports it as a failure.
        try {
            load(c.doc);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const engine::LoadError& e) {
            std::string msg = e.what(), wanted = c.mentions;
            size_t from = 0;
            // Takes the parts between bars one by one: in "version|unsupported" the bar is at 7,
            // so the second part starts at 8. The loop ends at the break, when no further bar is
            // found.
            while (from <= wanted.size()) {
                size_t bar = wanted.find('|', from);
                std::string part = wanted.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
                EXPECT_NE(msg.find(part), std::string::npos) << c.what << ": '" << msg << "' lacks '" << part << "'";
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
        }
    }
}

// The text stops inside the objects array, so the parser meets the end of the file too early. The
// message must hold both the file's name and the word "malformed".
TEST(SceneFile, MalformedJsonIsALoadErrorNamingTheFile) {
    const std::string path = testing::TempDir() + "/Rotta.json";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("{\"version\": 1, \"objects\": [", f);
    std::fclose(f);
    try {
        engine::readJsonFile(path);
        FAIL() << "parsed a broken file";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Rotta.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("malformed"), std::string::npos);
    }
}

}  // namespace

namespace {

// The label shows only a sign, so the button carries a spoken name of its own, separate from the
// object's name "indietro". It has to be a text: the number 3 is refused.
TEST_F(LoaderTest, AButtonMayCarryTheNameAScreenReaderSays) {
    auto scene = load(R"({"version":1,"objects":[{"name":"indietro","label":{"text":"‹"},"button":{"name":"Indietro"}}]})");
    EXPECT_EQ(scene->find("indietro")->button->name, "Indietro");
    EXPECT_THROW(load(R"({"version":1,"objects":[{"name":"x","button":{"name":3}}]})"), engine::LoadError);
}

}  // namespace
