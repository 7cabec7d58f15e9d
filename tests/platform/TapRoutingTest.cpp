// Which object a tap reaches: window pixels mapped into the letterboxed scene, then the topmost shown,
// tappable button under the point; and the physical keys that stand for on-screen ones.
#include "board/Game.hpp"
#include "platform/sdl/Input.hpp"
#include "board/BoardFixture.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;
using engine::Object;
using engine::Rect;

// Feeds made-up pointer, touch and key input to an InputRouter and checks which InputEvents come
// out. The viewport cases come first because later taps are given in scene units and turned into
// window pixels by the same Viewport that the router uses to map them back. TapRoutingTest builds
// its own scene and collects the router's events without running them. The keyboard tests start a
// real puzzle instead, and the last two hand the collected events to the game themselves to see
// what the board makes of them.
struct ViewportCase {
    int w, h;
    float scale, offsetX, offsetY;
};

TEST(ViewportTest, TheSceneFitsTheWindowCentredWithBarsOnTheSpareSides) {
    const ViewportCase cases[] = {
        {720, 1280, 1.0f, 0, 0},
        {450, 800, 0.625f, 0, 0},
        {1000, 800, 0.625f, 275, 0},   // a wide window: bars left and right
        {450, 1000, 0.625f, 0, 100},   // a tall window: bars above and below
        {1440, 2560, 2.0f, 0, 0},      // a dense screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const common::Viewport v = common::Viewport::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_FLOAT_EQ(v.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(v.offsetY, c.offsetY);
        EXPECT_FLOAT_EQ(v.sceneX(c.offsetX + 360 * c.scale), 360);
        EXPECT_FLOAT_EQ(v.sceneY(c.offsetY + 640 * c.scale), 640);
    }
}

TEST(ViewportTest, CellsAFractionOfAPixelApartStaySeparate) {
    // The lines between 15 cells in the default window are under a pixel wide.
    const common::Viewport v = common::Viewport::fit(450, 800);
    const float pitch = 47, line = 1.5f;
    for (int col = 0; col < 14; ++col) {
        const Rect left{8.75f + col * pitch, 128, pitch - line, pitch - line};
        const Rect right{8.75f + (col + 1) * pitch, 128, pitch - line, pitch - line};
        EXPECT_GE(v.toPixels(right).x0 - v.toPixels(left).x1, 1) << "between columns " << col + 1 << " and " << col + 2;
    }
}

// A small scene of buttons, built by hand; taps are collected instead of run.
class TapRoutingTest : public ::testing::Test {
protected:
    // The callback writes to events, which is declared after router and so is built later; it may
    // run only once the fixture is complete.
    TapRoutingTest() : scene("prova", services), router([this](InputEvent e) { events.push_back(std::move(e)); }) {}

    // Objects without a given parent go under root, and later ones lie above earlier ones, so the
    // order of calls in a test is the stacking order.
    Object& add(const std::string& name, Rect r, Object* parent = nullptr) {
        Object& o = scene.addObject(name, parent ? parent : root);
        o.rect = r;
        o.image.emplace();
        return o;
    }
    Object& button(const std::string& name, Rect r, Object* parent = nullptr) {
        Object& o = add(name, r, parent);
        o.button.emplace();
        return o;
    }
    // A press and a release at a scene point, through the pixels of a letterboxed window.
    std::string tapAt(float x, float y) {
        // Cleared before the tap, not after it, so a test can still look at the events the tap
        // left behind.
        events.clear();
        // With the 275 pixel bar and scale 0.625, scene x 200 becomes pixel 400, and scene x -10
        // becomes 268.75, which lies in the bar.
        const float px = window.pixelX(x), py = window.pixelY(y);
        router.pointerDown(scene, window, px, py);
        router.pointerUp(scene, window, px, py);
        std::string tapped;
        // Names are joined with commas so that a tap reaching two buttons shows as "sotto,sopra"
        // and fails the comparison; an empty string means no button was tapped.
        for (const auto& e : events)
            if (e.kind == InputEvent::Kind::Tap) tapped += (tapped.empty() ? "" : ",") + e.object;
        return tapped;
    }

    engine::Services services;
    engine::Scene scene;
    Object* root = &scene.addObject("radice", nullptr);
    sdl::InputRouter router;
    std::vector<InputEvent> events;
    common::Viewport window = common::Viewport::fit(1000, 800);  // letterboxed: 275 pixels of bar on the left
};

