// Zoom and pan on the board's grid in a phone-sized window: the zoom's limits and the view kept inside
// the grid (common::ZoomView), and double taps, pinches and drags told from taps (common::ZoomGestures
// through common::InputRouter), on the real 15x15 board at 450x800.
#include "board/Game.hpp"
#include "core/CellGrid.hpp"
#include "platform/common/InputRouter.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using common::PixelRect;
using common::Viewport;
using common::ZoomView;
using engine::InputEvent;

// The 15x15 test puzzle in a 450x800 window, played through the input router as a finger would.
class ZoomTest : public ::testing::Test {
protected:
    ZoomTest() : game(false, INCROCI_FIXTURE_PUZZLES), router([this](InputEvent e) {
        if (e.kind == InputEvent::Kind::Tap) taps.push_back(e.object);
        game.input(std::move(e));
    }) {
        game.store().setText("modalita", "classica");
        game.store().setText("dimensioneGriglia", "15x15");
        game.start("2classica15x15");
        router.sync(game.scene(), gen);
        router.followZoom(game.scene(), v);
    }

    const ZoomView& zoom() const { return router.zoom(); }
    // Where a cell's centre is on the output now, through the zoom.
    void centre(const std::string& object, float& px, float& py) const {
        const engine::Rect& r = game.object(object).rect;
        zoom().pixelOf(r.x + r.w / 2, r.y + r.h / 2, px, py);
    }
    void touch(float px, float py, double t, std::int64_t finger = 1) {
        router.fingerDown(game.scene(), v, px, py, finger, t);
        router.fingerUp(game.scene(), v, px, py, finger, t + 60);
        afterFrame();
    }
    void touchCell(const std::string& object, double t) {
        float px = 0, py = 0;
        centre(object, px, py);
        touch(px, py, t);
    }
    void afterFrame() {
        game.frame();
        router.sync(game.scene(), gen);
        router.followZoom(game.scene(), v);
    }
    // The drawn cell's width on the output now, in pixels.
    float cellPixels(const std::string& object) const { return game.object(object).rect.w * v.scale * zoom().zoom(); }
    std::string selected() const { return game.behaviour<board::Game>().posizione; }
    bool black(const std::string& position) const {
        const auto& nere = game.behaviour<board::Game>().caselleNere;
        return std::find(nere.begin(), nere.end(), position) != nere.end();
    }
    // The view never shows anything outside the grid.
    void expectInsideTheGrid() const {
        const engine::Rect& g = game.object("griglia").rect;
        const float span = g.w / zoom().zoom();
        EXPECT_GE(zoom().originX(), g.x - 1e-3f);
        EXPECT_GE(zoom().originY(), g.y - 1e-3f);
        EXPECT_LE(zoom().originX() + span, g.x + g.w + 1e-3f);
        EXPECT_LE(zoom().originY() + span, g.y + g.h + 1e-3f);
    }
    // The cell shows whole inside the grid's place on the output (the place's edges are whole pixels).
    bool inView(const std::string& object) const {
        const engine::Rect& r = game.object(object).rect;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        zoom().pixelOf(r.x, r.y, x0, y0);
        zoom().pixelOf(r.x + r.w, r.y + r.h, x1, y1);
        const PixelRect clip = v.toPixels(game.object("griglia").rect);
        return x0 >= clip.x0 - 1.5f && y0 >= clip.y0 - 1.5f && x1 <= clip.x1 + 1.5f && y1 <= clip.y1 + 1.5f;
    }

    testing_support::TestGame game;
    common::InputRouter router;
    Viewport v = Viewport::fit(450, 800);
    std::vector<std::string> taps;
    unsigned gen = 1;  // the scene's generation, as the engine would count it
};

TEST_F(ZoomTest, OnlyGridsWhoseCellsAreTooSmallForAFingerZoom) {
    struct Case {
        int w, h;
        float density;  // output pixels per point of the window
        bool zoomable;
    };
    const Case cases[] = {
        {450, 800, 1, true},       // a phone-sized window: 28.75 px a cell
        {720, 1280, 1, false},     // 46 px
        {1440, 2560, 1, false},
        {1170, 2532, 3, true},     // a phone's browser, 390x844 at a pixel ratio of 3: 24.9 points a cell
        {1440, 2560, 2, false},    // 46 points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.density));
        common::ZoomView view;
        view.follow(game.scene(), Viewport::fit(c.w, c.h), c.density);
        EXPECT_EQ(view.available(), c.zoomable);
        EXPECT_EQ(view.available(), view.unitPixels() < ZoomView::kSmallestTouch * c.density);
        if (!c.zoomable) continue;
        EXPECT_GE(view.doubleTapZoom() * view.unitPixels(), ZoomView::kDoubleTapUnit * c.density - 0.01f);
        EXPECT_NEAR(view.largestZoom() * view.unitPixels(), ZoomView::kLargestUnit * c.density, 0.01f);
    }
}

