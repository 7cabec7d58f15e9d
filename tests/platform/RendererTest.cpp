// Drawing: text laid out to fit its rectangle, label textures kept until the label changes, the
// pressed and disabled looks of buttons, rounded corners, the letterbox, and headless screenshots.
#include "platform/sdl/Offscreen.hpp"
#include "platform/common/TextLayout.hpp"
#include "support/TestGame.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Colour;
using engine::Object;

// A font whose every character is half the size wide, with lines 1.2 sizes apart.
common::TextMetrics fakeMetrics() {
    // Plain integer sums keep the expected sizes independent of any real font: "Gioca" at 44 is 5
    // * 44 / 2 = 110 wide. The width counts bytes, so an accented letter would count twice.
    common::TextMetrics m;
    m.width = [](int size, const std::string& s) { return static_cast<int>(s.size()) * size / 2; };
    m.lineSkip = [](int size) { return size * 6 / 5; };
    m.lineHeight = [](int size) { return size; };
    return m;
}

// The width here is the number of characters, so "uno due" fills a limit of 7 exactly and still
// fits. An empty line between two breaks is kept, while a run of spaces becomes one.
TEST(TextLayoutTest, WrapsAtSpacesAndAlwaysAtLineBreaks) {
    auto width = [](const std::string& s) { return static_cast<int>(s.size()); };
    struct Case {
        const char* text;
        int maxWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"Ciao", 10, {"Ciao"}},
        {"uno due tre", 7, {"uno due", "tre"}},
        {"uno due tre", 100, {"uno due tre"}},
        {"Orizzontale: Casa\nVerticale: Cane", 100, {"Orizzontale: Casa", "Verticale: Cane"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"precipitevolissimevolmente", 5, {"precipitevolissimevolmente"}},  // a word too long stays whole
        {"due  spazi", 100, {"due spazi"}},
    };
    for (const auto& c : cases) EXPECT_EQ(common::wrapText(c.text, c.maxWidth, width), c.lines) << c.text;
}

// Shrinking a little comes before wrapping: "Segna errori" is 144 wide at 24 and 138 at 23, and
// first fits its 136 at 22, although two lines at 24 would be only 52 high in a box of 54. The
// long "Hai usato" text would have to drop to 16 for one line, so it wraps at 28 instead.
TEST(TextLayoutTest, ShrinksUntilTheTextFitsItsBox) {
    const auto m = fakeMetrics();
    struct Case {
        const char* text;
        int start, boxW, boxH;
        int size;
        size_t lines;
        bool fits;
    } cases[] = {
        {"Gioca", 44, 400, 110, 44, 1, true},                // fits as it is
        {"Segna errori", 24, 136, 54, 22, 1, true},          // a little too long: smaller, still one line
        {"Hai usato tutti i tuoi Mostra casella", 28, 300, 100, 28, 2, true},  // long: wrapped at full size
        {"Orizzontale: una definizione molto lunga che non finisce mai---e poi ancora", 26, 300, 60, 18, 3, true},
        {"precipitevolissimevolmente", 40, 60, 40, 13, 1, false},  // never fits: the smallest size, cut
    };
    for (const auto& c : cases) {
        // The smallest size allowed is a third of the start: 40 / 3 = 13 for the long word, which
        // is still 169 wide there in a box of 60, hence fits is false.
        const common::FittedText f = common::fitText(c.text, c.start, c.start / 3, c.boxW, c.boxH, m);
        EXPECT_EQ(f.size, c.size) << c.text;
        EXPECT_EQ(f.lines.size(), c.lines) << c.text;
        EXPECT_EQ(f.fits, c.fits) << c.text;
        if (f.fits) {
            // Lines above the last count a full line skip and the last only its height: three
            // lines at 18 take 2 * 21 + 18 = 60, exactly the box of the "Orizzontale" case. At 19
            // they would take 63.
            const int height = static_cast<int>(f.lines.size() - 1) * m.lineSkip(f.size) + m.lineHeight(f.size);
            EXPECT_LE(height, c.boxH) << c.text;
            for (const auto& l : f.lines) EXPECT_LE(m.width(f.size, l), c.boxW) << c.text;
        }
    }
}

struct Rgba {
    int r, g, b;
};

