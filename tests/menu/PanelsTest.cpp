// The menu's panels follow "posizioneMenu" every frame; its start, star counter and developer keys.
#include "MenuFixture.hpp"

#include <set>

namespace {

// Drives the menu through MenuGame: a test writes store keys or sends taps, calls and keys, runs a
// frame, then reads back panels, labels, store and log. The store is the shared state between test
// and menu, so what a test writes there takes effect at the next frame. Values that the menu reads
// while starting have to be written before start(), which already runs one frame. This list holds
// the objects whose visibility the panel tests compare as a whole.
const char* const kPanels[] = {"menuPrincipale", "menuScegliCategoria", "menuMedio", "profilo",
                               "Stelleprofilo", "personalizzazione", "shop"};

// Returns a set so that a comparison covers both what is up and what must be down, in any order. A
// name missing from the scene makes shown() throw instead of passing as hidden.
std::set<std::string> shownPanels(const MenuGame& g) {
    std::set<std::string> out;
    for (const char* p : kPanels)
        if (g.shown(p)) out.insert(p);
    return out;
}

TEST(MenuPanels, TheRememberedPanelIsReopenedEveryFrame) {
    struct Case {
        const char* posizioneMenu;
        std::set<std::string> shown;
    } cases[] = {
        {"MenuPrincipale", {"menuPrincipale", "Stelleprofilo"}},
        {"menuScegliCategoria", {"menuScegliCategoria", "Stelleprofilo"}},
        {"menuMedio", {"menuMedio"}},
        {"profilo", {"profilo"}},
        {"personalizzazione", {"personalizzazione"}},
        {"shop", {"shop"}},
        // Not a panel: what was up stays up.
        {"", {"menuPrincipale", "Stelleprofilo"}},
        {"Profilo", {"menuPrincipale", "Stelleprofilo"}},
    };
    // A new game for each case starts on "MenuPrincipale", written by the fixture, so the two keys
    // that match no panel are seen to leave the first frame's panels alone. Case matters:
    // "Profilo" is not "profilo".
    for (const Case& c : cases) {
        MenuGame g;
        g.start();
        g.store.setText("posizioneMenu", c.posizioneMenu);
        g.frame();
        EXPECT_EQ(shownPanels(g), c.shown) << "posizioneMenu '" << c.posizioneMenu << "'";
        // A panel shown behind the key's back is closed again on the next frame.
        if (std::string(c.posizioneMenu) == "shop") {
            g.object("menuPrincipale").setActive(true);
            g.frame();
            EXPECT_EQ(shownPanels(g), c.shown);
        }
    }
}

TEST(MenuPanels, ABackButtonWritesThePanelToReturnTo) {
    MenuGame g;
    g.store.setText("posizioneMenu", "personalizzazione");
    g.store.setInt("stelle", 44);
    g.start();
    EXPECT_EQ(g.object("stellepers").text(), "44");
    g.call("ChiudiPersonalizzazione");
    EXPECT_EQ(g.store.getText("posizioneMenu"), "profilo");
    // call() has already run a frame; one more lets the menu act on the key the button wrote,
    // whichever of the two came first within that frame.
    g.frame();
    EXPECT_EQ(shownPanels(g), std::set<std::string>{"profilo"});
}

TEST(MenuPanels, StartRestoresTheClassicSizeAndPlaysTheTheme) {
    struct Case {
        const char* size2;  // nullptr: never chosen
        const char* ads;
        std::string size;
        bool banner;
    } cases[] = {
        {"10x10", "yes", "10x10", true},
        {nullptr, "no", "", false},
    };
    for (const Case& c : cases) {
        MenuGame g;
        g.store.setText("dimensioneGriglia", "Avventura");  // back from the adventure
        // With nullptr the key is not written at all, and the menu must then replace "Avventura"
        // with an empty size rather than keep it.
        if (c.size2) g.store.setText("dimensioneGriglia2", c.size2);
        g.store.setText("ads", c.ads);
        g.start();
        EXPECT_EQ(g.store.getText("dimensioneGriglia"), c.size);
        EXPECT_EQ(g.menu().dimensioneGriglia, c.size);
        EXPECT_EQ(g.shown("bannerAds"), c.banner);
        EXPECT_EQ(g.devices.audio.music, "menuTheme");
    }
}

TEST(MenuPanels, StarCounterFollowsTheStore) {
    MenuGame g;
    g.start();
    EXPECT_EQ(g.object("numeroStelle").text(), "30");
    g.store.setInt("stelle", 7);
    g.frame();
    EXPECT_EQ(g.object("numeroStelle").text(), "7");
}

TEST(MenuPanels, DeveloperKeysActOnlyInTheDevelopmentBuild) {
    for (bool dev : {true, false}) {
        MenuGame g(dev);
        g.store.setInt("stelle", 12);
        g.store.setInt("NPartitaincorsoclassica15x15", 3);
        g.start();
        // Drops the lines logged during the start, so that the exact comparisons below see what
        // each key press logged and nothing else.
        g.devices.log.takeNew();
        g.key("a");
        // "a" logs the number stored under NPartitaincorsoclassica15x15, which is 3 here.
        EXPECT_EQ(g.devices.log.takeNew(), dev ? std::vector<std::string>{"3"} : std::vector<std::string>{});
        g.key("space");
        EXPECT_EQ(g.object("numeroStelle").text(), dev ? "30" : "12") << "dev " << dev;
        // The reset removes the first-run keys too, so this one survives only where the key press
        // did nothing.
        EXPECT_EQ(g.store.has("nuovoArrivato"), !dev);
        EXPECT_EQ(g.store.getInt("stelle"), dev ? 30 : 12);
        if (dev) {
            EXPECT_EQ(g.store.values().size(), 1u) << "only the stars are left";
        }
        EXPECT_EQ(g.devices.log.takeNew(), dev ? std::vector<std::string>{"reset"} : std::vector<std::string>{});
    }
}

TEST(MenuPanels, AVideoWatchedToTheEndPaysTwoStars) {
    MenuGame g;
    g.store.setText("posizioneMenu", "MenuPrincipale");
    g.start();
    // Two rounds show that each finished video pays, 30 to 32 to 34, and that the button can be
    // used again: tap() throws if it is not tappable.
    for (int round = 1; round <= 2; ++round) {
        g.tap("AdsButton");
        g.devices.adverts.report(economy::AdResult::Finished);
        g.frame();
        EXPECT_EQ(g.store.getInt("stelle"), 30 + 2 * round);
    }
    g.tap("AdsButton");
    g.devices.adverts.report(economy::AdResult::Failed);
    g.frame();
    EXPECT_EQ(g.store.getInt("stelle"), 34);
    EXPECT_EQ(g.devices.log.lines.back(), "The ad did not finish due to an error.");
}

}  // namespace

namespace {

TEST(MenuPanels, LeavingTheMenuTakesTheVideoButtonAwayFirst) {
    MenuGame g;
    g.start();
    EXPECT_TRUE(g.object("AdsButton").button->tappable);
    // The fixture's source answers this name with no scene, so the menu stays loaded and its
    // button can still be inspected after the request.
    g.call("Loadlevel", "Nessuna");
    EXPECT_FALSE(g.object("AdsButton").button->tappable);
    EXPECT_EQ(g.asked(), std::vector<std::string>{"Nessuna"});
    EXPECT_EQ(g.engine.scene()->name(), "Menu") << "not a scene: the menu stays";
}

}  // namespace
