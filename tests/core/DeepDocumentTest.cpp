// Documents nested far too deep, given to every reader of scenes and puzzles: each refuses them with
// its own error naming the file, before any walk of the document could exhaust the stack.
#include "app/Registry.hpp"
#include "app/Session.hpp"
#include "core/Ipuz.hpp"
#include "engine/JsonDepth.hpp"
#include "engine/MemoryStore.hpp"
#include "engine/SceneLoader.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Generates documents nested far past the limit and gives them to the scene loader, the puzzle
// reader and a session with its puzzle list, as files and as parsed JSON. Refusals are checked in
// one place, expectRefused, which wants both the file's name and the shared cause in the error.
// Files are written to temporary folders, so the shipped data is only read. The last test looks
// from the other side and holds the shipped documents to 40 levels, far below the limit of 200.
constexpr int kDeep = 35000;

// An n of 0 gives an empty string. It must not be negative, because it is multiplied into an
// unsigned size for the reserve.
std::string repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Objects inside objects, n deep.
std::string nestedObjects(int version, int n) {
    // One repeat opens two brackets, an object and its children list, inside two outer ones. So n
    // = 101 has 2 + 202 = 204 open at the deepest point, just past the limit of 200.
    return "{\"version\": " + std::to_string(version) + ", \"objects\": [" + repeat("{\"name\": \"a\", \"children\": [", n) +
           repeat("]}", n) + "]}";
}
// One object whose label text is a list inside a list, n deep.
std::string deepValue(int version, int n) {
    // Here a repeat is a single level, below four others: the document, its objects list, the
    // object and its label.
    return "{\"version\": " + std::to_string(version) + ", \"objects\": [{\"name\": \"a\", \"label\": {\"text\": " +
           repeat("[", n) + repeat("]", n) + "}}]}";
}
// A megabyte of opening brackets, never closed.
std::string megabyteOfBrackets() { return std::string(1 << 20, '['); }

// The stream is a temporary, so it is flushed and closed when the statement ends, before a loader
// opens the file.
void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Members are initialised in the order written: services is made from devices and given the
// store's address, so it has to stay below both.
struct Loader {
    engine::BehaviourRegistry registry = app::gameRegistry();
    engine::MemoryStore store;
    headless::HeadlessDevices devices{nullptr, 7};
    engine::Services services = devices.services(&store, true);
};

// The error's text names the file and says why.
void expectRefused(const std::function<void()>& load, const std::string& file, const std::string& cause) {
    // A load that succeeds is a failure here. Either reader's error type will do, with the same
    // two checks; an exception of another type leaves the function and fails the test.
    try {
        load();
        ADD_FAILURE() << "loaded";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(cause), std::string::npos) << e.what();
    } catch (const core::IpuzError& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(cause), std::string::npos) << e.what();
    }
}

// Asked of every refusal, so a document turned down for another reason, such as bad syntax, does
// not pass.
const std::string kTooDeep = "nests more than 200 levels deep";

TEST(DeepDocument, SceneFilesAreRefusedByName) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"version 2, objects 35,000 deep", nestedObjects(2, kDeep)},
        {"version 1, objects 35,000 deep", nestedObjects(1, kDeep)},
        {"version 2, a label value 35,000 deep", deepValue(2, kDeep)},
        {"version 1, a label value 35,000 deep", deepValue(1, kDeep)},
        {"a megabyte of [", megabyteOfBrackets()},
        {"version 2, objects 201 deep", nestedObjects(2, 101)},
    };
    Loader l;
    const engine::SceneLoader loader(l.registry, INCROCI_DATA_DIR "/scenes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("Profondo.json");
        write(path, c.text);
        expectRefused([&] { loader.loadFile(path, "Profondo", l.services); }, path, kTooDeep);
        // A separate way in, tried on the same path after the first refusal, which must not alter
        // its answer.
        expectRefused([&] { loader.loadFileCached(path, "Profondo", l.services); }, path, kTooDeep);
    }
}

TEST(DeepDocument, ParsedDocumentsAreRefusedBeforeAnyWalk) {
    Loader l;
    const engine::SceneLoader loader(l.registry, INCROCI_DATA_DIR "/scenes");
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        const nlohmann::json objects = nlohmann::json::parse(nestedObjects(version, kDeep));
        // The document is already parsed, so a check made only while reading text would miss it.
        // The file name is just a label passed along, and the error must still quote it.
        expectRefused([&] { loader.load(objects, "Profondo.json", "Profondo", l.services); }, "Profondo.json", kTooDeep);
        const nlohmann::json value = nlohmann::json::parse(deepValue(version, kDeep));
        expectRefused([&] { loader.load(value, "Profondo.json", "Profondo", l.services); }, "Profondo.json", kTooDeep);
    }
    const nlohmann::json puzzle = nlohmann::json::parse(repeat("[", kDeep) + repeat("]", kDeep));
    expectRefused([&] { core::parseIpuz(puzzle, "profondo.ipuz"); }, "profondo.ipuz", kTooDeep);
}

