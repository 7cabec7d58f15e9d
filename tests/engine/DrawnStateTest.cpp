// A front end rests while nothing it draws changes: which changes count, and which do not.
#include "engine/DrawnState.hpp"
#include "engine/Scene.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The objects belong to the scene and are held here by reference. The key and the text field share
// one parent, so a change to the panel can be told from a change to its children.
struct Drawn : testing::Test {
    engine::Services services;
    engine::Scene scene{"Prova", services};
    engine::DrawnState drawn;
    engine::Object& panel = scene.addObject("pannello", nullptr);
    engine::Object& key = scene.addObject("tastoA", &panel);
    engine::Object& field = scene.addObject("nome", &panel);

    // The label, image, button and text field are in place before the first look, so the tests
    // alter existing parts and do not add them by accident. That look also stores the state which
    // later ones are compared with.
    void SetUp() override {
        key.label.emplace();
        key.label->text = "A";
        key.image.emplace();
        key.button.emplace();
        field.textField.emplace();
        ASSERT_TRUE(drawn.changed(scene, 1)) << "the first look is new";
        ASSERT_FALSE(drawn.changed(scene, 1));
    }
};

TEST_F(Drawn, EveryDrawnChangeCountsOnceAndThenTheSceneRests) {
    // The changes pile up in this order and none is undone, so each must differ from what the
    // earlier ones left. From "hidden" on the key is out of sight, yet its picture and corners
    // still count: hidden objects are compared too.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"text", [&] { key.setText("B"); }},
        {"text written without setText", [&] { key.label->text = "C"; }},
        {"label colour", [&] { key.label->colour.r = 0.5f; }},
        {"font size", [&] { key.label->fontSize = 20; }},
        {"bold", [&] { key.label->bold = true; }},
        {"alignment", [&] { key.label->align = engine::Align::Left; }},
        {"image colour", [&] { key.colour = {1.0f, 0.92f, 0.0f, 1.0f}; }},
        {"rectangle", [&] { key.rect.x += 1; }},
        {"hidden", [&] { key.setActive(false); }},
        {"a parent hidden", [&] { panel.setActive(false); }},
        {"picture", [&] { key.image->picture = "images/stella.png"; }},
        {"corners", [&] { key.image->cornerRadius = 8; }},
        {"tappable look", [&] { key.button->tappable = false; }},
        {"typed text", [&] { field.textField->text = "Ugo"; }},
        {"placeholder", [&] { field.textField->placeholder = "Il tuo nome"; }},
        {"a label added", [&] { panel.label.emplace(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(drawn.changed(scene, 1)) << what;
        // Asking again shows that the look before it stored the new state; otherwise one change
        // would keep the front end drawing for ever.
        EXPECT_FALSE(drawn.changed(scene, 1)) << what << ", asked again";
    }
}

// What counts is the state at the time of the look, not the writes in between. The text goes from
// A to Z and back, and the alpha from 1 to 0.5 and back, so nothing differs.
TEST_F(Drawn, AChangeUndoneBeforeTheNextLookIsNoChange) {
    key.setText("Z");
    key.setText("A");
    key.colour.a = 0.5f;
    key.colour.a = 1.0f;
    EXPECT_FALSE(drawn.changed(scene, 1));
}

TEST_F(Drawn, AnotherSceneIsAlwaysNew) {
    // The same scene under another number counts as new even though none of its objects changed.
    EXPECT_TRUE(drawn.changed(scene, 2));
    engine::Scene other{"Altra", services};
    // Three objects match the number in the fixture's scene, so a comparison of counts alone could
    // not tell the two scenes apart.
    for (const char* name : {"x", "y", "z"}) other.addObject(name, nullptr);
    EXPECT_TRUE(drawn.changed(other, 3)) << "even with as many objects";
    EXPECT_FALSE(drawn.changed(other, 3));
    other.addObject("w", nullptr);
    EXPECT_TRUE(drawn.changed(other, 3)) << "an object more";
}

}  // namespace