TEST_F(TapRoutingTest, TheTopmostShownTappableButtonWins) {
    root->rect = {0, 0, 720, 1280};
    // The two squares overlap from 150 to 300 on both axes, so (120, 120) is in the first alone,
    // (320, 320) in the second alone and (200, 200) in both.
    button("sotto", {100, 100, 200, 200});
    button("sopra", {150, 150, 200, 200});
    struct Case {
        float x, y;
        const char* tapped;
    } cases[] = {
        {120, 120, "sotto"},  // only the lower one is there
        {200, 200, "sopra"},  // both: the later in tree order lies on top
        {320, 320, "sopra"},
        {50, 50, ""},         // no button
        {-10, 200, ""},       // the bar beside the scene
    };
    for (const auto& c : cases) EXPECT_EQ(tapAt(c.x, c.y), c.tapped) << c.x << "," << c.y;
}

TEST_F(TapRoutingTest, HiddenButtonsNeverReceiveTaps) {
    button("sotto", {100, 100, 200, 200});
    Object& group = add("gruppo", {0, 0, 720, 1280});
    // Without a picture the group serves purely as a parent, so the results depend on the buttons
    // alone.
    group.image.reset();
    button("sopra", {100, 100, 200, 200}, &group);
    group.setActive(false);  // its parent hidden, the upper button is not shown
    EXPECT_EQ(tapAt(200, 200), "sotto");
    group.setActive(true);
    EXPECT_EQ(tapAt(200, 200), "sopra");
    // This time the button itself is switched off while its parent stays active; either one is
    // enough to hide it.
    scene.find("sopra")->setActive(false);
    EXPECT_EQ(tapAt(200, 200), "sotto");
}

TEST_F(TapRoutingTest, AnUntappableButtonTakesNoTapAndLetsNoneThrough) {
    button("sotto", {100, 100, 200, 200});
    Object& upper = button("sopra", {100, 100, 200, 200});
    // The button is still shown, so it keeps covering the one below: the tap ends here with no
    // event.
    upper.button->tappable = false;
    EXPECT_EQ(tapAt(200, 200), "");
    upper.button->tappable = true;
    EXPECT_EQ(tapAt(200, 200), "sopra");
}

TEST_F(TapRoutingTest, ABlockingPanelStopsTapsButItsOwnButtonsWork) {
    button("cella", {100, 100, 200, 200});
    // Added after the cell, the panel lies over it; its own button comes later still and so lies
    // over the panel.
    Object& dim = add("pannello", {0, 0, 720, 1280});
    dim.image->blocksTaps = true;
    button("chiudi", {400, 400, 200, 100}, &dim);
    EXPECT_EQ(tapAt(200, 200), "");
    EXPECT_EQ(tapAt(450, 450), "chiudi");
    dim.setActive(false);
    EXPECT_EQ(tapAt(200, 200), "cella");
    // A picture that does not block lets taps through.
    dim.setActive(true);
    dim.image->blocksTaps = false;
    EXPECT_EQ(tapAt(200, 200), "cella");
}

TEST_F(TapRoutingTest, ReleasingOffTheButtonTakesThePressBack) {
    button("a", {100, 100, 100, 100});
    button("b", {300, 100, 100, 100});
    // Press, move and release are sent one by one because tapAt has no move between them. Button a
    // spans x 100 to 200 and b spans 300 to 400.
    router.pointerDown(scene, window, window.pixelX(150), window.pixelY(150));
    EXPECT_EQ(router.drawState(scene).pressed, scene.find("a"));
    router.pointerMoved(scene, window, window.pixelX(350), window.pixelY(150));
    EXPECT_EQ(router.drawState(scene).pressed, nullptr);  // slid off: no longer shown pressed
    router.pointerUp(scene, window, window.pixelX(350), window.pixelY(150));
    // Nothing was cleared on the way, so this covers the whole gesture: a loses its press and b,
    // where the release lands, gets no tap either.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(router.drawState(scene).pressed, nullptr);
}

