// The star shop over the board: offers, confirmation, refusals and labels that follow the store.
#include "../board/BoardFixture.hpp"

#include "economy/Shop.hpp"

namespace {

// Every test begins with the shop open over a 5x5 board and no stars, so each test sets the amount
// it needs itself.
struct ShopTest : BoardTest {
    void SetUp() override {
        store().setInt("stelle", 0);
        open5();
        game.tap("apriShop");
    }
    economy::Shop& shop() { return game.behaviour<economy::Shop>(); }
};

TEST_F(ShopTest, PurchasesAndRefusals) {
    struct Case {
        const char* offer;
        int stars;
        int starsAfter;
        int bonusesAfter;
        bool refused;
    };
    // The rows stand on both sides of each price: 10 stars buy one bonus and 9 are refused, 25 buy
    // three and 24 are refused. With 40 stars the price is taken off and 40 - 25 = 15 remain.
    const Case cases[] = {
        {"offerta10", 10, 0, 1, false},
        {"offerta10", 9, 9, 0, true},
        {"offerta25", 25, 0, 3, false},
        {"offerta25", 24, 24, 0, true},
        {"offerta25", 40, 15, 3, false},
    };
    for (const Case& c : cases) {
        Board t;
        t.store().setInt("stelle", c.stars);
        t.open5();
        t.game.tap("apriShop");
        t.game.tap(c.offer);
        EXPECT_TRUE(t.game.object("conferma").shown()) << c.offer;
        // The confirmation shows the picture button of the chosen offer and hides the other, so
        // both are checked for each offer.
        EXPECT_EQ(t.game.object("bottone1MostraCasella").shown(), std::string(c.offer) == "offerta10");
        EXPECT_EQ(t.game.object("bottone3MostraCasella").shown(), std::string(c.offer) == "offerta25");
        t.game.tap("confermaSi");
        EXPECT_EQ(t.store().getInt("stelle"), c.starsAfter) << c.offer << " with " << c.stars;
        EXPECT_EQ(t.store().getInt("mostracasella"), c.bonusesAfter) << c.offer << " with " << c.stars;
        EXPECT_EQ(t.game.object("avvisoNoStelle").shown(), c.refused) << c.offer << " with " << c.stars;
        EXPECT_FALSE(t.game.object("conferma").shown()) << "the confirmation closes in every case";
        // The labels must agree with the store after a refusal as well as after a purchase.
        EXPECT_EQ(t.game.object("Nstelle").text(), std::to_string(c.starsAfter));
        EXPECT_EQ(t.game.object("NMS").text(), std::to_string(c.bonusesAfter));
    }
}

TEST_F(ShopTest, ConfirmingTwiceBuysOnce) {
    store().setInt("stelle", 100);
    game.tap("offerta10");
    EXPECT_EQ(game.object("TestoConfermaText").text(), "Vuoi comprare 1 Mostra casella per 10 stelle?");
    game.tap("confermaSi");
    // The first confirmation closes the panel, so the second is called on the shop directly
    // instead of by a tap. It finds no selected purchase, because the first one cleared it, and
    // the stars stay at 90 instead of falling to 80.
    game.call("Shop", "ConfermaSi");
    EXPECT_EQ(store().getInt("stelle"), 90);
    EXPECT_EQ(store().getInt("mostracasella"), 1);
    EXPECT_EQ(shop().acquistoSelezionato, "");
}

TEST_F(ShopTest, NoAndUnknownOffersBuyNothing) {
    // With 100 stars any offer could be paid for, so nothing bought here can be put down to a lack
    // of stars.
    store().setInt("stelle", 100);
    game.tap("offerta25");
    game.tap("confermaNo");
    EXPECT_FALSE(game.object("conferma").shown());
    game.call("Shop", "SetAcquistoSelezionato", engine::Argument::ofText("99stelle"));
    // An unknown offer still opens the confirmation, with neither picture button, and its yes can
    // be tapped; the purchase must then find no offer to match and change nothing.
    game.call("Shop", "ApriConferma", engine::Argument::ofText("?"));
    EXPECT_FALSE(game.object("bottone1MostraCasella").shown());
    EXPECT_FALSE(game.object("bottone3MostraCasella").shown());
    game.tap("confermaSi");
    EXPECT_EQ(store().getInt("stelle"), 100);
    EXPECT_EQ(store().getInt("mostracasella"), 0);
}

// The values are written straight to the store, without the shop. One frame must be enough for the
// labels to read them again, the bonus count on the board included.
TEST_F(ShopTest, LabelsFollowChangesMadeElsewhere) {
    store().setInt("stelle", 42);
    store().setInt("mostracasella", 5);
    game.frame();
    EXPECT_EQ(game.object("Nstelle").text(), "42");
    EXPECT_EQ(game.object("NMS").text(), "5");
    EXPECT_EQ(game.object("mostraCasellaRimanentiText").text(), "5");
}

}  // namespace