TEST(DeepDocument, APrefabOrStyleSheetTooDeepIsRefusedByName) {
    TempDir dir;
    fs::create_directories(dir.path() / "prefabs");
    write(dir.file("prefabs/Profondo.json"),
          "{\"version\": 2, \"object\": {\"name\": \"p\", \"children\": [" + repeat("{\"name\": \"q\", \"children\": [", kDeep) +
              repeat("]}", kDeep) + "]}}");
    write(dir.file("styles.json"), "{\"colours\": {\"x\": " + repeat("[", kDeep) + repeat("]", kDeep) + "}}");
    // This scene and the next are shallow themselves; the depth sits in a file they refer to, and
    // the error must name that file rather than the scene.
    write(dir.file("Usa.json"), R"({"version": 2, "objects": [{"prefab": "Profondo"}]})");
    write(dir.file("Stile.json"), R"({"version": 2, "objects": [{"name": "a", "colour": "x"}]})");
    Loader l;
    // Rooted in the temporary folder, so prefabs and styles.json are looked up there and not among
    // the shipped scenes.
    const engine::SceneLoader loader(l.registry, dir.path().string());
    // The style sheet in the same folder is too deep as well, yet for this scene the error must
    // name the prefab.
    expectRefused([&] { loader.loadFile(dir.file("Usa.json"), "Usa", l.services); }, "prefabs/Profondo.json", kTooDeep);
    expectRefused([&] { loader.loadFile(dir.file("Stile.json"), "Stile", l.services); }, "styles.json", kTooDeep);
}

TEST(DeepDocument, PuzzleFilesAndThePuzzleListAreRefusedByName) {
    struct Case {
        const char* what;
        const char* file;
        // A plain function pointer is enough, as the recipes capture nothing and work from the
        // text they are given.
        std::string (*change)(std::string text);
    };
    const Case cases[] = {
        {"a solution cell 35,000 deep", "prova5x5.ipuz",
         [](std::string t) {
             // Swaps the first letter of the solution grid for 35,000 nested lists and leaves the
             // rest of the puzzle as it was, so the depth lies inside an otherwise ordinary file.
             return std::regex_replace(t, std::regex("\"solution\":\\s*\\[\\s*\\[\\s*\"[A-Z]\""),
                                       "\"solution\": [[" + repeat("[", kDeep) + repeat("]", kDeep),
                                       std::regex_constants::format_first_only);
         }},
        {"a megabyte of [", "prova5x5.ipuz", [](std::string) { return megabyteOfBrackets(); }},
        {"wrapped as ipuz(...)", "prova5x5.ipuz",
         [](std::string) { return "ipuz(" + repeat("[", kDeep) + repeat("]", kDeep) + ")"; }},
        {"the puzzle list 35,000 deep", "index.json",
         [](std::string) { return "{\"puzzles\": " + repeat("[", kDeep) + repeat("]", kDeep) + "}"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The whole fixture folder is copied, because a session needs the list and the puzzles
        // together and the originals must stay unchanged.
        for (auto& entry : fs::directory_iterator(INCROCI_FIXTURE_PUZZLES))
            fs::copy_file(entry.path(), dir.path() / entry.path().filename());
        const std::string changed = dir.file(c.file);
        const std::string before = read(changed);
        write(changed, c.change(before));
        // If the pattern stopped matching, the regex would return the text as it was and the case
        // would test an ordinary puzzle.
        ASSERT_NE(read(changed), before) << "the recipe changed nothing";
        Loader l;
        expectRefused(
            [&] {
                // Building the session and loading the puzzle both sit inside the lambda, so a
                // refusal counts whichever of the two raises it.
                app::Session session(l.services, INCROCI_DATA_DIR, dir.path().string());
                session.library().load("1classica5x5", l.services);
            },
            changed, kTooDeep);
        // The list is not a puzzle, so only the .ipuz cases also go straight to loadIpuz.
        if (std::string(c.file) != "index.json")
            expectRefused([&] { core::loadIpuz(changed); }, changed, kTooDeep);
    }
}

TEST(DeepDocument, TheShippedFilesAreFarFromTheLimit) {
    for (const auto& entry : fs::recursive_directory_iterator(INCROCI_DATA_DIR)) {
        const std::string ext = entry.path().extension().string();
        // Other files in the data folder are skipped, since they would not parse as JSON
        // documents.
        if (ext != ".json" && ext != ".ipuz") continue;
        SCOPED_TRACE(entry.path().string());
        EXPECT_FALSE(engine::nestsDeeperThan(nlohmann::json::parse(read(entry.path().string())), 40));
    }
}

}  // namespace
