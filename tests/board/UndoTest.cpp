// Annulla and Ripeti on the board: letters, store keys and the selection go back and forth.
#include "BoardFixture.hpp"

namespace {

// Everything a step may change, to show that a refused undo changes nothing.
struct Snapshot {
    // Both lists follow the cell index; keys has one more entry at the end, for the pencil marks.
    std::vector<std::string> labels, keys;
    std::string posizione;
    bool orizzontale = true;
    // Defaulted, so a field added to the struct joins the comparison by itself.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(Board& b, const std::string& prefix) {
    Snapshot s;
    for (int i = 0; i < core::kCells; ++i) {
        s.labels.push_back(b.cell(core::positionOf(i)));
        // The fallback tells a missing key from a stored empty text, so an undo that wrote an
        // empty value where there was no key would show up as a difference.
        s.keys.push_back(b.store().getText(prefix + core::positionOf(i), "(absent)"));
    }
    s.keys.push_back(b.store().getText(b.board().pencilKey(), "(absent)"));
    s.posizione = b.board().posizione;
    s.orizzontale = b.board().orizzontale;
    return s;
}

TEST_F(BoardTest, AnnullaTakesBackALetterWithItsKeyAndTheSelection) {
    open15();
    tapCell("3x5");
    type("AB");
    game.tap("annulla");
    EXPECT_EQ(cell("4x5"), "");
    EXPECT_EQ(store().getText("2classica15x154x5"), "");
    EXPECT_EQ(cell("3x5"), "A");
    // B was typed in 4x5 and moved the cursor on to 5x5; undo restores the selection held before
    // the letter, not only the text.
    EXPECT_EQ(board().posizione, "4x5");
    EXPECT_EQ(shownOverlays(), (Cells{"4x5", "5x5"}));
    game.tap("annulla");
    EXPECT_EQ(cell("3x5"), "");
    EXPECT_EQ(board().posizione, "3x5");
    // Redo replays in the order of typing, A and then B, and leaves the cursor past B at 5x5.
    game.tap("ripeti");
    game.tap("ripeti");
    EXPECT_EQ(cell("3x5"), "A");
    EXPECT_EQ(cell("4x5"), "B");
    EXPECT_EQ(store().getText("2classica15x154x5"), "B");
    EXPECT_EQ(board().posizione, "5x5");
}

TEST_F(BoardTest, AnnullaTakesBackTheBackKeyAndADirectionTurnedAtTheBorder) {
    open15();
    tapCell("3x5");
    type("AB");
    back();  // 5x5 is empty: 4x5 is emptied and selected
    EXPECT_EQ(cell("4x5"), "");
    game.tap("annulla");
    EXPECT_EQ(cell("4x5"), "B");
    EXPECT_EQ(store().getText("2classica15x154x5"), "B");
    EXPECT_EQ(board().posizione, "5x5");

    tapCell("15x5");
    type("Q");  // column 15: the cursor turns down
    ASSERT_FALSE(board().orizzontale);
    game.tap("annulla");
    EXPECT_EQ(board().posizione, "15x5");
    EXPECT_TRUE(board().orizzontale);
    // Across from column 15 there is no next cell, so the selected one is overlaid alone.
    EXPECT_EQ(shownOverlays(), (Cells{"15x5"}));
}

TEST_F(BoardTest, ARevealedLetterStaysAndANewEntryDropsTheRedo) {
    store().setInt("mostracasella", 2);
    open5();
    tapCell("1x2");
    type("X");
    // Typing X moved the cursor on, and the reveal acts on the selected cell, so 1x2 has to be
    // selected again.
    tapCell("1x2");  // back on it, still across
    game.tap("mostraCasella");
    game.tap("mostraSi");
    ASSERT_EQ(cell("1x2"), "A");
    game.tap("annulla");
    EXPECT_EQ(cell("1x2"), "A") << "a revealed letter is paid for";
    EXPECT_EQ(store().getText("1classica5x51x2"), "A");

    tapCell("1x4");
    // E lands in 1x4 and F in 2x4. Undo takes F back, then G goes into 2x4 and F can no longer be
    // redone.
    type("EF");
    game.tap("annulla");
    type("G");
    const Snapshot before = snapshot(*this, "1classica5x5");
    board().Ripeti();
    EXPECT_EQ(snapshot(*this, "1classica5x5"), before) << "nothing left to redo";
    EXPECT_EQ(cell("2x4"), "G");
}

TEST_F(BoardTest, NothingToUndoOrRedoChangesNothing) {
    open5();
    tapCell("2x2");
    const Snapshot before = snapshot(*this, "1classica5x5");
    board().Annulla();
    board().Ripeti();
    game.frame();
    EXPECT_EQ(snapshot(*this, "1classica5x5"), before);
}

TEST_F(BoardTest, TwoHundredAndFiftyStepsGoBackToAnEmptyGrid) {
    open15();
    for (int k = 0; k < 250; ++k) {
        // The first coordinate runs from 1 to 14 and the second from 4 to 13. Step k = 140 is back
        // at 1x4, so the last 110 steps revisit earlier cells, and undo has to pass through older
        // letters before it reaches empty ones.
        tapCell(core::cellPosition(1 + k % 14, 4 + (k / 14) % 10));
        type(std::string(1, char('A' + k % 26)));
    }
    for (int k = 0; k < 250; ++k) game.tap("annulla");
    for (int i = 0; i < core::kCells; ++i) {
        const std::string pos = core::positionOf(i);
        // Cells that read "-" are left out; the others must all be empty.
        if (cell(pos) != "-") {
            EXPECT_EQ(cell(pos), "") << pos;
        }
    }
}

TEST_F(BoardTest, AWipeClearsTheHistory) {
    open5();
    tapCell("1x2");
    type("AB");
    board().CancellaDatiSingoloPuzzleIncorso();
    // Asked of the history itself, because a step left in it could bring wiped letters back.
    EXPECT_FALSE(board().history().canUndo());
}

TEST_F(BoardTest, TheHeadlessRunnerUndoesThroughTheButtons) {
    std::string out, err;
    const int rc = game.script(
        "set text modalita classica\nset text dimensioneGriglia 5x5\nstart 1classica5x5\nframe\n"
        "tap B1x2\ntap tastoA\ntap tastoM\nframe\ntap annulla\nframe\nlabel T2x2\nget text 1classica5x52x2\n"
        "field Game.posizione\ntap ripeti\nframe\nlabel T2x2\n",
        &out, &err);
    EXPECT_EQ(rc, 0) << err;
    // The two blank lines are the label and the stored text of 2x2 after the undo; then come the
    // restored selection and the M that redo brings back.
    EXPECT_EQ(out, "\n\n2x2\nM\n");
}

}  // namespace
