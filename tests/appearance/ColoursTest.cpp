// Background colours: the table by name, painted when a scene starts; the customisation panel's
// try-on, purchase and price tags, on the panel the menu carries.
#include "appearance/ColoriSfondo.hpp"
#include "app/Registry.hpp"
#include "appearance/Personalizzazione.hpp"
#include "engine/SceneLoader.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Colour;

// Turns channels from 0 to 255 into the engine's 0 to 1, with full opacity: bytes(218, 70, 32) is
// about 0.855, 0.275, 0.125.
constexpr Colour bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

TEST(Colours, EachNamePaintsItsColourOnTheBoardAndOthersLeaveTheAreaAsAuthored) {
    const std::pair<const char*, Colour> table[] = {
        {"red", bytes(218, 70, 32)},        {"blueChiaro", bytes(140, 165, 255)},
        {"green", {0, 1, 0, 1}},            {"cyan", bytes(76, 192, 255)},
        {"yellow", {1, 0.92156863f, 0.015686275f, 1}}, {"white", {1, 1, 1, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},    {"purple", bytes(183, 104, 232)},
        {"verdefluo", bytes(132, 255, 146)}, {"azzurrochiaro", bytes(169, 235, 251)},
        {"marroncino", bytes(182, 142, 90)}, {"rossoarancio", bytes(238, 110, 75)},
    };
    // Each colour gets a new game, and the store is filled before the start because the areas are
    // painted when the scene starts.
    for (const auto& [name, colour] : table) {
        SCOPED_TRACE(name);
        testing_support::TestGame game(true, INCROCI_FIXTURE_PUZZLES);
        game.store().setText("coloreSfondoUp", "Red");  // names are exact: left as authored
        game.store().setText("coloreSfondoCruciverba", name);
        // The table has blueChiaro but no blue, so this area has to keep its authored colour, like
        // the misspelt one above.
        game.store().setText("coloreSfondoDown", "blue");
        game.store().setText("modalita", "classica");
        game.store().setText("dimensioneGriglia", "5x5");
        game.start("1classica5x5");
        EXPECT_EQ(game.object("sfondoCruciverba").colour, colour);
        EXPECT_EQ(game.object("sfondoUp").colour, (Colour{1, 1, 1, 1}));
        EXPECT_EQ(game.object("sfondoDown").colour, (Colour{0.91f, 0.92f, 0.94f, 1}));
    }
    // An unknown name yields an empty result, which callers can tell from a real colour.
    EXPECT_FALSE(appearance::coloreDaNome(""));
}

// The customisation panel as the menu carries it, on a scene of its own.
class PanelTest : public testing::Test {
protected:
    // Runs before each test body, giving 20 stars and three white areas; a test changes what it
    // needs before it calls open.
    PanelTest() {
        game.store().setInt("stelle", 20);
        for (const char* area : {"coloreSfondoUp", "coloreSfondoCruciverba", "coloreSfondoDown"})
            game.store().setText(area, "white");
    }
    // Builds a small scene around the panel and calls Start by hand, since no running game does it
    // here. Start reads the store, so the store has to be filled first. Calling open again
    // replaces the scene, and panel is looked up anew because the old pointer dies with the old
    // scene.
    void open() {
        const auto doc = nlohmann::json::parse(R"({"version": 2, "objects": [
            {"name": "suoni", "behaviours": [{"class": "SoundsGame"}]},
            {"prefab": "pannelloPersonalizzazione", "active": true}]})");
        scene = loader.load(doc, "Prova.json", "Prova", game.services);
        for (const auto& b : scene->behaviours()) b->Start();
        panel = scene->find<appearance::Personalizzazione>();
        ASSERT_NE(panel, nullptr);
    }
    // Refuses a button a player could not reach, then presses it and gives each behaviour one
    // Update, so the effects can be checked on return. A failed ASSERT leaves this helper only;
    // the test itself goes on.
    void tap(const std::string& name) {
        engine::Object* o = scene->find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(engine::reachable(*scene, *o)) << name << " cannot be tapped";
        scene->press(*o);
        for (const auto& b : scene->behaviours()) b->Update();
    }
    // The name must exist in the scene, because the result of find is used unchecked.
    bool shown(const std::string& name) { return scene->find(name)->shown(); }
    engine::Store& store() { return game.store(); }

    // The order of these members matters: the loader is built from the registry, and the scene,
    // declared later, is destroyed before the game whose services it was loaded with.
    testing_support::TestGame game;
    engine::BehaviourRegistry registry = app::gameRegistry();
    engine::SceneLoader loader{registry, INCROCI_DATA_DIR "/scenes"};
    std::unique_ptr<engine::Scene> scene;
    // Points into scene and is not owned; valid until the next open.
    appearance::Personalizzazione* panel = nullptr;
};

