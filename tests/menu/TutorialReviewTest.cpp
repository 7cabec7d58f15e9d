// The tutorial's two layers and its end, credits over the star bar, and the review prompt.
#include "MenuFixture.hpp"

namespace {

// Pages 1 to 5 lie on the layer "tutorialGO1" and page 6 opens the second, "tutorialGO2".
// "ombrellone" stays hidden until the end. Only closing page 8 writes 0 to the key, so a player
// who leaves earlier sees the tutorial again.
TEST(Tutorial, OpensUntilItsLastPageIsClosed) {
    MenuGame g;
    g.store.setInt("tutorial", 1);
    g.start();
    EXPECT_TRUE(g.shown("tutorialGO1"));
    EXPECT_TRUE(g.shown("tutorial1"));
    EXPECT_FALSE(g.shown("tutorialGO2"));
    // Each round closes one page and opens the next, from 1 to 4, which leaves page 5 open.
    for (int page = 1; page <= 4; ++page) {
        g.call("ChiudiTutorial" + std::to_string(page));
        g.call("ApriTutorial" + std::to_string(page + 1));
    }
    EXPECT_TRUE(g.shown("tutorial5"));
    g.call("ChiudiTutorial5");
    g.call("ApriTutorial6");
    EXPECT_TRUE(g.shown("tutorial6"));
    EXPECT_FALSE(g.shown("tutorialGO1"));
    EXPECT_FALSE(g.shown("ombrellone"));
    g.call("ChiudiTutorial6");
    EXPECT_TRUE(g.object("tutorialGO2").shown()) << "closing page 6 keeps the second layer";
    EXPECT_FALSE(g.shown("ombrellone"));
    g.call("ApriTutorial8");
    EXPECT_EQ(g.store.getInt("tutorial"), 1) << "not over before the last page";
    g.call("ChiudiTutorial8");
    EXPECT_FALSE(g.shown("tutorialGO"));
    EXPECT_TRUE(g.shown("ombrellone"));
    EXPECT_EQ(g.store.getInt("tutorial"), 0);

    // A second game with the 0 already stored stands for the next launch: the tutorial must not
    // open.
    MenuGame again;
    again.store.setInt("tutorial", 0);
    again.start();
    EXPECT_FALSE(again.shown("tutorialGO"));
}

// The two halves differ only in the key. While it is empty nothing brings the star bar back, so
// the credits keep it hidden until they are closed. With "MenuPrincipale" the main panel shows the
// bar again although the credits are still open.
TEST(Credits, HideTheStarBarUntilClosedOrTheMenuReopensIt) {
    MenuGame g;
    g.store.setText("posizioneMenu", "");  // no panel reopened every frame
    g.store.setText("dimensioneGriglia2", "5x5");
    g.start();
    // Raised by hand, so that opening the credits has something to hide.
    g.object("Stelleprofilo").setActive(true);
    g.call("ApriCrediti");
    EXPECT_TRUE(g.shown("crediti"));
    EXPECT_FALSE(g.shown("Stelleprofilo"));
    g.call("ChiudiCrediti");
    EXPECT_FALSE(g.shown("crediti"));
    EXPECT_TRUE(g.shown("Stelleprofilo"));

    g.store.setText("posizioneMenu", "MenuPrincipale");
    g.call("ApriCrediti");
    EXPECT_TRUE(g.shown("crediti"));
    EXPECT_TRUE(g.shown("Stelleprofilo")) << "the main panel brings its star bar back on the next frame";
}

// The prompt comes at exactly 2, 4, 7, 10 or 15 completed games, and only while "recensione" is 0.
// The neighbours 3 and 16 show that these are single values, not thresholds. When it asks, the
// remembered 5x5 is not restored and its icon stays hidden.
TEST(Review, AsksOnlyAtItsMilestones) {
    struct Case {
        int completed;
        int recensione;
        bool asks;
    } cases[] = {{2, 0, true},   {3, 0, false},  {4, 0, true},   {7, 0, true},  {10, 0, true},
                 {15, 0, true},  {16, 0, false}, {2, 1, false},  {15, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        MenuGame g;
        g.store.setInt("nPartiteCompletate", c.completed);
        g.store.setInt("recensione", c.recensione);
        g.store.setText("dimensioneGriglia2", "5x5");
        g.store.setText("posizioneMenu", "menuScegliCategoria");
        g.start();
        EXPECT_EQ(g.shown("recensione"), c.asks) << c.completed << " with recensione " << c.recensione;
        EXPECT_EQ(g.store.getText("dimensioneGriglia"), c.asks ? "" : "5x5") << c.completed;
        EXPECT_EQ(g.shown("icona5x5"), !c.asks) << c.completed;
        if (c.asks) {
            // With no size set, asking for a classic level must not request a scene.
            g.call("GetLivello", "classica");
            EXPECT_TRUE(g.asked().empty()) << "the size must be chosen again";
        }
    }
}

// Following the link adds 5 to the 30 stars and stores "recensione" as 1, the value that keeps the
// prompt away in the cases above.
TEST(Review, TheLinkPaysFiveStarsOnce) {
    MenuGame g;
    g.store.setInt("nPartiteCompletate", 4);
    g.start();
    g.call("ApriUrl", "https://example.org/incroci");
    EXPECT_EQ(g.store.getInt("stelle"), 35);
    EXPECT_EQ(g.store.getInt("recensione"), 1);
    EXPECT_EQ(g.devices.web.opened, "https://example.org/incroci");
    EXPECT_FALSE(g.shown("recensione"));

    // Closing without following changes nothing in the store.
    MenuGame h;
    h.store.setInt("nPartiteCompletate", 4);
    h.start();
    h.call("ChiudiRecensione");
    EXPECT_FALSE(h.shown("recensione"));
    EXPECT_EQ(h.store.getInt("stelle"), 30);
    EXPECT_EQ(h.store.getInt("recensione"), 0);
}

}  // namespace
