// The clue numbers of a grid: one size on every cell, never shrunk to fit their corner, and on the
// 15x15 at least 10 pixels in a 450x800 window.
#include "platform/common/TextLayout.hpp"
#include "platform/common/Viewport.hpp"
#include "platform/sdl/Fonts.hpp"
#include "support/TestGame.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Starts a classic game at 5x5, 10x10 and 15x15 and puts the clue numbers on show through the text
// fitting, at the pixel size a 450x800 window gives them. The metrics come from the real font
// through SDL_ttf; if it cannot be had, the width is 0 and the size itself stands for the height.
// The fitted sizes of a grid gather in a set, which must end with one value of at least 10 pixels.
TEST(ClueNumbers, OneSizeOnEveryGridAndReadableOnThe15x15) {
    headless::MemoryLog log;
    sdl::Fonts fonts(&log);
    common::TextMetrics m;
    m.width = [&](int size, const std::string& s) {
        int w = 0, h = 0;
        if (TTF_Font* f = fonts.get(false, size)) TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    };
    m.lineSkip = [&](int size) { TTF_Font* f = fonts.get(false, size); return f ? TTF_FontLineSkip(f) : size; };
    m.lineHeight = [&](int size) { TTF_Font* f = fonts.get(false, size); return f ? TTF_FontHeight(f) : size; };
    const common::Viewport phone = common::Viewport::fit(450, 800);
    const struct { const char* scene; const char* size; int atLeast; } grids[] = {
        {"1classica5x5", "5x5", 10}, {"1classica10x10", "10x10", 10}, {"2classica15x15", "15x15", 10}};
    for (const auto& g : grids) {
        testing_support::TestGame game(false, INCROCI_FIXTURE_PUZZLES);
        game.store().setText("modalita", "classica");
        game.store().setText("dimensioneGriglia", g.size);
        game.start(g.scene);
        std::set<int> sizes;
        for (const auto& o : game.scene().objects()) {
            if (o->name.size() < 2 || o->name[0] != 'N' || !o->shown() || o->text().empty()) continue;
            // The scale is 450/720 = 0.625, so a font size of 16 gives 10 pixels, while 15 gives
            // 9.375, rounds to 9 and fails the minimum below.
            const int pixels = static_cast<int>(std::lround(o->label->fontSize * phone.scale));
            const common::PixelRect box = phone.toPixels(o->rect);
            const common::FittedText f = common::fitText(o->text(), pixels, std::max(7, pixels / 3), box.w(), box.h(), m);
            sizes.insert(f.size);
            EXPECT_EQ(f.size, pixels) << g.scene << ": " << o->name << " \"" << o->text() << "\" shrinks";
        }
        // A grid where no clue number was found fails here too, before begin() is dereferenced.
        ASSERT_EQ(sizes.size(), 1u) << g.scene;
        EXPECT_GE(*sizes.begin(), g.atLeast) << g.scene;
    }
}

}  // namespace
