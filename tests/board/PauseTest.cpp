// Pause: an opaque panel over the whole grid and a stopped clock, by the button or when the game
// goes out of sight; never on a solved puzzle.
#include "BoardFixture.hpp"

namespace {

// Plays a 5x5 board through its buttons and a headless script, then compares objects and store
// keys before, during and after the panel is up. The clock is watched only through its stored
// seconds, so the frames run in each phase are what give the comparisons their meaning.
TEST_F(BoardTest, PausaHidesTheGridAndStopsTheClock) {
    open5();
    game.frames(90);
    game.tap("apriPausa");
    const engine::Object& panel = game.object("pausa");
    ASSERT_TRUE(panel.shown());
    const engine::Rect grid = game.object("griglia").rect;
    EXPECT_LE(panel.rect.x, grid.x);
    EXPECT_LE(panel.rect.y, grid.y);
    EXPECT_GE(panel.rect.x + panel.rect.w, grid.x + grid.w);
    EXPECT_GE(panel.rect.y + panel.rect.h, grid.y + grid.h);
    EXPECT_EQ(panel.colour.a, 1.0f) << "nothing of the grid shows through";
    EXPECT_EQ(game.object("pausaTitolo").text(), "In pausa");
    // Read once the panel is up, so it serves both later checks: 180 frames must leave it equal,
    // and 120 frames after resuming must raise it.
    const int seconds = store().getInt("tempo1classica5x5");
    game.frames(180);
    EXPECT_EQ(store().getInt("tempo1classica5x5"), seconds);
    game.tap("pausaRiprendi");
    EXPECT_FALSE(panel.shown());
    game.frames(120);
    EXPECT_GT(store().getInt("tempo1classica5x5"), seconds);
}

TEST_F(BoardTest, TheGamePausesItselfWhenItGoesOutOfSight) {
    std::string out, err;
    const int rc = game.script(
        "set text modalita classica\nset text dimensioneGriglia 5x5\nstart 1classica5x5\nframes 3\nhide\n"
        "shown pausa\nfield Game.inPausa\ntap pausaRiprendi\nframe\nshown pausa\n",
        &out, &err);
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(out, "true\ntrue\nfalse\n");
}

TEST_F(BoardTest, ASolvedPuzzleDoesNotPause) {
    open5();
    fillSolution();
    game.tap("controlla");
    ASSERT_TRUE(board().vittoriaBool);
    // Called directly rather than tapped, so the refusal has to come from Pausa itself.
    board().Pausa();
    game.frame();
    EXPECT_FALSE(game.object("pausa").active);
    EXPECT_FALSE(board().inPausa);
}

}  // namespace