// Positions are in window units, not pixels. A which of SDL_TOUCH_MOUSEID marks a mouse event that
// SDL made from a touch.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1. The fixed fingerId makes a
// press and its release belong to the same finger.
SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 1;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(TapRoutingTest, ATouchIsOneTapAndTheMouseEventsMadeFromItAreIgnored) {
    button("gioca", {160, 980, 400, 110});
    // A 1000x800 window shown at twice its size in pixels (a dense screen).
    window = common::Viewport::fit(2000, 1600);
    const float px = window.pixelX(360), py = window.pixelY(1035);
    const float fx = px / window.width, fy = py / window.height;
    const int mx = static_cast<int>(px / 2), my = static_cast<int>(py / 2);
    for (const SDL_Event& e : {finger(SDL_FINGERDOWN, fx, fy), mouse(SDL_MOUSEBUTTONDOWN, mx, my, SDL_TOUCH_MOUSEID),
                               finger(SDL_FINGERUP, fx, fy), mouse(SDL_MOUSEBUTTONUP, mx, my, SDL_TOUCH_MOUSEID)})
        router.handle(e, scene, window, 2, 2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].object, "gioca");

    events.clear();
    for (const SDL_Event& e : {mouse(SDL_MOUSEBUTTONDOWN, mx, my), mouse(SDL_MOUSEBUTTONUP, mx, my)})
        router.handle(e, scene, window, 2, 2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].object, "gioca");
}

TEST_F(TapRoutingTest, ATextFieldTakesTypedTextOnceTapped) {
    Object& field = add("nome", {100, 100, 500, 80});
    field.textField.emplace();
    field.textField->maxLength = 6;
    router.textTyped(scene, "x");
    EXPECT_TRUE(events.empty()) << "typed before the field was tapped";
    tapAt(200, 140);
    EXPECT_EQ(router.drawState(scene).focused, &field);
    // Drops whatever the focusing tap sent, since the loop below accepts Text events alone.
    events.clear();
    router.textTyped(scene, "Zo");
    router.textTyped(scene, "ë");
    router.keyDown(scene, SDLK_p, false);  // a letter while typing is text, not a developer key
    router.keyDown(scene, SDLK_BACKSPACE, false);
    router.textTyped(scene, "é!");
    // In UTF-8 "Zoé!" takes 5 bytes and "ab" would make 7, over the limit of 6, although it would
    // be just 6 characters. The piece is refused whole, not cut to "a", and sends no event.
    router.textTyped(scene, "ab");  // past the field's length
    std::vector<std::string> texts;
    for (const auto& e : events) {
        ASSERT_EQ(e.kind, InputEvent::Kind::Text);
        EXPECT_EQ(e.object, "nome");
        texts.push_back(e.text);
    }
    // Each event carries the field's full text, not the piece typed. Backspace takes the two-byte
    // "ë" away as one character, giving "Zo" again.
    EXPECT_EQ(texts, (std::vector<std::string>{"Zo", "Zoë", "Zo", "Zoé!"}));
    router.keyDown(scene, SDLK_RETURN, false);
    EXPECT_EQ(router.drawState(scene).focused, nullptr);
}

// A browser page's own editor hands over the field's whole text: cut at the length, never mid-letter.
TEST_F(TapRoutingTest, AnEditorOutsideTheSceneSetsTheWholeTextOfTheFocusedField) {
    Object& field = add("nome", {100, 100, 500, 80});
    field.textField.emplace();
    field.textField->maxLength = 6;
    router.fieldTextIs(scene, "Anna");
    EXPECT_TRUE(events.empty()) << "no field has the focus";
    tapAt(200, 140);
    events.clear();
    router.fieldTextIs(scene, "Anna");
    router.fieldTextIs(scene, "Anna");  // the same text again sends nothing
    router.fieldTextIs(scene, "Ann");
    router.fieldTextIs(scene, "Annèèè");  // 9 bytes: cut to "Annè" (5), not through the next è
    std::vector<std::string> texts;
    for (const auto& e : events) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Anna", "Ann", "Annè"}));
}

TEST_F(TapRoutingTest, AFieldUnderABlockingPanelCannotBeFocused) {
    Object& field = add("nome", {100, 100, 500, 80});
    field.textField.emplace();
    // Added after the field, so it lies above it and stops the tap before the field can take the
    // focus.
    add("pannello", {0, 0, 720, 1280}).image->blocksTaps = true;
    tapAt(200, 140);
    EXPECT_EQ(router.drawState(scene).focused, nullptr);
}

// The physical keyboard on a real puzzle scene.
class PhysicalKeysTest : public ::testing::Test {
protected:
    testing_support::TestGame game{false, INCROCI_FIXTURE_PUZZLES};
};

