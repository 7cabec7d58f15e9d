// A frame drawn again only where the scene changed gives the very picture of a frame drawn whole:
// the window at rest redraws the clock's rectangle, a letter's cell and the clue line, nothing else.
#include "engine/DrawnState.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

// The rows of pixels where two pictures differ, first and last (-1 when they are the same).
std::pair<int, int> differingRows(SDL_Surface* a, SDL_Surface* b) {
    int first = -1, last = -1;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
        if (first < 0) first = y;
        last = y;
    }
    return {first, last};
}

TEST(PartialDrawTest, DrawingOnlyWhatChangedGivesTheWholePicture) {
    testing_support::TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    game.start("2classica15x15");
    sdl::OffscreenCanvas kept(INCROCI_DATA_DIR, &game.log), whole(INCROCI_DATA_DIR, &game.log);
    std::string error;
    ASSERT_TRUE(kept.ready(error)) << error;
    engine::DrawnState look;
    look.changed(game.scene(), 1);
    kept.draw(game.scene(), 1);
    const struct {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"a second of the clock", [&] { game.frame(1.0f); }},
        {"a cell selected", [&] { game.tap("B1x2"); }},
        {"a letter typed", [&] { game.call("Game", "BottoneScelta", engine::Argument::ofText("Q")); }},
        {"another letter", [&] { game.call("Game", "BottoneScelta", engine::Argument::ofText("W")); }},
        {"the direction turned", [&] { game.tap("B2x2"); }},
    };
    for (const auto& step : steps) {
        step.act();
        game.frame();
        ASSERT_TRUE(look.changed(game.scene(), 1)) << step.what;
        ASSERT_FALSE(look.wholeChanged()) << step.what;
        for (const engine::Rect& r : look.changedAreas()) kept.drawArea(game.scene(), r);
        whole.draw(game.scene(), 1);
        const auto [first, last] = differingRows(kept.surface(), whole.surface());
        EXPECT_EQ(first, -1) << step.what << ": rows " << first << " to " << last << " differ";
    }
}

}  // namespace
