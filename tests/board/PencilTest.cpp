// Pencil: grey letters that count for every check, turned to ink by a letter typed without it,
// saved under the game's own key and back after a restart, cleared by a wipe.
#include "BoardFixture.hpp"

namespace {

const char* kMarks = "incrociMatita1classica5x5";

TEST_F(BoardTest, PencilledLettersAreGreyCountAndTurnToInk) {
    open5();
    const engine::Colour ink = game.object("T1x2").label->colour;
    game.tap("bottoneMatita");
    ASSERT_TRUE(board().matita);
    tapCell("1x2");
    type("AM");
    EXPECT_NE(game.object("T1x2").label->colour, ink);
    EXPECT_EQ(store().getText(kMarks), "1x2,2x2");
    EXPECT_EQ(store().getText("1classica5x51x2"), "A") << "the letter is saved as any other";
    board().GetRisultato();
    EXPECT_EQ(board().risultato, "AM") << "a pencilled letter counts for the check";

    game.tap("bottoneMatita");
    tapCell("1x2");
    type("A");
    EXPECT_EQ(game.object("T1x2").label->colour, ink);
    EXPECT_EQ(store().getText(kMarks), "2x2");
    game.tap("annulla");
    EXPECT_NE(game.object("T1x2").label->colour, ink) << "undo gives the pencil back";
    EXPECT_EQ(store().getText(kMarks), "1x2,2x2");
}

TEST_F(BoardTest, MarksComeBackAfterARestartOnlyWhereTheyCanBe) {
    open5();
    game.tap("bottoneMatita");
    tapCell("1x2");
    type("AM");
    // Marks for a black cell, a cell outside the 5x5, an empty cell and a line of nonsense.
    store().setText(kMarks, "1x2,3x3,9x9,4x4,x,2x2");
    game.start("1classica5x5");
    const engine::Colour ink = game.object("T4x2").label->colour;
    EXPECT_NE(game.object("T1x2").label->colour, ink);
    EXPECT_NE(game.object("T2x2").label->colour, ink);
    EXPECT_EQ(game.object("T4x4").label->colour, ink);
    EXPECT_EQ(store().getText(kMarks), "1x2,2x2");
    EXPECT_FALSE(board().matita) << "each visit starts in ink";
}

TEST_F(BoardTest, AWipeTakesThePencilMarksWithTheLetters) {
    open5();
    game.tap("bottoneMatita");
    tapCell("1x2");
    type("AM");
    board().CancellaDatiSingoloPuzzleIncorso();
    game.start("1classica5x5");
    EXPECT_EQ(store().getText(kMarks), "");
    tapCell("1x2");
    type("A");
    EXPECT_EQ(game.object("T1x2").label->colour, game.object("T4x2").label->colour);
}

TEST_F(BoardTest, ARevealedLetterIsInkEvenInPencil) {
    store().setInt("mostracasella", 1);
    open5();
    game.tap("bottoneMatita");
    tapCell("1x2");
    game.tap("mostraCasella");
    game.tap("mostraSi");
    EXPECT_EQ(cell("1x2"), "A");
    EXPECT_EQ(store().getText(kMarks, "(absent)"), "(absent)");
}

}  // namespace
