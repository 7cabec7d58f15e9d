// A puzzle that cannot be won is not loaded: its file and the cell at fault are named, and the
// scene in play goes on.
#include "app/Session.hpp"
#include "core/PlayablePuzzle.hpp"
#include "engine/SceneLoader.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::TempDir;

// Spoils a good 5x5 puzzle in one way at a time and checks that the fault is caught before the
// scene is entered. The fixture is parsed afresh on each call, changed as JSON, and written by
// PuzzleFolder into a copy of the test puzzles, which a session or a whole test game then loads.
// Two tests go straight to playabilityFaults and describeFaults without a folder.
json fixture5x5() {
    std::ifstream in(std::string(INCROCI_FIXTURE_PUZZLES) + "/prova5x5.ipuz");
    return json::parse(in);
}

// The test puzzles in a folder of their own, with prova5x5.ipuz (scene 1classica5x5) replaced.
struct PuzzleFolder {
    TempDir dir;
    // The whole set is copied first and one file then replaced, so the other scenes still load;
    // TheSceneInPlayStays starts from one of them.
    explicit PuzzleFolder(const json& puzzle) {
        for (auto& entry : fs::directory_iterator(INCROCI_FIXTURE_PUZZLES))
            fs::copy_file(entry.path(), dir.path() / entry.path().filename());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a loader can read the file.
        std::ofstream(file(), std::ios::trunc) << puzzle.dump(1);
    }
    std::string file() const { return dir.file("prova5x5.ipuz"); }
};

struct Unplayable {
    const char* what;
    json puzzle;
    const char* mentions;  // the cell (or "grid") and the cause
};

json withCell2x2(const json& value) {
    json p = fixture5x5();
    // Indices count from 0 and messages from 1, so [1][1] is reported as cell 2x2. Only the
    // solution changes; the puzzle grid still has a white cell here, which is why a block or a
    // null contradicts it.
    p["solution"][1][1] = value;
    return p;
}

// Fills both grids with blocks so that they agree and the only fault left is the missing word. The
// optional white cell at the centre has a valid letter but no neighbour, so it cannot form a word
// either.
json withoutWords(bool oneWhiteCell) {
    json p = fixture5x5();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) p["puzzle"][r][c] = p["solution"][r][c] = "#";
    if (oneWhiteCell) {
        p["puzzle"][2][2] = 0;
        p["solution"][2][2] = "A";
    }
    return p;
}

std::vector<Unplayable> cases() {
    // The accented, emoji and combining cases take several bytes in UTF-8, and the message must
    // quote them whole, not cut after the first byte.
    return {
        {"a lower-case letter", withCell2x2("m"), "cell 2x2: solution \"m\" is not one upper-case letter A-Z"},
        {"an accented capital", withCell2x2("È"), "cell 2x2: solution \"È\""},
        {"two letters", withCell2x2("QU"), "cell 2x2: solution \"QU\""},
        {"an emoji", withCell2x2("\U0001F600"), "cell 2x2: solution \"\U0001F600\""},
        {"a letter with a combining accent", withCell2x2("E\u0301"), "cell 2x2: solution \"E\u0301\""},
        {"an empty text", withCell2x2(""), "cell 2x2: white but has no solution letter"},
        {"null", withCell2x2(nullptr), "cell 2x2: white but has no solution letter"},
        {"a block in the solution only", withCell2x2("#"), "cell 2x2: white in the puzzle grid but a block"},
        {"no playing cell", withoutWords(false), "grid: no word"},
        {"one playing cell and no word", withoutWords(true), "grid: no word"},
    };
}

TEST(UnplayablePuzzle, TheLoaderRefusesItNamingTheFileAndTheCell) {
    for (const Unplayable& c : cases()) {
        SCOPED_TRACE(c.what);
        PuzzleFolder folder(c.puzzle);
        headless::HeadlessDevices devices{nullptr, 7};
        engine::Services services = devices.services(nullptr, false);
        app::Session session(services, INCROCI_DATA_DIR, folder.dir.path().string());
        try {
            session.library().load("1classica5x5", services);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining cases,
            // where FAIL would leave the test.
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(folder.file()), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

TEST(UnplayablePuzzle, TheSceneInPlayStays) {
    PuzzleFolder folder(withCell2x2("m"));
    testing_support::TestGame game(true, folder.dir.path().string());
    game.store().setText("modalita", "classica");
    game.store().setText("dimensioneGriglia", "10x10");
    game.start("1classica10x10");
    // A value set after the start; finding it unchanged below shows that the refused change did
    // not disturb the store.
    game.store().setInt("stelle", 30);
    game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText("1classica5x5"));
    game.frame();
    EXPECT_EQ(game.scene().name(), "1classica10x10");
    EXPECT_EQ(game.store().getInt("stelle"), 30);
    bool named = false;
    // Both texts must stand on the same line, since a file named in one message and a cell in
    // another would not tell the player which belongs to which.
    for (const std::string& line : game.log.lines)
        named = named || (line.find(folder.file()) != std::string::npos && line.find("cell 2x2") != std::string::npos);
    EXPECT_TRUE(named) << "no log line names the file and the cell";
}

TEST(UnplayablePuzzle, AGoodPuzzleHasNoFault) {
    // The control case: the untouched fixture has no faults, so those found elsewhere come from
    // the change each test makes.
    const core::IpuzPuzzle p = core::parseIpuz(fixture5x5(), "prova5x5.ipuz");
    EXPECT_TRUE(core::playabilityFaults(p).empty());
}

TEST(UnplayablePuzzle, ManyFaultsAreCountedAfterTheFirstFew) {
    json p = fixture5x5();
    // Spoils the first four cells of the top row. They are reported as 1x1, 2x1, 3x1, so the
    // column comes first; three are spelled out and the fourth becomes "and 1 more".
    for (int c = 0; c < 4; ++c) p["solution"][0][c] = "x";
    const auto faults = core::playabilityFaults(core::parseIpuz(p, "prova5x5.ipuz"));
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_EQ(core::describeFaults(faults),
              "cell 1x1: solution \"x\" is not one upper-case letter A-Z; cell 2x1: solution \"x\" is not one "
              "upper-case letter A-Z; cell 3x1: solution \"x\" is not one upper-case letter A-Z; and 1 more");
}

}  // namespace