TEST_F(PanelTest, FirstStartOwnsWhiteEverywhereAndShowsTheFirstTag) {
    // A purchase writes 1 under the tag's key, so both tags begin as bought. The start sets costo1
    // to 7, which brings its tag back, while costo2 stays hidden.
    store().setInt("costo1", 1);
    store().setInt("costo2", 1);
    store().setText("coloreSfondoDown", "gray");
    open();
    EXPECT_EQ(store().getInt("costo1"), 7);
    // Ownership is stored under the area's key followed by the colour's name.
    for (const char* k : {"coloreSfondoUpwhite", "coloreSfondoCruciverbawhite", "coloreSfondoDownwhite"})
        EXPECT_EQ(store().getInt(k), 1) << k;
    EXPECT_TRUE(shown("costo1"));
    EXPECT_FALSE(shown("costo2"));
    // The preview starts from the saved colours: white from the fixture, gray from this test.
    EXPECT_EQ(scene->find("coloreSfondoUp")->colour, (Colour{1, 1, 1, 1}));
    EXPECT_EQ(scene->find("coloreSfondoDown")->colour, (Colour{0.5f, 0.5f, 0.5f, 1}));
    // The panel opens on the coloreSfondoUp tab, so its line is the one shown.
    EXPECT_TRUE(shown("LineaColoreSfondoUp"));
    EXPECT_FALSE(shown("LineaColoreSfondoCruciverba"));
    EXPECT_TRUE(shown("pagColori1_1"));
    EXPECT_FALSE(shown("pagColori2"));
    EXPECT_EQ(scene->find("stelleColore")->text(), "20");
}

