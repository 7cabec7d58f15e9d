// A scene's other shapes: the nearest one is laid out, moved subtrees follow at one scale, and a
// broken shape is refused by name.
#include "engine/MemoryStore.hpp"
#include "engine/SceneLoader.hpp"
#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Checks the alternative layouts a scene document can carry, from inline JSON and with no scene
// file on disk. The fixture wires an in-memory store and log into the services, and the tests load
// a scene, call fit() with a window's width-to-height ratio and read rects and font sizes back
// from the same objects. The empty shape name stands for the layout written in the objects
// themselves. The services hold pointers to the fixture's members, so a loaded scene must not
// outlive the test body.
struct ShapesTest : testing::Test {
    ShapesTest() {
        services.store = &store;
        services.log = &log;
    }
    // The JSON is already parsed when it is handed over; the path given here is the one that load
    // errors quote, which the last test looks for.
    std::unique_ptr<engine::Scene> load(const std::string& text) {
        return engine::SceneLoader(registry).load(nlohmann::json::parse(text), "data/scenes/Prova.json", "Prova",
                                                  services);
    }
    engine::BehaviourRegistry registry;
    engine::MemoryStore store;
    headless::MemoryLog log;
    engine::Services services;
};

// A root, a full-screen panel with a card, and a box with a labelled child.
const char* kScene = R"({"version":1,
  "shapes":[{"name":"largo","size":[2000,1000],"rects":{"root":[0,0,2000,1000],"box":[1000,0,1000,400]}}],
  "objects":[{"name":"root","rect":[0,0,720,1280],"children":[
    {"name":"box","rect":[0,0,500,200],"children":[{"name":"tasto","rect":[100,50,50,100],"label":{"text":"Q","size":40}}]},
    {"name":"panel","rect":[0,0,720,1280],"children":[{"name":"card","rect":[60,440,600,400]}]}]}]})";

// Compares within gtest's float tolerance, since scaled rects are computed; a failure is reported
// at these lines, so the caller has to be told from the test's name.
void expectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.w, w);
    EXPECT_FLOAT_EQ(r.h, h);
}

TEST_F(ShapesTest, TheNearestShapeIsLaidOutAndPortraitComesBackExactly) {
    auto scene = load(kScene);
    engine::SceneShapes& shapes = scene->shapes();
    // The base is 720/1280 = 0.5625 and "largo" is 2000/1000 = 2.0, so 0.7 still falls to the base
    // and 3.0 to "largo". The order switches back and forth on purpose: scaling the current rects
    // instead of the base ones would let errors build up before the exact check after the loop.
    const struct { float aspect; const char* shape; float width; } cases[] = {
        {450.0f / 800, "", 720}, {1.9f, "largo", 2000}, {0.7f, "", 720}, {3.0f, "largo", 2000}, {0.5f, "", 720}};
    for (const auto& c : cases) {
        shapes.fit(*scene, c.aspect);
        EXPECT_EQ(shapes.current(), c.shape) << c.aspect;
        EXPECT_EQ(shapes.width(), c.width) << c.aspect;
    }
    expectRect(scene->find("tasto")->rect, 100, 50, 50, 100);
    EXPECT_FLOAT_EQ(scene->find("tasto")->label->fontSize, 40);
    shapes.fit(*scene, 0);  // a window with no area changes nothing
    EXPECT_EQ(shapes.current(), "");
}

TEST_F(ShapesTest, MovedObjectsCarryTheirChildrenAtOneScaleAndFullScreenPanelsFill) {
    auto scene = load(kScene);
    scene->shapes().fit(*scene, 2.0f);
    // The box goes from 500x200 to 1000x400: twice the size, its key and its letter too.
    expectRect(scene->find("box")->rect, 1000, 0, 1000, 400);
    // Rects are in scene coordinates, not relative to the parent: x is 1000 + 100 * 2 and y is 0 +
    // 50 * 2.
    expectRect(scene->find("tasto")->rect, 1200, 100, 100, 200);
    EXPECT_FLOAT_EQ(scene->find("tasto")->label->fontSize, 80);
    // The panel filled the root: it fills it still, and its card keeps its size in the middle.
    expectRect(scene->find("panel")->rect, 0, 0, 2000, 1000);
    const engine::Rect& card = scene->find("card")->rect;
    // In the base the card's centre is (360, 640), the middle of 720x1280, so it must land on
    // (1000, 500). Only the centre and the 600:400 ratio are pinned, not the card's width.
    EXPECT_FLOAT_EQ(card.x + card.w / 2, 1000);
    EXPECT_FLOAT_EQ(card.y + card.h / 2, 500);
    EXPECT_FLOAT_EQ(card.w / card.h, 1.5f);
}

TEST_F(ShapesTest, AChangeOfThePortraitLayoutSurvivesEveryRelayout) {
    auto scene = load(kScene);
    engine::Object& tasto = *scene->find("tasto");
    scene->shapes().fit(*scene, 2.0f);
    // The change is made while "largo" is up, yet 50 is taken as a base size: it shows as 50 * 2 =
    // 100 here and as plain 50 once the base returns. Set outside changeBase, the size would not
    // be known as a base value.
    scene->shapes().changeBase(*scene, [&] { tasto.label->fontSize = 50; });
    EXPECT_FLOAT_EQ(tasto.label->fontSize, 100);
    scene->shapes().fit(*scene, 0.56f);
    EXPECT_FLOAT_EQ(tasto.label->fontSize, 50);
}

TEST_F(ShapesTest, BrokenShapesAreRefusedByName) {
    const struct { const char* shapes; const char* says; } cases[] = {
        {R"({"shapes":{}})", "expected a list of shapes"},
        {R"({"shapes":[{"size":[1,1]}]})", "every shape needs a name"},
        {R"({"shapes":[{"name":"x","size":[0,10]}]})", "a shape has an area"},
        {R"({"shapes":[{"name":"x","size":[10]}]})", "expected [width, height]"},
        {R"({"shapes":[{"name":"x","size":[10,10],"rects":{"nessuno":[0,0,1,1]}}]})", "no object of that name"},
        {R"({"shapes":[{"name":"x","size":[10,10],"rects":{"root":[0,0,1]}}]})", "expected [x, y, width, height]"},
        {R"({"shapes":[{"name":"x","size":[10,10],"colore":1}]})", "unknown key of a shape"},
    };
    for (const auto& c : cases) {
        nlohmann::json doc = nlohmann::json::parse(c.shapes);
        doc["version"] = 1;
        // One object named "root" is enough for each case to reach its own check: "nessuno" fails
        // the lookup, while "root" passes it and fails on its three numbers.
        doc["objects"] = nlohmann::json::parse(R"([{"name":"root"}])");
        try {
            engine::SceneLoader(registry).load(doc, "data/scenes/Prova.json", "Prova", services);
            ADD_FAILURE() << "loaded " << c.shapes;
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Prova.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
