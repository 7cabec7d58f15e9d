// The board laid out for a landscape and a tablet window: every area inside the window, the grid
// beside (or above) the clue line and the keyboard, taps landing on the cell under the finger, and a
// relayout in the middle of a word keeping the selection and the letters.
#include "BoardFixture.hpp"

#include "engine/Engine.hpp"

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Shape {
    const char* name;
    float aspect;
};
const Shape kShapes[] = {{"orizzontale", 1080.0f / 700}, {"tablet", 1200.0f / 1600}};

TEST_F(BoardTest, EveryShapeKeepsTheAreasApartAndInsideTheWindow) {
    open15();
    engine::Scene& scene = game.scene();
    const float portraitCell = game.object("B1x1").rect.w;
    for (const Shape& s : kShapes) {
        scene.shapes().fit(scene, s.aspect);
        ASSERT_EQ(scene.shapes().current(), s.name);
        const float w = scene.shapes().width(), h = scene.shapes().height();
        for (const auto& o : scene.objects()) {
            if (!o->shown() || o->rect.w <= 0) continue;
            const engine::Rect& r = o->rect;
            EXPECT_TRUE(r.x >= -0.01f && r.y >= -0.01f && r.x + r.w <= w + 0.01f && r.y + r.h <= h + 0.01f)
                << s.name << ": " << o->name << " leaves the window";
        }
        const engine::Rect grid = game.object("griglia").rect;
        for (const char* area : {"sfondoUp", "fraseSfondo", "controlli", "strumenti", "sfondoDown", "titoloSfondo"})
            EXPECT_FALSE(overlap(grid, game.object(area).rect)) << s.name << ": the grid covers " << area;
        const engine::Rect& cell = game.object("B7x9").rect;
        EXPECT_FLOAT_EQ(cell.w, cell.h) << s.name;
        EXPECT_GT(cell.w, portraitCell) << s.name << ": the cells grow with the window";
        // A tap lands on the cell under the finger, and on the key under it.
        for (const char* button : {"B7x9", "B15x15", "tastoQ", "controlla"}) {
            const engine::Rect& r = game.object(button).rect;
            const engine::Object* hit = engine::tappableAt(scene, r.x + r.w / 2, r.y + r.h / 2);
            EXPECT_EQ(hit ? hit->name : "nothing", button) << s.name;
        }
    }
}

TEST_F(BoardTest, ALandscapeClueListLeavesTheGridInSight) {
    open15();
    engine::Scene& scene = game.scene();
    scene.shapes().fit(scene, kShapes[0].aspect);
    game.tap("apriDefinizioni");
    game.frame();
    ASSERT_TRUE(game.object("elencoDefinizioni").shown());
    EXPECT_FALSE(overlap(game.object("elencoDefinizioni").rect, game.object("griglia").rect));
    EXPECT_TRUE(overlap(game.object("elencoDefinizioni").rect, game.object("sfondoDown").rect));
}

TEST_F(BoardTest, ARelayoutWhilePlayingKeepsTheSelectionAndTheLetters) {
    open15();
    engine::Scene& scene = game.scene();
    const engine::Rect portraitGrid = game.object("griglia").rect;
    tapCell("1x2");
    type("SO");
    const auto selected = shownOverlays();
    ASSERT_FALSE(selected.empty());
    for (const Shape& s : kShapes) {
        scene.shapes().fit(scene, s.aspect);
        game.frame();
        EXPECT_EQ(shownOverlays(), selected) << s.name;
        type("L");
        back();
        EXPECT_EQ(cell("1x2"), "S") << s.name;
        EXPECT_EQ(cell("2x2"), "O") << s.name;
    }
    scene.shapes().fit(scene, 450.0f / 800);
    const engine::Rect r = game.object("griglia").rect;
    EXPECT_TRUE(r.x == portraitGrid.x && r.y == portraitGrid.y && r.w == portraitGrid.w && r.h == portraitGrid.h);
    EXPECT_EQ(shownOverlays(), selected);
}

}  // namespace
