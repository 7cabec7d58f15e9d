// Letter keys and the back key: what is saved, where the cursor goes, at every border.
#include "BoardFixture.hpp"

#include <algorithm>

namespace {

TEST_F(BoardTest, ALetterIsSavedShownAndTheCursorMovesOn) {
    open15();
    tapCell("3x5");
    type("A");
    EXPECT_EQ(cell("3x5"), "A");
    EXPECT_EQ(store().getText("2classica15x153x5"), "A");
    EXPECT_EQ(board().posizione, "4x5");
    EXPECT_EQ(shownOverlays(), (Cells{"4x5", "5x5"}));
    EXPECT_EQ(game.object("fraseText").text(), "") << "the clue line is emptied after every key";
}

TEST_F(BoardTest, CursorMovesAtTheBorders) {
    struct Case {
        const char* start;
        bool across;
        bool backKey;  // on an empty cell
        const char* after;
        bool acrossAfter;
        const char* emptied;  // the cell the back key empties, besides the start
    };
    const Case cases[] = {
        {"3x5", false, false, "3x6", false, ""},
        {"15x5", true, false, "15x6", false, ""},     // column 15: turns down
        {"15x15", true, false, "15x15", true, ""},    // switched twice
        {"6x15", true, false, "7x15", true, ""},      // row 15 across
        {"7x15", false, false, "7x15", true, ""},     // row 15 down: turns across
        {"4x5", true, true, "3x5", true, "3x5"},
        {"4x5", false, true, "4x4", false, "4x4"},
        {"1x5", true, true, "1x4", false, "1x4"},     // column 1: turns down
        {"1x1", true, true, "1x1", true, ""},         // switched twice
        {"6x1", false, true, "6x1", true, ""},        // row 1 down: turns across
    };
    for (const Case& c : cases) {
        testing_support::TestGame fresh(true, INCROCI_FIXTURE_PUZZLES);
        fresh.store().setText("modalita", "classica");
        fresh.store().setText("dimensioneGriglia", "15x15");
        if (*c.emptied) fresh.store().setText(std::string("2classica15x15") + c.emptied, "Z");
        fresh.start("2classica15x15");
        auto& g = fresh.behaviour<board::Game>();
        g.orizzontale = c.across;
        fresh.tap(std::string("B") + c.start);
        fresh.tap(c.backKey ? "tastoCancella" : "tastoQ");
        const std::string what = std::string(c.start) + (c.across ? " across" : " down") + (c.backKey ? " back" : " letter");
        EXPECT_EQ(g.posizione, c.after) << what;
        EXPECT_EQ(g.orizzontale, c.acrossAfter) << what;
        EXPECT_EQ(fresh.object(std::string("T") + c.start).text(), c.backKey ? "" : "Q") << what;
        if (*c.emptied) {
            EXPECT_EQ(fresh.object(std::string("T") + c.emptied).text(), "") << what;
            EXPECT_EQ(fresh.store().getText(std::string("2classica15x15") + c.emptied), "") << what;
        }
    }
}

TEST_F(BoardTest, TypingIntoABlackCellClearsTheSelection) {
    open15();
    tapCell("7x8");  // 8x8 is black
    type("A");
    EXPECT_EQ(cell("7x8"), "A");
    EXPECT_TRUE(shownOverlays().empty());
    EXPECT_EQ(board().posizione, "");
    type("B");
    EXPECT_EQ(cell("7x8"), "A") << "no cell selected: nothing changes";
    EXPECT_EQ(cell("8x8"), "-");
}

TEST_F(BoardTest, BackKeyOnAFilledCellEmptiesItAndStays) {
    open15();
    tapCell("3x5");
    type("AB");
    tapCell("4x5");
    back();
    EXPECT_EQ(cell("4x5"), "");
    EXPECT_EQ(store().getText("2classica15x154x5"), "");
    EXPECT_EQ(board().posizione, "4x5");
    EXPECT_EQ(cell("3x5"), "A");
    back();  // now empty: moves back and empties 3x5
    EXPECT_EQ(board().posizione, "3x5");
    EXPECT_EQ(cell("3x5"), "");
    EXPECT_EQ(shownOverlays(), (Cells{"3x5", "4x5"}));
}

TEST_F(BoardTest, NoCellSelectedKeysChangeNothing) {
    open15();
    type("A");
    back();
    EXPECT_EQ(store().getText("2classica15x151x1"), "");
    EXPECT_EQ(cell("1x1"), "");
}

TEST_F(BoardTest, LeavingAndReopeningRestoresEveryLetter) {
    open15();
    tapCell("1x2");
    type("CIAO");
    back();
    back();  // empties "O", then "A"'s cell
    game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText("2classica15x15"));
    game.frame();
    EXPECT_EQ(cell("1x2"), "C");
    EXPECT_EQ(cell("2x2"), "I");
    EXPECT_EQ(cell("3x2"), "");
    EXPECT_EQ(cell("4x2"), "");
    EXPECT_EQ(board().posizione, "");
}

}  // namespace

