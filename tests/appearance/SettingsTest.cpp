// The settings panel and what it does to the menu and the board: text size, high contrast, marks on
// errors; a stored value that is not a setting reads as the default.
#include "../board/BoardFixture.hpp"

#include "appearance/Impostazioni.hpp"
#include "appearance/Leggibilita.hpp"

namespace {

using testing_support::TestGame;
namespace imp = appearance::impostazioni;

// Weighs the channels by how bright they look: white gives 1, pure red only 0.2126. The tests use
// it to compare colours by lightness and not by hue.
float luminance(const engine::Colour& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST(Settings, StoredValuesReadAsTheirSettingAndAnythingElseAsTheDefault) {
    // Each string goes to all three readers, so a word that belongs to one setting must leave the
    // other two at their defaults. The match is exact: "Grande" with a capital and "sì" with an
    // accent both count as unknown.
    const struct { const char* stored; float factor; bool contrast, marks; } cases[] = {
        {"", 1.0f, false, false},          {"normale", 1.0f, false, false}, {"grande", 1.25f, false, false},
        {"molto grande", 1.5f, false, false}, {"Grande", 1.0f, false, false}, {"enorme", 1.0f, false, false},
        {"alto", 1.0f, true, false},       {"si", 1.0f, false, true},       {"sì", 1.0f, false, false},
    };
    for (const auto& c : cases) {
        // Exact comparison works here because 1, 1.25 and 1.5 have exact binary forms.
        EXPECT_EQ(imp::fattoreTesto(c.stored), c.factor) << c.stored;
        EXPECT_EQ(imp::contrastoAlto(c.stored), c.contrast) << c.stored;
        EXPECT_EQ(imp::segniErrore(c.stored), c.marks) << c.stored;
    }
}

// The stored values are set before Menu starts, so it opens on the profile, where the settings
// button is. Each tap is checked twice where it can be: in the store at once, and on screen after
// a frame.
TEST(Settings, ThePanelOpensFromTheProfileAndEveryButtonActs) {
    TestGame game;
    game.store().setInt("tutorial", 0);
    game.store().setText("posizioneMenu", "profilo");
    game.start("Menu");
    // Taken before any size is chosen. Later sizes are measured against this one, so growth that
    // built on the current size and not on the original would show.
    const float title = game.object("impostazioniTitolo").label->fontSize;
    game.tap("vaiImpostazioni");
    ASSERT_TRUE(game.object("impostazioni").shown());
    EXPECT_EQ(game.object("contrastoAlto").text(), "No");
    game.tap("testoGrande");
    EXPECT_EQ(game.store().getText(imp::kTesto), "grande");
    game.frame();
    EXPECT_FLOAT_EQ(game.object("impostazioniTitolo").label->fontSize, title * 1.25f) << "the menu's texts grow at once";
    game.tap("testoMoltoGrande");
    EXPECT_EQ(game.store().getText(imp::kTesto), "molto grande");
    game.tap("testoNormale");
    game.frame();
    EXPECT_FLOAT_EQ(game.object("impostazioniTitolo").label->fontSize, title) << "and come back";
    game.tap("contrastoAlto");
    EXPECT_EQ(game.store().getText(imp::kContrasto), "alto");
    // The button's own text reports the state, so it must change together with the stored word.
    EXPECT_EQ(game.object("contrastoAlto").text(), "Sì");
    game.frame();
    EXPECT_EQ(game.object("sfondoCruciverba").colour, (engine::Colour{1, 1, 1, 1}));
    game.tap("segniErrore");
    EXPECT_EQ(game.store().getText(imp::kSegniErrore), "si");
    game.frames(3);
    EXPECT_TRUE(game.object("impostazioni").shown()) << "the menu's per-frame panel keeps it over the profile";
    game.tap("impostazioniIndietro");
    EXPECT_FALSE(game.object("impostazioni").shown());
    EXPECT_TRUE(game.object("profilo").shown());
}

// The text setting scales clues and keys, while letters and numbers in the grid depend on the size
// of their cell alone.
TEST_F(BoardTest, BigTextGrowsTheCluesAndKeysWhileTheGridFollowsTheCell) {
    open15();
    const float clue = game.object("fraseText").label->fontSize, key = game.object("tastoQ").label->fontSize,
                letter = game.object("T1x1").label->fontSize, number = game.object("N1x1").label->fontSize;
    // Written straight to the store without any button, so the board has to notice the new value
    // by itself within one frame.
    store().setText(imp::kTesto, "molto grande");
    game.frame();
    EXPECT_FLOAT_EQ(game.object("fraseText").label->fontSize, clue * 1.5f);
    EXPECT_FLOAT_EQ(game.object("tastoQ").label->fontSize, key * 1.5f);
    EXPECT_FLOAT_EQ(game.object("T1x1").label->fontSize, letter);
    EXPECT_FLOAT_EQ(game.object("N1x1").label->fontSize, number);
    // Turned to landscape and back, the growth stays.
    engine::Scene& scene = game.scene();
    // The argument is width divided by height: 1080/700 is about 1.54, a landscape window, and
    // 450/800 is 0.5625, a portrait one.
    scene.shapes().fit(scene, 1080.0f / 700);
    EXPECT_GT(game.object("T1x1").label->fontSize, letter) << "the grid's letters follow the bigger cell";
    scene.shapes().fit(scene, 450.0f / 800);
    // Fitting again must apply the factor once to the original size: a clue of 20 stays at 30 and
    // does not become 45.
    EXPECT_FLOAT_EQ(game.object("fraseText").label->fontSize, clue * 1.5f);
    EXPECT_FLOAT_EQ(game.object("T1x1").label->fontSize, letter);
    store().setText(imp::kTesto, "qualcosa");  // not a size: normale
    game.frame();
    EXPECT_FLOAT_EQ(game.object("fraseText").label->fontSize, clue);
}

TEST_F(BoardTest, HighContrastIsBlackOnWhiteWithThickLinesAndColoursApartInLightness) {
    // Set before the scene opens, so the colours below have to be right from the start and not
    // after a later change.
    store().setText(imp::kContrasto, "alto");
    open15();
    EXPECT_EQ(game.object("sfondoUp").colour, (engine::Colour{1, 1, 1, 1}));
    EXPECT_EQ(game.object("sfondoCruciverba").colour, (engine::Colour{1, 1, 1, 1}));
    EXPECT_EQ(game.object("grigliaCornice").colour, (engine::Colour{0, 0, 0, 1}));
    EXPECT_EQ(game.object("fraseText").label->colour, (engine::Colour{0, 0, 0, 1}));
    // The space between two neighbours: the left edge of the second cell minus the right edge of
    // the first.
    const float gap = game.object("B2x1").rect.x - (game.object("B1x1").rect.x + game.object("B1x1").rect.w);
    EXPECT_GE(gap, 4.0f) << "a thick line between cells";
    tapCell("1x2");
    game.frame();
    // C1x2 is the overlay on the tapped cell, and B3x2 is another cell of the same row, standing
    // for the rest of the word.
    const engine::Colour selected = game.object("C1x2").colour, word = game.object("B3x2").colour;
    const engine::Colour error{1, 0, 0, 1};
    // Pure red has a luminance of 0.2126, so the word must be above 0.3126 and the selected cell
    // more than 0.2 above that. The three then stay apart even for a player who cannot tell the
    // hues.
    EXPECT_GT(luminance(selected) - luminance(word), 0.2f);
    EXPECT_GT(luminance(word) - luminance(error), 0.1f);
    // Turned to landscape and back, the lines stay thick.
    game.scene().shapes().fit(game.scene(), 1080.0f / 700);
    game.scene().shapes().fit(game.scene(), 450.0f / 800);
    // Compares with the gap measured before turning, so lines that thin out or thicken on each fit
    // would fail.
    EXPECT_FLOAT_EQ(game.object("B2x1").rect.x - (game.object("B1x1").rect.x + game.object("B1x1").rect.w), gap);
}

TEST_F(BoardTest, ARedCellCarriesAMarkOnlyWhenThePlayerAsksForMarks) {
    // Only "si" turns the marks on. "no" and "forse" must behave alike, as any other word does.
    for (const char* marks : {"si", "no", "forse"}) {
        store().setText(imp::kSegniErrore, marks);
        open15();
        tapCell("1x1");
        // The solution at 1x1 is A, so S is sure to be wrong and gets coloured by segnaErrori.
        type("S");
        game.tap("segnaErrori");
        game.frame();
        // The cell must be red first, otherwise an empty mark would prove nothing about the
        // setting.
        ASSERT_EQ(game.object("C1x1").colour, (engine::Colour{1, 0, 0, 1}));
        // The mark is text on the overlay C1x1, apart from the letter's own label T1x1, so it can
        // appear without replacing what the player typed.
        EXPECT_EQ(game.object("C1x1").text(), std::string(marks) == "si" ? appearance::Leggibilita::kSegno : "") << marks;
        EXPECT_EQ(game.object("T1x1").text(), "S") << "the letter stays";
    }
}

}  // namespace
