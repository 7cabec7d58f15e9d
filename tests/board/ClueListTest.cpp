// The clue list: every clue, across then down, the filled words greyed, the word being written
// marked, a page at a time; a tap on a clue selects its word.
#include "BoardFixture.hpp"

#include "board/model/Puzzle.hpp"

namespace {

// Reads the text of list row k as the player sees it. Rows count from 1 within the visible page,
// so the same k names another clue after a page turn.
std::string row(Board& b, int k) { return b.game.object("rigaDefinizione" + std::to_string(k)).text(); }

// The 5x5 puzzle has six across and six down words, which with two headings make fourteen rows
// against thirteen on a page. Across clues fill rows 2 to 7, the second heading is row 8 and the
// down clues start at row 9, so 10 down waits on the next page.
TEST_F(BoardTest, TheListShowsAcrossThenDownAndTurnsItsPages) {
    open5();
    game.tap("apriDefinizioni");
    ASSERT_TRUE(game.object("elencoDefinizioni").shown());
    EXPECT_EQ(row(*this, 1), "Orizzontali");
    EXPECT_EQ(row(*this, 2), "1. Orizzontale 1 della prova");
    EXPECT_EQ(row(*this, 7), "11. Orizzontale 11 della prova");
    EXPECT_EQ(row(*this, 8), "Verticali");
    EXPECT_EQ(row(*this, 13), "6. Verticale 6 della prova");
    game.tap("rigaDefinizione1");
    EXPECT_TRUE(game.object("elencoDefinizioni").shown()) << "a heading selects nothing";
    EXPECT_EQ(board().posizione, "");
    EXPECT_FALSE(game.object("elencoSu").button->tappable);
    EXPECT_FALSE(game.object("rigaDefinizione13").text().empty());
    // The second page moves by the single row left over, not by thirteen: the first heading
    // scrolls off and every clue rises one row, so the page stays full.
    game.tap("elencoGiu");  // fourteen rows in all: the last page ends on the last clue
    EXPECT_EQ(row(*this, 1), "1. Orizzontale 1 della prova");
    EXPECT_EQ(row(*this, 13), "10. Verticale 10 della prova");
    EXPECT_FALSE(game.object("elencoGiu").button->tappable);
    EXPECT_TRUE(game.object("elencoSu").button->tappable);
    game.tap("elencoSu");
    EXPECT_EQ(row(*this, 1), "Orizzontali");
    game.tap("elencoChiudi");
    EXPECT_FALSE(game.object("elencoDefinizioni").shown());
}

// Two signs are kept apart here: a filled word changes its label's colour, the current word its
// row's background. The filled word must therefore not be the selected one, hence the tap on 4x3
// after typing.
TEST_F(BoardTest, FilledWordsAreGreyAndTheCurrentOneIsMarked) {
    open5();
    tapCell("1x3");
    type("RA");  // 7 across filled
    tapCell("4x3");
    game.tap("apriDefinizioni");
    const engine::Object& filled = game.object("rigaDefinizione4");  // 7 across
    const engine::Object& current = game.object("rigaDefinizione5");  // 8 across
    const engine::Object& other = game.object("rigaDefinizione2");
    ASSERT_EQ(filled.text(), "7. Orizzontale 7 della prova");
    EXPECT_NE(filled.label->colour, other.label->colour);
    EXPECT_NE(current.colour, other.colour);
    EXPECT_EQ(other.colour, filled.colour);
}

TEST_F(BoardTest, ATapOnAClueSelectsItsWordInItsDirectionAndTheClockRuns) {
    open5();
    // 3x1 belongs to both 1 across and 3 down, so the cell stays the same and only the tapped clue
    // can turn the direction.
    tapCell("3x1");  // across, on 1 across
    game.tap("apriDefinizioni");
    const float before = board().secondi;
    game.frames(120);
    EXPECT_GT(board().secondi, before) << "the clock keeps running while the list is open";
    game.tap("rigaDefinizione11");  // 3 down, starting at 3x1
    EXPECT_FALSE(game.object("elencoDefinizioni").shown());
    EXPECT_EQ(board().posizione, "3x1");
    EXPECT_FALSE(board().orizzontale);
    EXPECT_EQ(shownOverlays(), (Cells{"3x1", "3x2"}));
}

TEST_F(BoardTest, TheListOfA15x15OpensOnTheWordBeingWritten) {
    open15();
    tapCell("2x14");
    tapCell("2x14");  // down: 2 down
    game.tap("apriDefinizioni");
    bool seen = false;
    // Any of the thirteen visible rows will do: the rule is that the word is in sight, not where
    // on the page it stands.
    for (int k = 1; k <= 13; ++k) seen = seen || row(*this, k) == "2. Verticale 2";
    EXPECT_TRUE(seen);
}

TEST_F(BoardTest, AnEmptyPuzzleOpensNoList) {
    open5();
    // The puzzle is swapped after opening and the list's operation called directly, so the refusal
    // comes from there and not from a button.
    board().setPuzzle(std::make_shared<const board::Puzzle>());
    board().ApriElencoDefinizioni();
    EXPECT_FALSE(game.object("elencoDefinizioni").active);
}

}  // namespace
