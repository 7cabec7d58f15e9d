// The play button, the continue-or-new prompt and the four-puzzle cycle of each size.
#include "MenuFixture.hpp"

#include <functional>
#include <utility>

namespace {

using Ints = std::vector<std::pair<std::string, int>>;

// Presses the menu's buttons in classic mode and checks which puzzle scenes it asks for and what
// it leaves in the store. A puzzle is called by number, mode and size, such as 3classica10x10, and
// the store's keys are built from the same pieces: a done flag per puzzle, the number to play per
// size, and the game in progress. Tests fill those keys before start(), send operations with
// call(), which runs a frame each time, then read asked() and the store.
void flag(engine::Store& s, const std::string& size, std::initializer_list<int> done) {
    for (int n : done) s.setInt(std::to_string(n) + "classica" + size + "fatto", 1);
}

// The three keys describe one game and must agree: for size 5x5 and n 2 they hold "1", 2 and
// "2classica5x5".
void inProgress(engine::Store& s, const std::string& size, int n) {
    s.setText("BoolPartitaincorsoclassica" + size, "1");
    s.setInt("NPartitaincorsoclassica" + size, n);
    s.setText("partitaincorsoclassica" + size, std::to_string(n) + "classica" + size);
}

TEST(ClassicCycle, PlayContinueAndNewPuzzle) {
    struct Case {
        const char* what;
        const char* size;
        std::function<void(engine::Store&)> before;
        std::vector<const char*> ops;  // after choosing the size and pressing play
        std::vector<std::string> asked;
        bool prompt;
        Ints after;
    } cases[] = {
        {"fresh play", "5x5", [](engine::Store&) {}, {}, {"1classica5x5"}, false,
         {{"NPartitaincorsoclassica5x5", 1}, {"classica5x5dafare", 1}}},
        {"play while in progress", "5x5", [](engine::Store& s) { inProgress(s, "5x5", 2); }, {}, {}, true, {}},
        {"continue", "10x10", [](engine::Store& s) { inProgress(s, "10x10", 3); }, {"AvvisoContinuaPartita"},
         {"3classica10x10"}, true, {{"3classica10x10fatto", 0}}},
        {"new puzzle at 4 winds back to 1", "10x10",
         [](engine::Store& s) {
             // Giving up 4 completes the set, since 1 to 3 are already flagged. The flags then go
             // back to 0 and the number to 1.
             s.setInt("classica10x10dafare", 4);
             flag(s, "10x10", {1, 2, 3});
             inProgress(s, "10x10", 4);
         },
         {"AvvisoNuovaPartita"}, {"1classica10x10"}, true,
         {{"classica10x10dafare", 1}, {"1classica10x10fatto", 0}, {"4classica10x10fatto", 0},
          {"NPartitaincorsoclassica10x10", 1}}},
        {"new puzzle moves on", "15x15",
         [](engine::Store& s) {
             // Giving up 2 marks it done even though it was never finished, and the number moves
             // on to 3.
             s.setInt("classica15x15dafare", 2);
             inProgress(s, "15x15", 2);
         },
         {"AvvisoNuovaPartita"}, {"3classica15x15"}, true,
         {{"2classica15x15fatto", 1}, {"classica15x15dafare", 3}, {"NPartitaincorsoclassica15x15", 3}}},
        {"dafare 5 without all four flagged", "5x5",
         [](engine::Store& s) {
             // Winding back depends on the four flags, not on the number: with 4 unflagged, puzzle
             // 5 is asked for and the flags stay.
             s.setInt("classica5x5dafare", 5);
             flag(s, "5x5", {1, 2, 3});
         },
         {}, {"5classica5x5"}, false, {{"classica5x5dafare", 5}, {"1classica5x5fatto", 1}}},
        {"all four done winds back before playing", "5x5",
         [](engine::Store& s) {
             s.setInt("classica5x5dafare", 5);
             flag(s, "5x5", {1, 2, 3, 4});
         },
         {}, {"1classica5x5"}, false, {{"classica5x5dafare", 1}, {"4classica5x5fatto", 0}}},
        {"sizes are independent", "10x10", [](engine::Store& s) { inProgress(s, "5x5", 2); }, {},
         {"1classica10x10"}, false, {{"NPartitaincorsoclassica5x5", 2}}},
    };
    for (const Case& c : cases) {
        MenuGame g;
        // Runs after the constructor has written the first-run values, so a case overrides them.
        c.before(g.store);
        g.store.setText("posizioneMenu", "menuScegliCategoria");
        g.start();
        // The size comes first because pressing play acts on the size already chosen.
        g.call("SetDimensioneGriglia", c.size);
        g.call("GetLivello", "classica");
        // Read before the operations below answer the prompt.
        EXPECT_EQ(g.shown("AvvisoLivelloInCorso"), c.prompt) << c.what;
        for (const char* op : c.ops) g.call(op);
        EXPECT_EQ(g.asked(), c.asked) << c.what;
        EXPECT_EQ(g.engine.scene()->name(), "Menu") << "no puzzle scene here: the menu stays";
        for (const auto& [key, value] : c.after) EXPECT_EQ(g.store.getInt(key), value) << c.what << ": " << key;
        // When nothing was asked for, no game was started and there is no new record to compare.
        if (!c.asked.empty()) {
            const std::string started = c.asked.back();
            EXPECT_EQ(g.store.getText("BoolPartitaincorsoclassica" + std::string(c.size)), "1") << c.what;
            EXPECT_EQ(g.store.getText("partitaincorsoclassica" + std::string(c.size)), started) << c.what;
        }
        g.frame();
        EXPECT_FALSE(g.shown("caricamento")) << c.what << ": a scene that is missing leaves no loading sign";
    }
}

TEST(ClassicCycle, NoSizeOrAnotherModeStartsNothing) {
    struct Case {
        const char* size;
        const char* mode;
    } cases[] = {{"", "classica"}, {"Avventura", "classica"}, {"7x7", "classica"}, {"5x5", "Avventura"}};
    for (const Case& c : cases) {
        MenuGame g;
        inProgress(g.store, "5x5", 2);
        g.start();
        // Set directly in the menu rather than through its operation, so the choice itself writes
        // nothing to the store.
        g.menu().dimensioneGriglia = c.size;
        g.call("GetLivello", c.mode);
        g.call("AvvisoContinuaPartita");
        g.call("AvvisoNuovaPartita");
        EXPECT_TRUE(g.asked().empty()) << c.size << " " << c.mode;
        // The number still stands at 1, so none of the three calls moved the cycle on.
        EXPECT_EQ(g.store.getInt("classica5x5dafare"), 1);
    }
}

TEST(ClassicCycle, SizeMarksFollowTheChoice) {
    MenuGame g;
    g.store.setText("posizioneMenu", "menuScegliCategoria");
    g.store.setText("dimensioneGriglia2", "15x15");
    g.start();
    EXPECT_TRUE(g.shown("icona15x15"));
    for (const char* size : {"5x5", "10x10", "15x15", "8x8"}) {
        g.call("SetDimensioneGriglia", size);
        // An unknown size leaves the earlier mark in place. This relies on "8x8" coming right
        // after "15x15" in the list.
        const std::string marked = std::string(size) == "8x8" ? "15x15" : size;
        for (const char* s : {"5x5", "10x10", "15x15"})
            EXPECT_EQ(g.shown(std::string("icona") + s), marked == s) << size;
    }
    EXPECT_EQ(g.store.getText("dimensioneGriglia2"), "8x8") << "the choice is written whatever it is";
}

TEST(ClassicCycle, ANewPuzzleWipesOnlyTheAbandonedOne) {
    MenuGame g;
    inProgress(g.store, "10x10", 3);
    // A cell's key is the puzzle's name followed by column x row, so "3classica10x101x1" is cell
    // 1x1 of 3classica10x10. The first two keys belong to the abandoned puzzle; the third differs
    // in size and the fourth in number, and both must survive.
    for (const char* key : {"3classica10x101x1", "3classica10x1015x15", "3classica5x51x1", "2classica10x101x1"})
        g.store.setText(key, "Q");
    g.store.setInt("tempo3classica10x10", 321);
    g.store.setInt("tempo3classica5x5", 9);
    g.store.setText("posizioneMenu", "menuScegliCategoria");
    g.start();
    g.call("SetDimensioneGriglia", "10x10");
    g.call("GetLivello", "classica");
    g.call("AvvisoNuovaPartita");
    int wiped = 0;
    for (int row = 1; row <= 15; ++row)
        for (int col = 1; col <= 15; ++col)
            wiped += g.store.getText("3classica10x10" + std::to_string(col) + "x" + std::to_string(row)) == "-";
    // All 15 x 15 = 225 cells are wiped, though the puzzle is 10x10, so the wipe does not depend
    // on the size.
    EXPECT_EQ(wiped, 225);
    EXPECT_EQ(g.store.getInt("tempo3classica10x10"), 0);
    EXPECT_EQ(g.store.getText("3classica5x51x1"), "Q");
    EXPECT_EQ(g.store.getText("2classica10x101x1"), "Q");
    EXPECT_EQ(g.store.getInt("tempo3classica5x5"), 9);
}

TEST(ClassicCycle, TheVictoryPanelsRequestPlaysOnInTheLastSize) {
    struct Case {
        const char* mode;
        std::vector<std::string> asked;
    } cases[] = {{"classica", {"2classica5x5"}}, {"Avventura", {}}};
    for (const Case& c : cases) {
        MenuGame g;
        g.store.setText("dimensioneGriglia2", "5x5");
        g.store.setInt("classica5x5dafare", 2);
        g.store.setText("modalita", c.mode);
        g.store.setInt("incrociProssimoCruciverba", 1);
        g.start();
        // start() empties the list just before the first frame, so what is found here was asked
        // for during that frame, with no button pressed.
        EXPECT_EQ(g.asked(), c.asked) << c.mode;
        // The request is cleared in the other mode too, where it starts nothing.
        EXPECT_EQ(g.store.getInt("incrociProssimoCruciverba"), 0) << "asked once, honoured once";
    }
}

}  // namespace
