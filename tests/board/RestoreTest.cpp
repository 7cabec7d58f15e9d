// Opening a puzzle: saved letters restored, dashes cleared on playing cells, clock and bonuses read.
#include "BoardFixture.hpp"

#include "board/VaiACapoText.hpp"
#include "board/PuzzleComposer.hpp"

namespace {

TEST_F(BoardTest, ANewPuzzleShowsEmptyPlayingCellsAndDashesElsewhere) {
    open5();
    EXPECT_EQ(cell("1x1"), "");
    // The "?" default tells a saved empty string from a key that was never written.
    EXPECT_EQ(store().getText("1classica5x51x1", "?"), "") << "the empty cell is saved";
    EXPECT_EQ(cell("5x1"), "-") << "black cell";
    EXPECT_EQ(cell("6x1"), "-") << "outside the 5x5";
    EXPECT_FALSE(store().has("1classica5x56x1"));
    EXPECT_FALSE(game.object("B6x1").shown()) << "cells outside a smaller grid are hidden";
    // The list holds more than the two black cells: the 200 cells outside the 5x5 are in it too,
    // 202 in all. The solution has a letter only for the 23 playing cells left.
    EXPECT_EQ(board().caselleNere.size(), 225u - 25u + 2u);
    EXPECT_EQ(board().risultatoCorretto, "MAREAMORERATEERBASSERAI");
    EXPECT_EQ(board().posizione, "");
    EXPECT_TRUE(board().orizzontale);
}

TEST_F(BoardTest, SavedLettersComeBackAndWipedOnesStartEmpty) {
    store().setText("1classica5x51x1", "M");
    // A dash is what a wipe leaves in the store. On a playing cell it must come back as empty, and
    // the opening also rewrites the key, so the dash does not survive.
    store().setText("1classica5x52x1", "-");
    store().setText("1classica10x101x1", "Q");  // another size: other keys
    store().setText("1Avventura5x51x1", "Q");
    store().setInt("tempo1classica5x5", 125);
    store().setInt("mostracasella", 4);
    open5();
    EXPECT_EQ(cell("1x1"), "M");
    EXPECT_EQ(cell("2x1"), "");
    EXPECT_EQ(store().getText("1classica5x52x1"), "");
    EXPECT_FLOAT_EQ(board().tempoPrecedente, 125.0f);
    EXPECT_EQ(game.object("mostraCasellaRimanentiText").text(), "4");
    // 125 s is 2 minutes and 5 seconds, again without a padding zero.
    EXPECT_EQ(game.object("secondiText").text(), "2:5");
}

TEST_F(BoardTest, RestoreRunsBeforeTheFirstDashRemoval) {
    store().setText("modalita", "classica");
    store().setText("dimensioneGriglia", "5x5");
    // Passing false holds back the first frame, so the scene can be seen before the restore. With
    // nothing stored, the time and the bonus count both read as 0.
    game.start("1classica5x5", false);
    EXPECT_EQ(cell("1x1"), "-") << "nothing runs before the first frame";
    game.frame();
    EXPECT_EQ(cell("1x1"), "");
    EXPECT_FLOAT_EQ(board().tempoPrecedente, 0.0f);
    EXPECT_EQ(game.object("mostraCasellaRimanentiText").text(), "0");
}

TEST_F(BoardTest, CluesJoinAcrossAndDownWithALineBreakMark) {
    open5();
    // The joined text keeps "---" as its mark, and the clue line shows it as a line break, as the
    // check after the tap expects. With no down clue, both the mark and the second heading are
    // left out.
    EXPECT_EQ(board::cellClue("Mare", "Vento"), "Orizzontale: Mare---Verticale: Vento");
    EXPECT_EQ(board::cellClue("Mare", ""), "Orizzontale: Mare");
    tapCell("1x1");
    EXPECT_EQ(game.object("fraseText").text(),
              "Orizzontale: Orizzontale 1 della prova\nVerticale: Verticale 1 della prova");
    EXPECT_EQ(game.object("N1x1").text(), "1");
    // 2x2 has playing cells to its left and above it, so no word starts there and it carries no
    // number.
    EXPECT_EQ(game.object("N2x2").text(), "");
}

TEST_F(BoardTest, VaiACapoTextBreaksLinesAtStart) {
    open5();
    engine::Object& o = game.scene().addObject("nota", nullptr);
    o.setText("due---righe");
    engine::Object& plain = game.scene().addObject("semplice", nullptr);
    plain.setText("una riga");
    // The texts are set before the component is attached because the replacement happens when it
    // starts, in the next frame. A text without the mark passes through unchanged.
    game.scene().attach(o, std::make_unique<board::VaiACapoText>());
    game.scene().attach(plain, std::make_unique<board::VaiACapoText>());
    game.frame();
    EXPECT_EQ(o.text(), "due\nrighe");
    EXPECT_EQ(plain.text(), "una riga");
}

}  // namespace