TEST_F(ZoomTest, GesturesOnTheGrid) {
    // Each case starts unzoomed; t is in ms, the second tap goes down this long after the first's release.
    struct Case {
        const char* what;
        double gap;           // ms between the first release and the second press
        float apartUnits;     // how far the second tap is from the first, in cells
        bool zooms;
        int taps;             // taps that reached the game
    };
    const Case cases[] = {
        {"a double tap zooms; its second tap is no tap", 150, 0, true, 1},
        {"a slow second tap is a plain tap", 400, 0, false, 2},
        {"a quick tap three cells away is a plain tap", 150, 3, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.start("2classica15x15");
        router.sync(game.scene(), ++gen);
        router.followZoom(game.scene(), v);
        taps.clear();
        float px = 0, py = 0;
        centre("B7x9", px, py);
        const float unit = zoom().unitPixels();
        touch(px, py, 1000);
        touch(px + c.apartUnits * unit, py, 1060 + c.gap);
        EXPECT_EQ(zoom().zoomed(), c.zooms);
        EXPECT_EQ(static_cast<int>(taps.size()), c.taps);
    }
}

TEST_F(ZoomTest, ADoubleTapZoomsToFingerSizedCellsAroundTheCellAndASecondOneZoomsBack) {
    ASSERT_LT(cellPixels("B7x9"), 44);
    float px = 0, py = 0;
    centre("B7x9", px, py);
    touch(px, py, 1000);
    EXPECT_EQ(selected(), "7x9") << "the first tap of a double tap selects, as any tap";
    touch(px, py, 1200);
    ASSERT_TRUE(zoom().zoomed());
    EXPECT_GE(cellPixels("B7x9"), 44);
    EXPECT_EQ(selected(), "7x9");
    float zx = 0, zy = 0;
    centre("B7x9", zx, zy);
    EXPECT_NEAR(zx, px, 1) << "the tapped cell stays under the finger";
    EXPECT_NEAR(zy, py, 1);
    expectInsideTheGrid();
    std::printf("15x15 at 450x800: cell %.1f px, after a double tap %.1f px\n",
                game.object("B7x9").rect.w * v.scale, cellPixels("B7x9"));

    touch(px, py, 3000);
    touch(px, py, 3200);
    EXPECT_FALSE(zoom().zoomed());
    EXPECT_FLOAT_EQ(zoom().zoom(), 1);
}

TEST_F(ZoomTest, AZoomedTapLandsOnTheCellUnderTheFinger) {
    float px = 0, py = 0;
    centre("B1x1", px, py);
    touch(px, py, 1000);
    touch(px, py, 1200);
    ASSERT_TRUE(zoom().zoomed());
    // Every cell in view, tapped at its zoomed place, is the cell that gets selected.
    int tried = 0;
    for (int row = 1; row <= 15; ++row)
        for (int col = 1; col <= 15; ++col) {
            const std::string pos = core::cellPosition(col, row);
            if (black(pos) || !inView("B" + pos)) continue;
            taps.clear();
            touchCell("B" + pos, 10000 + 1000.0 * (row * 15 + col));
            ASSERT_EQ(taps, std::vector<std::string>{"B" + pos});
            ++tried;
        }
    EXPECT_GT(tried, 20);
}

TEST_F(ZoomTest, PinchesStopAtTheLimits) {
    float px = 0, py = 0;
    centre("B8x8", px, py);
    // Two fingers spread ten times apart: as far as the largest zoom, and no tap.
    router.fingerDown(game.scene(), v, px - 10, py, 1, 0);
    router.fingerDown(game.scene(), v, px + 10, py, 2, 10);
    router.fingerMoved(game.scene(), v, px - 100, py, 1);
    router.fingerMoved(game.scene(), v, px + 100, py, 2);
    EXPECT_FLOAT_EQ(zoom().zoom(), zoom().largestZoom());
    EXPECT_LE(zoom().unitPixels(), ZoomView::kLargestUnit + 0.01f);
    expectInsideTheGrid();
    // Pinched together far beyond the whole grid: the whole grid.
    router.fingerMoved(game.scene(), v, px - 1, py, 1);
    router.fingerMoved(game.scene(), v, px + 1, py, 2);
    EXPECT_FLOAT_EQ(zoom().zoom(), 1);
    router.fingerUp(game.scene(), v, px + 1, py, 2, 100);
    router.fingerUp(game.scene(), v, px - 1, py, 1, 110);
    afterFrame();
    EXPECT_TRUE(taps.empty()) << "a pinch is no tap";
}

TEST_F(ZoomTest, ADragPansTheZoomedGridAndNeverPastItsEdges) {
    float px = 0, py = 0;
    centre("B8x8", px, py);
    touch(px, py, 1000);
    touch(px, py, 1200);
    ASSERT_TRUE(zoom().zoomed());
    taps.clear();
    const float x0 = zoom().originX();
    // A drag to the left shows more of the right; a long one stops at the grid's right edge.
    router.fingerDown(game.scene(), v, px, py, 1, 5000);
    router.fingerMoved(game.scene(), v, px - 60, py, 1);
    EXPECT_GT(zoom().originX(), x0);
    for (int i = 0; i < 20; ++i) router.fingerMoved(game.scene(), v, px - 60 - 100.0f * i, py - 100.0f * i, 1);
    expectInsideTheGrid();
    const engine::Rect& g = game.object("griglia").rect;
    EXPECT_NEAR(zoom().originX() + g.w / zoom().zoom(), g.x + g.w, 1e-3);
    EXPECT_NEAR(zoom().originY() + g.h / zoom().zoom(), g.y + g.h, 1e-3);
    router.fingerUp(game.scene(), v, px - 2000, py - 2000, 1, 5500);
    afterFrame();
    EXPECT_TRUE(taps.empty()) << "a drag is no tap";
    // The mouse drags the same way, and back the other way it stops at the top-left corner.
    router.mouseDown(game.scene(), v, px, py, 9000);
    for (int i = 0; i < 20; ++i) router.mouseMoved(game.scene(), v, px + 100.0f * i, py + 100.0f * i);
    router.mouseUp(game.scene(), v, px + 2000, py + 2000, 9300);
    EXPECT_NEAR(zoom().originX(), g.x, 1e-3);
    EXPECT_NEAR(zoom().originY(), g.y, 1e-3);
    EXPECT_TRUE(taps.empty());
}

TEST_F(ZoomTest, TheSelectedWordComesIntoViewWhenTheSelectionMoves) {
    float px = 0, py = 0;
    centre("B1x1", px, py);
    touch(px, py, 1000);
    touch(px, py, 1200);
    ASSERT_TRUE(zoom().zoomed());
    // The last white cell, far from the top-left corner in view, selected as the clue list or a
    // jump would: the view moves to it.
    std::string far;
    for (int i = core::kCells - 1; i >= 0 && far.empty(); --i)
        if (!black(core::positionOf(i))) far = core::positionOf(i);
    ASSERT_FALSE(inView("B" + far));
    game.tap("B" + far);
    router.followZoom(game.scene(), v);
    EXPECT_TRUE(inView("B" + far)) << "the selected cell " << far << " is still out of view";
    expectInsideTheGrid();
    // Typing along the first row's word, past the view's edge, keeps the cell being written in view.
    game.tap("B1x1");  // the fixture's first row: four cells, a black one, ten more
    router.followZoom(game.scene(), v);
    ASSERT_TRUE(inView("B1x1"));
    game.tap("B6x1");
    router.followZoom(game.scene(), v);
    int moved = 0;
    for (int i = 0; i < 9; ++i) {
        const std::string before = selected();
        game.tap("tastoA");
        router.followZoom(game.scene(), v);
        if (selected() != before) ++moved;
        EXPECT_TRUE(inView("B" + selected())) << "after " << i + 1 << " letters the cell " << selected() << " is out of view";
    }
    EXPECT_EQ(moved, 9);
    EXPECT_EQ(selected(), "15x1");
    expectInsideTheGrid();
}

TEST_F(ZoomTest, AResizeStartsOverUnzoomedAndKeepsTheSelection) {
    float px = 0, py = 0;
    centre("B7x9", px, py);
    touch(px, py, 1000);
    touch(px, py, 1200);
    ASSERT_TRUE(zoom().zoomed());
    v = Viewport::fit(500, 889);
    router.followZoom(game.scene(), v);
    EXPECT_FALSE(zoom().zoomed());
    EXPECT_EQ(selected(), "7x9");
    // On a window big enough for the cells there is no zoom at all.
    v = Viewport::fit(1440, 2560);
    router.followZoom(game.scene(), v);
    centre("B7x9", px, py);
    touch(px, py, 5000);
    touch(px, py, 5200);
    EXPECT_FALSE(zoom().available());
    EXPECT_FALSE(zoom().zoomed());
}

TEST_F(ZoomTest, APanelOverTheGridTakesItsTapsAsBefore) {
    game.tap("apriPausa");
    router.followZoom(game.scene(), v);
    float px = 0, py = 0;
    centre("B7x9", px, py);
    touch(px, py, 1000);
    touch(px, py, 1200);
    EXPECT_FALSE(zoom().zoomed()) << "a double tap on the pause panel zoomed the grid beneath";
}

}  // namespace
