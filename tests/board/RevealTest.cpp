// "Mostra casella": which panel opens, and a confirmed reveal typed like a letter key.
#include "BoardFixture.hpp"

namespace {

TEST_F(BoardTest, TheRevealAsksForACellThenForABonus) {
    open15();
    store().setInt("mostracasella", 0);
    game.tap("mostraCasella");
    EXPECT_TRUE(game.object("nessunaCasellaSelezionata").shown()) << "selection is tested first";
    EXPECT_EQ(game.object("numeroMostraCasella").text(), "0");
    game.tap("nessunaChiudi");
    tapCell("8x8");  // a black cell leaves nothing selected
    game.tap("mostraCasella");
    EXPECT_TRUE(game.object("nessunaCasellaSelezionata").shown());
    game.tap("nessunaChiudi");
    tapCell("6x2");
    game.tap("mostraCasella");
    EXPECT_TRUE(game.object("avvisMostraCasellaEsauriti").shown());
    EXPECT_FALSE(game.object("confermaMostraCasella").shown());
    game.tap("esauritiShop");
    EXPECT_TRUE(game.object("Shop").shown()) << "the notice leads into the shop";
    EXPECT_FALSE(game.object("avvisMostraCasellaEsauriti").shown());
    EXPECT_EQ(store().getInt("mostracasella"), 0);
}

TEST_F(BoardTest, AConfirmedRevealSpendsOneAndTypesTheSolutionLetter) {
    open15();
    store().setInt("mostracasella", 3);
    tapCell("6x2");
    game.tap("mostraCasella");
    EXPECT_TRUE(game.object("confermaMostraCasella").shown());
    EXPECT_EQ(game.object("numeroMostraCasella").text(), "3");
    game.tap("mostraSi");
    const std::string letter(1, solution15(6, 2));
    EXPECT_EQ(cell("6x2"), letter);
    EXPECT_EQ(store().getText("2classica15x156x2"), letter);
    EXPECT_EQ(store().getInt("mostracasella"), 2);
    EXPECT_EQ(board().posizione, "7x2");
    EXPECT_FALSE(game.object("confermaMostraCasella").shown());
    game.frame();
    EXPECT_EQ(game.object("mostraCasellaRimanentiText").text(), "2");
    // Even a cell already right costs a bonus, and the letter replaces what was there.
    tapCell("6x2");
    game.call("Game", "MostraLetteraCasella");
    EXPECT_EQ(store().getInt("mostracasella"), 1);
    EXPECT_EQ(cell("6x2"), letter);
}

TEST_F(BoardTest, ARevealThatWouldShowNothingSpendsNothing) {
    open15();
    store().setInt("mostracasella", 2);
    game.call("Game", "MostraLetteraCasella");  // no cell selected
    EXPECT_EQ(store().getInt("mostracasella"), 2);
    store().setInt("mostracasella", 0);
    tapCell("6x2");
    game.call("Game", "MostraLetteraCasella");  // none left: the count never goes negative
    EXPECT_EQ(store().getInt("mostracasella"), 0);
    EXPECT_EQ(cell("6x2"), "");
}

}  // namespace
