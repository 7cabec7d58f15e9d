// The opening scene: first-run values once per installation, counter repair and per-run resets,
// the name panel's three seconds, and switching scenes by name.
#include "support/TestGame.hpp"
#include "core/Keys.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::TestGame;

// Both the presence and the value of every key are checked, because a missing key could read as 0
// or as empty text and pass for a stored one. The lists are samples: the two ends of the level
// range, 1-1 and 1-14, stand for the levels between them.
TEST(StartUp, AFreshStoreGetsEveryFirstRunValue) {
    TestGame game;
    game.start("Avvio");
    engine::Store& s = game.store();
    const std::pair<const char*, int> ints[] = {
        {"recensione", 0}, {"mappaincorso", 1}, {"tutorial", 1}, {"nuovoArrivato", 1}, {"stelle", 30},
        {"nPartiteCompletate", 0}, {"nPartiteCompletateAvventura", 0}, {"TempoSvoltoRecord", 0},
        {"NPartitaincorsoclassica5x5", 1}, {"NPartitaincorsoclassica15x15", 1}, {"classica10x10dafare", 1},
        {"TempoSvoltolivello1-1", 0}, {"TempoSvoltolivello1-14", 0}, {"TempoSvoltolivello1-9fatto", 0},
        {"stellaSegreta5", 0}, {"4classica15x15fatto", 0}, {"1classica5x5fatto", 0}};
    for (auto [key, value] : ints) {
        EXPECT_TRUE(s.has(key)) << key;
        EXPECT_EQ(s.getInt(key), value) << key;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"ads", "yes"}, {"pub1", "0"}, {"pub3", "0"}, {"coloreSfondoUp", "white"},
        {"coloreSfondoCruciverba", "white"}, {"coloreSfondoDown", "white"}, {"dimensioneGriglia", "5x5"},
        {"partitaincorsoclassica10x10", ""}, {"livello1-1", "0"}, {"livello1-14", "0"},
        {"posizioneMenu", "MenuPrincipale"}, {"modalita", "classica"}};
    for (auto [key, value] : texts) {
        EXPECT_TRUE(s.has(key)) << key;
        EXPECT_EQ(s.getText(key), value) << key;
    }
    // Written as integer 0, so it must not read as an in-progress "1".
    EXPECT_NE(s.getText("BoolPartitaincorsoclassica5x5"), "1");
    // These keys must stay absent after the first run. Level 1-15 is one past the last level given
    // a value, and the time of level 1-3 is missing although 1-1 and 1-14 have theirs, so times
    // are not written for every level.
    for (const char* absent : {"livello1-15", "TempoSvoltolivello1-3", "mostracasella", "intro", "nome"})
        EXPECT_FALSE(s.has(absent)) << absent;
}

// Setting nuovoArrivato before the start marks the store as already in use. The start then skips
// the first-run values, so the stars stay at 12 instead of 30 and tutorial is not created, yet it
// still puts the menu position and the mode back to their opening values.
TEST(StartUp, AKnownPlayerKeepsTheirStateButPerRunValuesAreReset) {
    TestGame game;
    engine::Store& s = game.store();
    s.setInt("nuovoArrivato", 1);
    s.setInt("stelle", 12);
    s.setText("posizioneMenu", "shop");
    s.setText("modalita", "Avventura");
    game.start("Avvio");
    EXPECT_EQ(s.getInt("stelle"), 12);
    EXPECT_FALSE(s.has("tutorial"));
    EXPECT_EQ(s.getText("posizioneMenu"), "MenuPrincipale");
    EXPECT_EQ(s.getText("modalita"), "classica");
}

TEST(StartUp, ClassicCountersAreRepairedOnlyWhenZeroOrAbsent) {
    struct Case {
        bool present;
        int stored;
        int expected;
    };
    // The repair looks for zero or a missing key and not for values below one, which is why -2
    // stays -2. Each case runs on its own game, so no counter carries over from the case before.
    for (Case c : {Case{false, 0, 1}, Case{true, 0, 1}, Case{true, 3, 3}, Case{true, 5, 5}, Case{true, -2, -2}}) {
        TestGame game;
        // Without this the first-run values would write 1 into the counter themselves, and the
        // repair would not be what the case measures.
        game.store().setInt("nuovoArrivato", 1);
        if (c.present) game.store().setInt("classica10x10dafare", c.stored);
        game.start("Avvio");
        EXPECT_EQ(game.store().getInt("classica10x10dafare"), c.expected) << c.present << " " << c.stored;
        // The 5x5 counter is never stored by the test, so it is repaired from absent to 1 in every
        // case, whatever the 10x10 counter holds.
        EXPECT_EQ(game.store().getInt("classica5x5dafare"), 1);
    }
}

