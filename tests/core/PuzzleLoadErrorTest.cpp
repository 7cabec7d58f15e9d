// A puzzle file or puzzle list that cannot be used is the loader's error naming the file: never an
// exception of the JSON library that would end the game.
#include "app/Session.hpp"
#include "engine/SceneLoader.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// One way to spoil a copy of the fixture folder. change takes the whole text of the file and
// returns the new one; it is a plain function pointer, so its lambdas cannot capture. cause must
// appear in the error message next to the path.
struct BadPuzzle {
    const char* name;
    const char* file;  // the file changed: "index.json" or "prova5x5.ipuz"
    std::string (*change)(std::string text);
    const char* cause;
};

// Returns the text unchanged when the pattern does not match. The test therefore checks that the
// file really differs before it loads anything.
std::string replaceFirst(std::string text, const std::string& pattern, const std::string& with) {
    return std::regex_replace(text, std::regex(pattern), with, std::regex_constants::format_first_only);
}

// 1e1111 and 6E666 are well-formed JSON numbers beyond the largest double, about 1.8e308, so they
// fail on conversion and not on syntax. The width of a billion does fit a double and must be
// turned down as a size; its cause is just the file name, which leaves the wording open.
const BadPuzzle kBad[] = {
    {"a width no double holds", "prova5x5.ipuz",
     [](std::string t) { return replaceFirst(t, "\"width\":\\s*[0-9]+", "\"width\": 1e1111"); }, "1e1111"},
    {"a clue number no double holds", "prova5x5.ipuz",
     [](std::string t) { return replaceFirst(t, "\\[\\s*1\\s*,", "[-1e1111,"); }, "1e1111"},
    {"cut short", "prova5x5.ipuz", [](std::string t) { return t.substr(0, t.size() / 2); }, "not valid JSON"},
    {"a width of a billion", "prova5x5.ipuz",
     [](std::string t) { return replaceFirst(t, "\"width\":\\s*[0-9]+", "\"width\": 1000000000"); }, "prova5x5.ipuz"},
    {"a number no double holds in the list", "index.json",
     [](std::string t) { return replaceFirst(t, "\"version\":\\s*[0-9]+", "\"version\": 6E666"); }, "6E666"},
    {"a list entry that is not an object", "index.json",
     [](std::string t) { return replaceFirst(t, "\"puzzles\":\\s*\\[", "\"puzzles\": [7, "); }, "bad puzzle entry"},
};

TEST(PuzzleLoadError, EveryBadPuzzleFileIsALoadErrorNamingIt) {
    for (const BadPuzzle& c : kBad) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        for (auto& entry : fs::directory_iterator(INCROCI_FIXTURE_PUZZLES))
            fs::copy_file(entry.path(), dir.path() / entry.path().filename());
        const std::string changed = dir.file(c.file);
        // The text is read in full before write opens, and so truncates, the same file.
        write(changed, c.change(read(changed)));
        ASSERT_TRUE(read(changed) != read(std::string(INCROCI_FIXTURE_PUZZLES) + "/" + c.file)) << "the recipe changed nothing";
        headless::HeadlessDevices devices{nullptr, 7};
        engine::Services services = devices.services(nullptr, false);
        try {
            // Construction and load share the try block, so the error may come from either step.
            // An exception of another type is not caught here and fails the test.
            app::Session session(services, INCROCI_DATA_DIR, dir.path().string());
            session.library().load("1classica5x5", services);
            FAIL() << "loaded";
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(changed), std::string::npos) << message;
            EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        }
    }
}

}  // namespace
