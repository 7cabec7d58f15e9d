// What a screen reader hears on the board: the selected cell with its clue, each letter typed, the
// result of Controlla and the texts of a panel.
#include "BoardFixture.hpp"

namespace {

std::string said(Board& b) { return b.game.object("annuncio").text(); }

TEST_F(BoardTest, TheAnnouncementFollowsTheSelectionTheLettersAndThePanels) {
    open15();
    game.frame();
    EXPECT_EQ(said(*this), "Tocca una casella per iniziare.");
    tapCell("2x1");
    game.frame();
    EXPECT_EQ(said(*this), "1 orizzontale, 4 lettere, Orizzontale 1, lettera 2 di 4, vuota");
    type("B");
    game.frame();
    EXPECT_EQ(said(*this), "Scritta B. 1 orizzontale, 4 lettere, Orizzontale 1, lettera 3 di 4, vuota");
    tapCell("2x1");
    tapCell("2x1");  // the same cell again: the other direction
    game.frame();
    EXPECT_EQ(said(*this), "2 verticale, 15 lettere, Verticale 2, lettera 1 di 15, B");
    back();
    game.frame();
    EXPECT_EQ(said(*this).rfind("Cancellata. ", 0), 0u) << said(*this);
    game.tap("controlla");
    game.frame();
    EXPECT_EQ(said(*this), "Ci sono errori! Qualche casella è vuota o sbagliata. «Segna errori» le colora di rosso, ma "
                           "costa 50 secondi. Segna errori. Chiudi");
    game.tap("erroriChiudi");
    game.tap("apriPausa");
    game.frame();
    EXPECT_EQ(said(*this), "In pausa. Il tempo è fermo. Riprendi");
}

}  // namespace