namespace {

// The back key never writes into a cell out of play; where the previous cell is black the cursor stays.
TEST(BackKey, NeverEmptiesACellOutOfPlay) {
    struct Case {
        const char* scene;
        const char* size;
        const char* start;  // an empty playing cell
        bool across;
        const char* after;
        bool acrossAfter;
        const char* emptied;  // the cell the back key moves to and empties, or ""
    };
    const Case cases[] = {
        {"1classica5x5", "5x5", "4x3", true, "4x3", true, ""},        // 3x3 black to the left
        {"1classica5x5", "5x5", "3x4", false, "3x4", false, ""},      // 3x3 black above
        {"1classica5x5", "5x5", "5x2", false, "5x2", false, ""},      // 5x1 black above, last column
        {"1classica5x5", "5x5", "1x1", true, "1x1", true, ""},        // corner: switched twice
        {"1classica5x5", "5x5", "1x3", true, "1x2", false, "1x2"},    // column 1 turns up
        {"1classica5x5", "5x5", "5x5", true, "4x5", true, "4x5"},     // last column, last row
        {"1classica10x10", "10x10", "5x1", true, "5x1", true, ""},    // 4x1 black, row 1
        {"1classica10x10", "10x10", "1x5", true, "1x5", false, ""},   // column 1 turns down, 1x4 black above
        {"1classica10x10", "10x10", "10x8", false, "10x8", false, ""},  // last column, 10x7 black above
        {"1classica10x10", "10x10", "2x10", false, "2x10", false, ""},  // last row, 2x9 black above
        {"1classica10x10", "10x10", "10x10", false, "10x9", false, "10x9"},
        {"1classica10x10", "10x10", "1x1", false, "1x1", true, ""},   // row 1 down: turns across
        {"2classica15x15", "15x15", "6x1", true, "6x1", true, ""},    // 5x1 black
        {"2classica15x15", "15x15", "15x11", false, "15x11", false, ""},  // 15x10 black, last column
        {"2classica15x15", "15x15", "12x15", true, "12x15", true, ""},    // 11x15 black, last row
        {"2classica15x15", "15x15", "1x15", true, "1x14", false, "1x14"},
        {"2classica15x15", "15x15", "15x15", true, "14x15", true, "14x15"},
    };
    for (const Case& c : cases) {
        Board b;
        const std::string prefix = std::string(c.scene).substr(0, 1) + "classica" + c.size;
        if (*c.emptied) b.store().setText(prefix + c.emptied, "Z");
        b.open(c.scene, c.size);
        b.board().orizzontale = c.across;
        b.tapCell(c.start);
        b.back();
        const std::string what = std::string(c.scene) + " " + c.start + (c.across ? " across" : " down");
        EXPECT_EQ(b.board().posizione, c.after) << what;
        EXPECT_EQ(b.board().orizzontale, c.acrossAfter) << what;
        const Cells shown = b.shownOverlays();
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.after), shown.end()) << what << ": the cursor stays lit";
        if (*c.emptied) {
            EXPECT_EQ(b.cell(c.emptied), "") << what;
            EXPECT_EQ(b.store().getText(prefix + c.emptied), "") << what;
        }
        for (const std::string& nera : b.board().caselleNere) {
            EXPECT_EQ(b.cell(nera), "-") << what << ": " << nera;
            EXPECT_FALSE(b.store().has(prefix + nera)) << what << ": " << nera;
        }
    }
}

// The fault as a player met it: a back key next to a black cell, then a correct grid, then "Segna errori".
TEST_F(BoardTest, ABackKeyBesideABlackCellLeavesTheCheckRight) {
    open5();
    fillSolution();
    const std::string letter = cell("4x3");
    tapCell("4x3");
    back();  // empties 4x3; 3x3 to its left is black
    back();
    EXPECT_EQ(cell("3x3"), "-");
    type(letter);
    game.tap("segnaErrori");
    for (const std::string& pos : shownOverlays())
        EXPECT_NE(game.object("C" + pos).colour.g, 0.0f) << pos << " marked red in a right grid";
    game.tap("controlla");
    EXPECT_TRUE(board().vittoriaBool);
}

}  // namespace