// Half seconds add up exactly in floating point, so the sum reaches 3.0 and not a value just under
// it. Passing false to start leaves the stepping of frames to the test.
TEST(StartUp, NamePanelHidesOnTheFrameThatReachesThreeSeconds) {
    // With half-second frames the start adds one frame time and every frame one more.
    TestGame game;
    game.start("Avvio", false);
    game.frames(2, 0.5f);  // Start + 2 updates: 1.5 s
    game.frame(0.5f);      // 2.0 s
    game.frame(0.5f);      // 2.5 s
    EXPECT_TRUE(game.object("myName").shown());
    game.frame(0.5f);  // 3.0 s
    EXPECT_FALSE(game.object("myName").shown());
    // Showing the panel again by hand tells a hide done once apart from one repeated on every
    // frame past the limit; here the next frame is at 3.5 s.
    game.object("myName").setActive(true);
    game.frame(0.5f);
    EXPECT_FALSE(game.object("myName").shown()) << "the hide repeats on every later frame";

    // The first frame of 1.0 s counts twice, once for the start and once for its update. Adding
    // 0.99 gives 2.99 s, just under the limit, so the panel must still show.
    TestGame slow;
    slow.start("Avvio", false);
    slow.frame(1.0f);   // 2.0 s
    slow.frame(0.99f);  // 2.99 s
    EXPECT_TRUE(slow.object("myName").shown());
}

// The grid size is first set to a value that neither switch would write, so going to Menu can be
// seen to leave it alone, while going to Avventura replaces it with the scene's own name.
TEST(SceneSwitching, AdventureSetsTheGridSizeOthersWriteNothing) {
    TestGame game;
    game.start("Avvio");
    game.store().setText("dimensioneGriglia", "10x10");
    game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText("Menu"));
    EXPECT_EQ(game.store().getText("dimensioneGriglia"), "10x10");
    EXPECT_EQ(game.scene().name(), "Menu");
    game.call("CaricaScena", "SetPosizioneMenu", engine::Argument::ofText("profilo"));
    EXPECT_EQ(game.store().getText("posizioneMenu"), "profilo");
    game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText("Avventura"));
    EXPECT_EQ(game.store().getText("dimensioneGriglia"), "Avventura");
    EXPECT_EQ(game.scene().name(), "Avventura");
}

TEST(SceneSwitching, ANameThatIsNoSceneIsLoggedAndIgnored) {
    TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    game.start("Avvio");
    // The three names are one that does not exist, a path that climbs out and back to a real
    // scene, and a path into a subfolder. Each must leave Avvio running, so the next call still
    // finds its CaricaScena.
    for (const char* name : {"Nessuna", "../scenes/Avvio", "templates/board"}) {
        game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText(name));
        EXPECT_EQ(game.scene().name(), "Avvio") << name;
        EXPECT_NE(game.log.lines.back().find("not a scene of the game"), std::string::npos) << game.log.lines.back();
    }
    // A real scene is asked for last, to show that the refusals did not leave switching blocked.
    game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText("1classica5x5"));
    EXPECT_EQ(game.scene().name(), "1classica5x5");
}

// These strings are the names under which progress is stored, so a change in how they are joined
// would leave values saved under the old names unread. With no separator the size runs into the
// cell: 10x10 and 4x2 give 10x104x2.
TEST(KeyCatalogue, CompositeKeysAreJoinedWithNoSeparator) {
    namespace k = core::keys;
    EXPECT_EQ(k::cellKey("3", "classica", "10x10", "4x2"), "3classica10x104x2");
    EXPECT_EQ(k::cellKey("3", "classica", "10x10", "1x14"), "3classica10x101x14");
    EXPECT_EQ(k::clockKey("3", "classica", "10x10"), "tempo3classica10x10");
    EXPECT_EQ(k::fattoFlag("2", "classica", "5x5"), "2classica5x5fatto");
    EXPECT_EQ(k::classicaDafare("15x15"), "classica15x15dafare");
    EXPECT_EQ(k::boolPartitaincorso("classica", "5x5"), "BoolPartitaincorsoclassica5x5");
    // The helper takes only the level number and puts the "1-" in front itself.
    EXPECT_EQ(k::tempoSvoltoLivelloFatto(9), "TempoSvoltolivello1-9fatto");
    EXPECT_EQ(k::coloreOwned(k::coloreSfondoUp, "white"), "coloreSfondoUpwhite");
}

}  // namespace
