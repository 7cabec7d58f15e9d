// Tapping cells: the highlight pair, the direction switch, borders and black cells.
#include "BoardFixture.hpp"

#include <algorithm>

namespace {

// Cell names read column x row, so across from 3x5 the partner is 4x5 and down it is 3x6. A tap on
// the cell already held in posizione flips orizzontale instead of selecting anew, which is why the
// third tap brings back the first pair.
TEST_F(BoardTest, TappingACellHighlightsItAndItsNextCell) {
    open15();
    tapCell("3x5");
    EXPECT_EQ(shownOverlays(), (Cells{"3x5", "4x5"}));
    EXPECT_EQ(board().posizione, "3x5");
    EXPECT_EQ(game.object("fraseText").text(), "Orizzontale: Orizzontale 21\nVerticale: Verticale 20");
    tapCell("3x5");
    EXPECT_FALSE(board().orizzontale);
    EXPECT_EQ(shownOverlays(), (Cells{"3x5", "3x6"}));
    tapCell("3x5");
    EXPECT_TRUE(board().orizzontale);
    EXPECT_EQ(shownOverlays(), (Cells{"3x5", "4x5"}));
    EXPECT_EQ(game.object("C3x5").colour, (engine::Colour{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
}

// In each case at most one cell follows the tapped one. Across from 15x7 would need column 16, so
// the tapped cell stands alone, while 7x8 still lights its black neighbour 8x8.
TEST_F(BoardTest, TheHighlightNeverLeavesTheBoard) {
    open15();
    struct Case {
        const char* cell;
        bool across;
        Cells shown;
    };
    const Case cases[] = {
        {"15x7", true, {"15x7"}},   {"15x15", true, {"15x15"}}, {"15x15", false, {"15x15"}},
        {"4x15", false, {"4x15"}},  {"7x8", true, {"7x8", "8x8"}},  // the black cell shows as the second
        {"1x1", false, {"1x1", "1x2"}},
    };
    for (const Case& c : cases) {
        board().orizzontale = c.across;
        // Without this the repeated tap on 15x15 would count as a second tap on the selected cell
        // and flip the direction the case has just set.
        board().posizione.clear();
        tapCell(c.cell);
        EXPECT_EQ(shownOverlays(), c.shown) << c.cell << (c.across ? " across" : " down");
    }
}

// On a smaller grid the cell after the last column or row lies outside the puzzle and is never lit.
TEST(Highlight, NeverShowsACellOutsideThePuzzle) {
    struct Size {
        const char* scene;
        const char* size;
        int n;
    };
    for (const Size& z : {Size{"1classica5x5", "5x5", 5}, Size{"1classica10x10", "10x10", 10},
                          Size{"2classica15x15", "15x15", 15}}) {
        Board b;
        b.open(z.scene, z.size);
        const auto& nere = b.board().caselleNere;
        for (int k = 1; k <= z.n; ++k) {
            const std::string n = std::to_string(z.n), i = std::to_string(k);
            // Each k gives one cell on the last column, tapped across, and one on the last row,
            // tapped down. For n = 5 and k = 2 these are 5x2, whose next would be 6x2, and 2x5,
            // whose next would be 2x6.
            for (const auto& [cell, across] : {std::pair{n + "x" + i, true}, std::pair{i + "x" + n, false}}) {
                b.board().orizzontale = across;
                b.board().posizione.clear();
                b.tapCell(cell);
                // Border cells can themselves be black in a given puzzle, and tapping one of those
                // must light nothing at all.
                const bool black = std::find(nere.begin(), nere.end(), cell) != nere.end();
                EXPECT_EQ(b.shownOverlays(), black ? Cells{} : Cells{cell})
                    << z.scene << " " << cell << (across ? " across" : " down");
            }
        }
    }
}

TEST_F(BoardTest, ABlackCellClearsTheSelectionButKeepsTheClue) {
    open15();
    tapCell("3x5");
    const std::string clue = game.object("fraseText").text();
    tapCell("8x8");
    EXPECT_TRUE(shownOverlays().empty());
    EXPECT_EQ(board().posizione, "");
    EXPECT_EQ(game.object("fraseText").text(), clue);
    EXPECT_FALSE(board().casellaNera);
    // The first tap after a black cell selects normally and keeps the direction, still across
    // here.
    tapCell("2x2");
    EXPECT_EQ(shownOverlays(), (Cells{"2x2", "3x2"}));
}

TEST_F(BoardTest, TheDirectionButtonSwitchesEvenWithNothingSelected) {
    open15();
    tapCell("3x5");
    game.tap("direzione");
    EXPECT_FALSE(board().orizzontale);
    EXPECT_EQ(shownOverlays(), (Cells{"3x5", "3x6"}));
    tapCell("8x8");  // no selection now
    // The overlay is switched on by hand, without a tap, so posizione stays empty. The red paint
    // proves that the switch repaints it.
    game.object("C1x1").setActive(true);
    game.object("C1x1").colour = {1, 0, 0, 1};
    game.tap("direzione");
    EXPECT_TRUE(board().orizzontale);
    EXPECT_EQ(shownOverlays(), (Cells{"1x1"})) << "visible overlays stay visible";
    EXPECT_EQ(game.object("C1x1").colour.g, 0.92156863f) << "and turn yellow";
    game.call("Game", "SetVerticale");
    EXPECT_FALSE(board().orizzontale) << "both operations switch, neither forces its own direction";
}

TEST_F(BoardTest, TheDeveloperHookRunsOnPOnlyInTheDevelopmentBuild) {
    open15();
    tapCell("12x3");
    // Drains what opening and tapping logged, so that the next takeNew holds just the lines of the
    // key press.
    game.log.takeNew();
    game.key("p");
    EXPECT_EQ(board().posizione, "");
    EXPECT_EQ(board().posizione2, "12x3");
    EXPECT_EQ(game.log.takeNew(), (std::vector<std::string>{"--12x3", "char - x"}));
    // The first press moved the position into posizione2 and emptied posizione, so a second press
    // has no cell left to print.
    game.key("p");
    EXPECT_EQ(game.log.takeNew(), (std::vector<std::string>{"--"}));

    testing_support::TestGame player(false, INCROCI_FIXTURE_PUZZLES);
    player.store().setText("modalita", "classica");
    player.store().setText("dimensioneGriglia", "15x15");
    player.start("2classica15x15");
    player.tap("B12x3");
    player.key("p");
    EXPECT_EQ(player.behaviour<board::Game>().posizione, "12x3") << "the player build ignores the key";
}

}  // namespace