// Reads one pixel of a surface with four bytes per pixel; other depths must be converted first.
// Rows are stepped by pitch, as they may be padded beyond the width, and the surface's format
// settles the channel order. x and y are not checked, so they must lie inside the picture.
Rgba at(SDL_Surface* s, int x, int y) {
    Uint32 v = 0;
    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

// Runs from 0 for black to 765 (3 * 255) for pure white.
int brightness(Rgba c) { return c.r + c.g + c.b; }

// One hand-made scene drawn off screen.
class RendererTest : public ::testing::Test {
protected:
    RendererTest() : scene("prova", services), canvas(INCROCI_DATA_DIR, &log) {
        // A white backdrop over the whole scene: a pixel that nothing else covers reads 765, which
        // the tests below rely on.
        root.rect = {0, 0, 720, 1280};
        root.image.emplace();
        root.colour = {1, 1, 1, 1};
    }
    Object& add(const std::string& name, engine::Rect r) {
        Object& o = scene.addObject(name, &root);
        o.rect = r;
        return o;
    }
    // The generation stays 1, so label textures may be kept from one draw to the next within a
    // test.
    void draw(const sdl::DrawState& state = {}) { canvas.draw(scene, 1, state); }
    Rgba pixel(int x, int y) { return at(canvas.surface(), x, y); }

    headless::MemoryLog log;
    engine::Services services;
    engine::Scene scene;
    // This initialiser adds to the scene, so root must be declared after it; likewise log comes
    // before the canvas that takes its address.
    Object& root = scene.addObject("sfondo", nullptr);
    sdl::OffscreenCanvas canvas;
};

TEST_F(RendererTest, ALabelTextureIsMadeAgainOnlyWhenItsTextOrSizeChanges) {
    Object& o = add("scritta", {100, 100, 400, 100});
    o.label.emplace();
    o.label->setText("Complimenti!");
    draw();
    const unsigned first = canvas.renderer().labelTexturesMade();
    draw();
    EXPECT_EQ(canvas.renderer().labelTexturesMade(), first) << "redrawn unchanged";

    // The object's own colour turns black at the same time, so red pixels can only come from the
    // label's colour.
    o.label->colour = {0.9f, 0.1f, 0.1f, 1};
    o.colour = {0, 0, 0, 1};
    draw();
    EXPECT_EQ(canvas.renderer().labelTexturesMade(), first) << "a colour is a tint, not a new texture";
    int red = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 100; x < 500; ++x) {
            const Rgba c = pixel(x, y);
            // The full label colour is about (230, 26, 26) and passes; the white backdrop has
            // green 255 and does not.
            if (c.r > 150 && c.g < 100) ++red;
        }
    EXPECT_GT(red, 100) << "the new colour is not drawn";

    o.label->setText("Complimenti!");  // the same text: no change
    draw();
    EXPECT_EQ(canvas.renderer().labelTexturesMade(), first);
    o.label->setText("Hai vinto");
    draw();
    EXPECT_EQ(canvas.renderer().labelTexturesMade(), first + 1);
    o.label->fontSize = 50;
    draw();
    EXPECT_EQ(canvas.renderer().labelTexturesMade(), first + 2);
}

// The label is left alone between the two draws, so the one extra texture is owed to the new
// generation number alone.
TEST_F(RendererTest, ANewSceneStartsWithNoOldTextures) {
    Object& o = add("scritta", {100, 100, 400, 100});
    o.label.emplace();
    o.label->setText("Uno");
    canvas.draw(scene, 1);
    const unsigned first = canvas.renderer().labelTexturesMade();
    canvas.draw(scene, 2);  // another generation: the same address may be another object now
    EXPECT_EQ(canvas.renderer().labelTexturesMade(), first + 1);
}

TEST_F(RendererTest, PressedButtonsDarkenAndUntappableOnesFade) {
    Object& o = add("bottone", {100, 100, 300, 120});
    o.image.emplace();
    o.colour = {0.13f, 0.42f, 0.78f, 1};
    o.button.emplace();
    draw();
    // The middle of the button, which has no label to get in the way. Its colour adds up to about
    // 339, so pressed must fall below about 309 and disabled rise above about 439.
    const Rgba normal = pixel(250, 160);
    draw({&o, nullptr, false});
    const Rgba pressed = pixel(250, 160);
    o.button->tappable = false;
    draw();
    const Rgba disabled = pixel(250, 160);
    EXPECT_LT(brightness(pressed), brightness(normal) - 30);
    EXPECT_GT(brightness(disabled), brightness(normal) + 100) << "faded towards the white behind";
}