TEST_F(PhysicalKeysTest, LettersAndBackspacePressTheOnScreenKeys) {
    game.start("1classica5x5");
    struct Case {
        SDL_Keycode key;
        const char* button;
    } cases[] = {{SDLK_a, "tastoA"}, {SDLK_o, "tastoO"}, {SDLK_z, "tastoZ"}, {SDLK_BACKSPACE, "tastoCancella"},
                 {SDLK_RETURN, "controlla"}, {SDLK_KP_ENTER, "controlla"}, {SDLK_TAB, "direzione"},
                 {SDLK_1, nullptr},  {SDLK_SPACE, nullptr}};
    for (const auto& c : cases) {
        // keyToTap only looks up the button and sends nothing, so the cases do not affect one
        // another.
        const Object* o = sdl::keyToTap(game.scene(), c.key);
        EXPECT_EQ(o ? o->name : "", c.button ? c.button : "") << SDL_GetKeyName(c.key);
    }
}

TEST_F(PhysicalKeysTest, CtrlChordsUndoAndRedoAndTypeNoLetter) {
    game.start("1classica5x5");
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        const char* button;
    } cases[] = {{SDLK_z, KMOD_LCTRL, "annulla"},          {SDLK_z, KMOD_RCTRL, "annulla"},
                 {SDLK_z, KMOD_LGUI, "annulla"},           {SDLK_y, KMOD_LCTRL, "ripeti"},
                 {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, "ripeti"}, {SDLK_z, KMOD_NONE, "tastoZ"},
                 {SDLK_z, KMOD_LSHIFT, "tastoZ"},          {SDLK_a, KMOD_LCTRL, nullptr}};
    for (const auto& c : cases) {
        const Object* o = sdl::keyToTap(game.scene(), c.key, c.mod);
        EXPECT_EQ(o ? o->name : "", c.button ? c.button : "") << SDL_GetKeyName(c.key) << " " << c.mod;
    }
}

TEST_F(PhysicalKeysTest, CtrlZInTheWindowTakesBackALetter) {
    game.start("1classica5x5");
    game.tap("B1x2");
    std::vector<InputEvent> events;
    sdl::InputRouter router([&](InputEvent e) { events.push_back(std::move(e)); });
    router.keyDown(game.scene(), SDLK_o, false);
    router.keyDown(game.scene(), SDLK_z, false, KMOD_LCTRL);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].text, "Ctrl+Z");
    for (const InputEvent& e : events) game.input(e);
    EXPECT_EQ(game.object("T1x2").text(), "");
    EXPECT_EQ(game.behaviour<board::Game>().posizione, "1x2");
}

TEST_F(PhysicalKeysTest, OffThePuzzleLettersPressNothing) {
    game.start("Avvio");
    EXPECT_EQ(sdl::keyToTap(game.scene(), SDLK_a), nullptr);
    EXPECT_EQ(sdl::keyToTap(game.scene(), SDLK_BACKSPACE), nullptr);
}

// keyName needs no scene, so no game is started here; a key without a name gives an empty string.
TEST_F(PhysicalKeysTest, KeysReachTheGameByName) {
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_SPACE, "space"}, {SDLK_p, "p"}, {SDLK_a, "a"}, {SDLK_BACKSPACE, "backspace"}, {SDLK_LSHIFT, ""}};
    for (const auto& [key, name] : cases) EXPECT_EQ(sdl::keyName(key), name);
}

TEST_F(PhysicalKeysTest, AKeyTypesOnTheBoardAsItsOnScreenKeyWould) {
    game.start("1classica5x5");
    game.tap("B1x2");
    std::vector<InputEvent> events;
    sdl::InputRouter router([&](InputEvent e) { events.push_back(std::move(e)); });
    router.keyDown(game.scene(), SDLK_o, false);
    router.keyDown(game.scene(), SDLK_o, true);  // a held letter does not repeat
    ASSERT_EQ(events.size(), 1u) << "one key press, one event: the engine resolves it once";
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PhysicalKey);
    EXPECT_EQ(events[0].text, "O");
    game.input(events[0]);
    EXPECT_EQ(game.object("T1x2").text(), "O");
    EXPECT_NE(game.object("T2x2").text(), "O") << "one key typed twice";
}

