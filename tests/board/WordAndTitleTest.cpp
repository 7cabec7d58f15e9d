// The word being written: its cells tinted and its clue in view while the player writes it; and
// the puzzle's name on the board.
#include "BoardFixture.hpp"

namespace {

// Reads cell colours, overlays and label alpha to follow the current word through a tap, a typed
// letter and a turn of direction, each step resting on the one before. The title tests then open a
// new board or game for each case and compare the whole line built for that scene, size and mode.
TEST_F(BoardTest, TheWholeWordIsTintedAndItsClueStaysInView) {
    open5();
    // Taken before any tap, so it is the untinted colour the later checks compare with.
    const engine::Colour plain = game.object("B1x1").colour;
    tapCell("2x2");
    for (const char* p : {"1x2", "2x2", "3x2", "4x2", "5x2"}) EXPECT_NE(game.object(std::string("B") + p).colour, plain) << p;
    for (const char* p : {"2x1", "2x3", "1x1"}) EXPECT_EQ(game.object(std::string("B") + p).colour, plain) << p;
    // Two marks lie on the row at once: the tint spans all five cells, the overlays only the
    // selected cell and the next.
    EXPECT_EQ(shownOverlays(), (Cells{"2x2", "3x2"})) << "the yellow pair is as before";
    EXPECT_EQ(game.object("definizioneParola").label->colour.a, 0.0f) << "unseen while the clue line shows the cell's clues";

    type("M");
    // The clue line empties as the word's own clue goes from alpha 0 to 1, so only one of them is
    // read at a time.
    EXPECT_EQ(game.object("fraseText").text(), "");
    ASSERT_TRUE(game.object("definizioneParola").shown());
    EXPECT_EQ(game.object("definizioneParola").label->colour.a, 1.0f);
    EXPECT_EQ(game.object("definizioneParola").text(), "5 orizzontale: Orizzontale 5 della prova");

    tapCell("3x2");  // the cursor's cell: it turns down, onto 3 down (3x1-3x2)
    EXPECT_EQ(game.object("B3x1").colour, game.object("B3x2").colour);
    EXPECT_NE(game.object("B3x1").colour, plain);
    // 1x2 belongs to the row but not to 3 down, so it must lose its tint when the direction turns.
    EXPECT_EQ(game.object("B1x2").colour, plain);
}

TEST(PuzzleTitleTest, ModeSizeNumberAndTitle) {
    struct Case {
        const char* scene;
        const char* size;
        const char* mode;
        const char* title;
    } cases[] = {{"1classica5x5", "5x5", "classica", "Classica 5x5 · 1 di 4 · Prova"},
                 {"2classica15x15", "15x15", "classica", "Classica 15x15 · 2 di 4 · Prova grande"},
                 {"Avventura1-3", "Avventura", "Avventura", "Tappa 3 · Prova"}};
    // 2classica15x15 gives its size and "2 di 4", while Avventura1-3 gives only the stage, "Tappa
    // 3".
    for (const Case& c : cases) {
        Board b;
        b.open(c.scene, c.size, c.mode);
        EXPECT_EQ(b.game.object("titoloCruciverba").text(), c.title) << c.scene;
    }
}

TEST(PuzzleTitleTest, TheShippedPuzzlesNameThemselves) {
    struct Case {
        const char* scene;
        const char* size;
        const char* mode;
        const char* title;
    } cases[] = {{"2classica10x10", "10x10", "classica", "Classica 10x10 · 2 di 4 · Asso nella manica"},
                 {"Avventura1-5", "Avventura", "Avventura", "Tappa 5 · La lunga strada"}};
    for (const Case& c : cases) {
        testing_support::TestGame game;
        // There is no Board helper here, so mode and size are written by hand before the scene
        // starts.
        game.store().setText("modalita", c.mode);
        game.store().setText("dimensioneGriglia", c.size);
        game.start(c.scene);
        EXPECT_EQ(game.object("titoloCruciverba").text(), c.title) << c.scene;
    }
}

}  // namespace