// With a radius of 40 the corner's arc is centred on (140, 140). The pixel at (101, 101) lies
// about 55 away and is left out, while (200, 101) is past the curve on the straight part of the
// edge.
TEST_F(RendererTest, RoundedCornersLeaveTheCornerToWhatLiesBelow) {
    Object& round = add("tondo", {100, 100, 200, 200});
    round.image.emplace();
    round.image->cornerRadius = 40;
    round.colour = {0, 0, 0, 1};
    Object& square = add("quadro", {400, 100, 200, 200});
    square.image.emplace();
    square.colour = {0, 0, 0, 1};
    draw();
    EXPECT_EQ(brightness(pixel(101, 101)), 765) << "the rounded corner is cut";
    EXPECT_EQ(brightness(pixel(200, 101)), 0) << "the top edge is whole";
    EXPECT_EQ(brightness(pixel(200, 200)), 0);
    EXPECT_EQ(brightness(pixel(401, 101)), 0) << "a square corner stays";
}

// The object is black, so had it been drawn its middle would read 0 instead of the backdrop's 765.
TEST_F(RendererTest, HiddenObjectsAreNotDrawn) {
    Object& o = add("nascosto", {100, 100, 200, 200});
    o.image.emplace();
    o.colour = {0, 0, 0, 1};
    o.setActive(false);
    draw();
    EXPECT_EQ(brightness(pixel(200, 200)), 765);
}

// The scale is the smaller of 1000/720 and 800/1280, that is 0.625, so the scene is 450 wide and
// spans x 275 to 725; 10 and 990 fall in the bars. The root is given no colour, so the check also
// needs the default to be white.
TEST(LetterboxTest, AWideOutputShowsBarsBesideTheScene) {
    headless::MemoryLog log;
    engine::Services services;
    engine::Scene scene("prova", services);
    Object& root = scene.addObject("sfondo", nullptr);
    root.rect = {0, 0, 720, 1280};
    root.image.emplace();
    sdl::OffscreenCanvas canvas(INCROCI_DATA_DIR, &log, 1000, 800);
    canvas.draw(scene, 1);
    EXPECT_LT(brightness(at(canvas.surface(), 10, 400)), 150) << "bar";
    EXPECT_EQ(brightness(at(canvas.surface(), 500, 400)), 765) << "scene";
    EXPECT_LT(brightness(at(canvas.surface(), 990, 400)), 150) << "bar";
}

// The limit on blue is what tells a highlighted cell from a white one, whose red and green are
// just as high.
bool yellow(Rgba c) { return c.r > 200 && c.g > 190 && c.b < 90; }

TEST(HeadlessShotTest, TheHeadlessGameSavesWhatTheWindowWouldShow) {
    testing_support::TempDir dir;
    const std::string png = dir.file("board.png");
    // The second frame comes between the tap and the shot, so the picture is taken after the game
    // has run with the cell selected.
    const std::string script = "frame\ntap B1x2\nframe\nshot " + png + "\n";
    std::string out;
    const int status = testing_support::runProgram(
        std::string(INCROCI_BINARY_DIR "/incroci-dev --headless --store ") + dir.file("incroci.db") +
            " --puzzles " INCROCI_FIXTURE_PUZZLES " --scene 1classica5x5 --script -",
        script, &out);
    ASSERT_EQ(status, 0) << out;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(IMG_Load(png.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(shot) << IMG_GetError();
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    // A PNG may load with three bytes per pixel or a palette, and at() reads four bytes for each.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);

    // A second game in this process, never drawn: it only tells where the cells lie. Its scene
    // units serve as pixels because the shot is 720x1280, a scale of 1.
    testing_support::TestGame layout(false, INCROCI_FIXTURE_PUZZLES);
    layout.start("1classica5x5");
    auto centre = [&](const std::string& name) {
        const engine::Rect r = layout.object(name).rect;
        return at(rgba.get(), static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h * 0.8f));
    };
    // Selecting B1x2 lights its word, which runs on to B2x2 and no further; B3x2 and the cell
    // above, B1x1, stay unlit.
    EXPECT_TRUE(yellow(centre("B1x2")));
    EXPECT_TRUE(yellow(centre("B2x2")));
    EXPECT_FALSE(yellow(centre("B3x2")));
    EXPECT_FALSE(yellow(centre("B1x1")));
}

// No --scene is given, so the script's first command finds nothing to draw. The program must
// report it and exit with status 2 rather than write an empty picture.
TEST(HeadlessShotTest, AShotBeforeAnySceneIsAScriptError) {
    testing_support::TempDir dir;
    std::string out;
    const int status = testing_support::runProgram(
        std::string(INCROCI_BINARY_DIR "/incroci-dev --headless --store ") + dir.file("incroci.db") + " --script -",
        "shot " + dir.file("x.png") + "\n", &out);
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.find("no scene is running"), std::string::npos) << out;
}

}  // namespace