// In the development build P is also the developer key that clears the selection: a P typed on the
// board's keyboard is only a letter, and the key acts by name only where no on-screen key takes it.
TEST(PhysicalKeysDeveloperBuild, PTypesALetterAndLeavesTheSelection) {
    testing_support::TestGame dev{true, INCROCI_FIXTURE_PUZZLES};
    dev.start("1classica5x5");
    dev.tap("B1x2");
    dev.log.takeNew();
    std::vector<InputEvent> events;
    sdl::InputRouter router([&](InputEvent e) { events.push_back(std::move(e)); });
    router.keyDown(dev.scene(), SDLK_p, false);
    ASSERT_EQ(events.size(), 1u);
    dev.input(events[0]);
    EXPECT_EQ(dev.object("T1x2").text(), "P");
    EXPECT_NE(dev.behaviour<board::Game>().posizione, "") << "the developer key ran as well";
    EXPECT_EQ(dev.log.takeNew(), std::vector<std::string>{}) << "the developer key wrote its lines";
}

// The three panels a player meets over the keyboard: no physical key reaches a key under them.
TEST(PhysicalKeysUnderPanels, DoNothing) {
    const std::pair<const char*, std::function<void(Board&)>> panels[] = {
        {"vittoria", [](Board& b) { b.fillSolution(); b.game.tap("controlla"); }},
        {"avvisoRisultatoFinale", [](Board& b) { b.game.tap("controlla"); }},
        {"confermaMostraCasella", [](Board& b) { b.game.tap("mostraCasella"); }},
    };
    for (const auto& [panel, open] : panels) {
        Board b;
        b.store().setInt("mostracasella", 3);
        b.open5();
        b.tapCell("1x2");
        open(b);
        ASSERT_TRUE(b.game.object(panel).shown()) << panel;
        const std::string before = b.cell("1x2");
        std::vector<InputEvent> events;
        sdl::InputRouter router([&](InputEvent e) { events.push_back(std::move(e)); });
        router.keyDown(b.game.scene(), SDLK_o, false);
        router.keyDown(b.game.scene(), SDLK_BACKSPACE, false);
        router.keyDown(b.game.scene(), SDLK_LEFT, false);
        for (const InputEvent& e : events)
            EXPECT_TRUE(e.kind != InputEvent::Kind::Tap && e.kind != InputEvent::Kind::KeyPress) << panel << ": " << e.object;
        for (const InputEvent& e : events) b.game.input(e);  // through the engine they reach the game by name
        EXPECT_EQ(b.cell("1x2"), before) << panel;
        EXPECT_EQ(b.board().posizione, "1x2") << panel;
    }
}

}  // namespace

// The lines between the cells are a pixel or two wide: a finger on one means the cell beside it,
// never the arrow keys that have no place on screen, and the arrows still answer their keys.
TEST(TapRoutingOnTheBoard, AFingerOnTheLineBetweenCellsTakesTheNearerCell) {
    testing_support::TestGame game{false, INCROCI_FIXTURE_PUZZLES};
    game.store().setText("modalita", "classica");
    game.store().setText("dimensioneGriglia", "15x15");
    game.start("2classica15x15");
    std::vector<InputEvent> events;
    sdl::InputRouter router([&](InputEvent e) { events.push_back(std::move(e)); });
    const common::Viewport window = common::Viewport::fit(720, 1280);
    const std::vector<std::string> nere = game.behaviour<board::Game>().caselleNere;
    auto white = [&](const std::string& pos) { return std::find(nere.begin(), nere.end(), pos) == nere.end(); };
    int lines = 0;
    for (int row = 1; row < 15; ++row)
        for (int col = 1; col <= 15; ++col) {
            const std::string above = std::to_string(col) + "x" + std::to_string(row);
            const std::string below = std::to_string(col) + "x" + std::to_string(row + 1);
            if (!white(above) || !white(below)) continue;
            const Rect& a = game.object("B" + above).rect;
            const Rect& b = game.object("B" + below).rect;
            const float x = a.x + a.w / 2, y = (a.y + a.h + b.y) / 2;  // the middle of the line between them
            events.clear();
            router.pointerDown(game.scene(), window, window.pixelX(x), window.pixelY(y));
            router.pointerUp(game.scene(), window, window.pixelX(x), window.pixelY(y));
            ASSERT_EQ(events.size(), 1u) << "between " << above << " and " << below;
            EXPECT_TRUE(events[0].object == "B" + above || events[0].object == "B" + below)
                << "between " << above << " and " << below << " the tap reached " << events[0].object;
            ++lines;
        }
    EXPECT_GT(lines, 100);
    const Object* down = sdl::keyToTap(game.scene(), SDLK_DOWN);
    EXPECT_EQ(down ? down->name : "", "frecciaGiu");
}
