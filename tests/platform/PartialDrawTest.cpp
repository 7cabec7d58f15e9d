// A frame drawn again only where the scene changed gives the very picture of a frame drawn whole:
// the window at rest redraws the clock's rectangle, a letter's cell and the clue line, nothing else.
#include "engine/DrawnState.hpp"
#include "platform/common/ZoomView.hpp"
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

// The same on the 15x15 zoomed in a phone-sized picture: a changed cell is drawn again where the zoom
// shows it, and a pan or a zoom draws the whole grid's place again.
TEST(PartialDrawTest, DrawingOnlyWhatChangedGivesTheWholePictureWhileZoomed) {
    testing_support::TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    game.start("2classica15x15");
    sdl::OffscreenCanvas kept(INCROCI_DATA_DIR, &game.log, 450, 800), whole(INCROCI_DATA_DIR, &game.log, 450, 800);
    std::string error;
    ASSERT_TRUE(kept.ready(error)) << error;
    common::ZoomView zoom;
    zoom.follow(game.scene(), kept.viewport());
    ASSERT_TRUE(zoom.available());
    const engine::Rect& cell = game.object("B3x3").rect;
    float px = 0, py = 0;
    zoom.pixelOf(cell.x + cell.w / 2, cell.y + cell.h / 2, px, py);
    zoom.zoomAt(zoom.doubleTapZoom(), px, py);
    common::ZoomLens lens = zoom.lens();
    ASSERT_TRUE(lens.area);
    engine::DrawnState look;
    look.changed(game.scene(), 1);
    kept.setLens(lens);
    kept.draw(game.scene(), 1);
    const struct {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"a cell selected", [&] { game.tap("B2x2"); }},
        {"a letter typed", [&] { game.call("Game", "BottoneScelta", engine::Argument::ofText("Q")); }},
        {"a pan", [&] { zoom.panBy(-37, -23); }},
        {"another letter", [&] { game.call("Game", "BottoneScelta", engine::Argument::ofText("W")); }},
        {"a zoom further in", [&] { zoom.zoomAt(zoom.largestZoom(), px, py); }},
        {"the direction turned", [&] { game.tap("B3x2"); }},
    };
    for (const auto& step : steps) {
        step.act();
        game.frame();
        std::vector<engine::Rect> areas;
        if (look.changed(game.scene(), 1)) areas = look.changedAreas();
        ASSERT_FALSE(look.wholeChanged()) << step.what;
        zoom.follow(game.scene(), kept.viewport());
        const common::ZoomLens now = zoom.lens();
        if (!(now == lens)) areas.push_back(lens.area->rect);  // as the window does
        lens = now;
        kept.setLens(lens);
        whole.setLens(lens);
        for (const engine::Rect& r : areas)
            for (const common::PixelRect& p : lens.areasOf(kept.viewport(), r)) kept.drawPixels(game.scene(), p);
        whole.draw(game.scene(), 1);
        const auto [first, last] = differingRows(kept.surface(), whole.surface());
        EXPECT_EQ(first, -1) << step.what << ": rows " << first << " to " << last << " differ";
    }
}

}  // namespace