TEST_F(PanelTest, PurchasesAsATable) {
    // Each row is one visit to the panel: choose a tab, perhaps turn the page, tap a swatch, press
    // OK and perhaps confirm. The prices show in the balances: campione1 costs 15, so 15 stars
    // leave 0 and 14 are refused; campione13 costs 20 (30 to 10) and campione31 costs 5 (30 to
    // 25).
    struct Case {
        const char* what;
        int balance;
        const char* tab;        // the area's tab
        const char* page2;      // "" or the arrow to the second sub-page
        const char* swatch;     // "" for OK before any swatch
        bool confirm;           // press Sì when the confirmation shows
        const char* owned;      // an ownership key set beforehand, or ""
        int balanceAfter;
        const char* areaKey;
        const char* saved;      // the colour under the area key afterwards
        bool confirmationShown; // after OK
        bool noticeShown;
    } cases[] = {
        {"unowned, exact balance", 15, "schedaUp", "", "campione1", true, "", 0, "coloreSfondoUp", "red", true, false},
        {"one star short", 14, "schedaUp", "", "campione1", true, "", 14, "coloreSfondoUp", "white", true, true},
        {"owned: saved at no charge", 3, "schedaUp", "", "campione1", false, "coloreSfondoUpred", 3, "coloreSfondoUp",
         "red", false, false},
        {"ownership is per area", 30, "schedaCruciverba", "", "campione13", true, "coloreSfondoUpred", 10,
         "coloreSfondoCruciverba", "red", true, false},
        {"OK before any swatch", 30, "schedaDown", "", "", false, "", 30, "coloreSfondoDown", "white", false, false},
        {"second sub-page", 30, "schedaDown", "paginaSeconda3", "campione31", true, "", 25, "coloreSfondoDown", "gray",
         true, false},
        {"white is owned", 0, "schedaCruciverba", "", "campione18", false, "", 0, "coloreSfondoCruciverba", "white",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.store().setInt("stelle", c.balance);
        for (const char* area : {"coloreSfondoUp", "coloreSfondoCruciverba", "coloreSfondoDown"})
            game.store().setText(area, "white");
        // The rows share one store, so what an earlier row bought must be cleared, or red would
        // already be owned in the next one.
        for (const char* k : {"coloreSfondoUpred", "coloreSfondoCruciverbared", "costo1", "costo13", "costo31"})
            game.store().setInt(k, 0);
        if (*c.owned) game.store().setInt(c.owned, 1);
        // Opened after the store is set, so the panel starts anew from this row's values.
        open();
        tap(c.tab);
        if (*c.page2) tap(c.page2);
        if (*c.swatch) tap(c.swatch);
        tap("sceltaColore");
        // The confirmation depends on ownership and not on the balance: with 14 stars it still
        // appears, and the notice comes after the Sì. An owned colour is saved at once, and OK
        // without a swatch does nothing.
        EXPECT_EQ(shown("confermaColore"), c.confirmationShown);
        EXPECT_EQ(shown("stelleG"), !c.confirmationShown);
        if (c.confirm && c.confirmationShown) tap("confermaColoreSi");
        EXPECT_EQ(shown("avvisoNoStelleColore"), c.noticeShown);
        EXPECT_FALSE(shown("confermaColore"));
        EXPECT_EQ(store().getInt("stelle"), c.balanceAfter);
        EXPECT_EQ(store().getText(c.areaKey), c.saved);
        if (c.balanceAfter < c.balance) {  // bought: the tag hides and the colour is owned there
            // campione has 8 letters, so the rest of the swatch's name is its number: campione13
            // gives costo13.
            const std::string tag = std::string("costo") + std::string(c.swatch).substr(8);
            EXPECT_EQ(store().getInt(tag), 1);
            EXPECT_FALSE(shown(tag));
            EXPECT_EQ(store().getInt(std::string(c.areaKey) + c.saved), 1);
        }
    }
}

TEST_F(PanelTest, TryingOnChangesOnlyThePreviewAndAWrongNameNothing) {
    open();
    // The capital letter makes the name unknown, so neither the preview nor the selection may
    // change.
    panel->SetColoreSfondoProva("Red");
    EXPECT_EQ(scene->find("coloreSfondoUp")->colour, (Colour{1, 1, 1, 1}));
    EXPECT_EQ(panel->coloreSfondoUpSelezionato, "");
    EXPECT_FALSE(engine::reachable(*scene, *scene->find("campione8"))) << "on the hidden second sub-page";
    tap("campione1");
    EXPECT_EQ(scene->find("coloreSfondoUp")->colour, bytes(218, 70, 32));
    EXPECT_EQ(store().getText("coloreSfondoUp"), "white") << "trying saves nothing";
    // Changing tab keeps the colour tried on in the area just left. Coming back to schedaUp drops
    // it: the preview returns to the saved white and the selected cost to 0.
    tap("schedaCruciverba");
    EXPECT_EQ(scene->find("coloreSfondoUp")->colour, bytes(218, 70, 32)) << "only the selected area is recoloured";
    tap("schedaUp");
    EXPECT_EQ(scene->find("coloreSfondoUp")->colour, (Colour{1, 1, 1, 1}));
    EXPECT_EQ(panel->costoSelezionato, 0);
}

}  // namespace
