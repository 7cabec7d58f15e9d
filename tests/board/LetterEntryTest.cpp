// Letter keys and the back key: what is saved, where the cursor goes, at every border.
#include "BoardFixture.hpp"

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
