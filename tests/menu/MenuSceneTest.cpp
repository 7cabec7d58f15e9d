// The shipped menu scene: every field of the menu finds its object, every button clicks first and
// leads to an operation, and the review button carries a web address.
#include "engine/WebAddress.hpp"
#include "menu/Menu.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

// The field list is read from Menu::Info(), so a field added there is checked without touching
// this test. The rule it holds to is that an object field bears the name of its object, with one
// exception for "stellepers".
TEST(MenuScene, EveryFieldOfTheMenuFindsItsObject) {
    testing_support::TestGame game;
    game.start("Menu");
    const menu::Menu& m = game.behaviour<menu::Menu>();
    for (const engine::FieldInfo& f : menu::Menu::Info().fields) {
        const engine::FieldValue v = f.get(m);
        // The type is tested first because std::get throws when the value holds another kind.
        // Other fields are passed over here, so soundGame and pers are checked by hand after the
        // loop.
        if (f.type == engine::FieldType::ObjectRef) {
            const engine::Object* o = std::get<engine::Object*>(v);
            ASSERT_NE(o, nullptr) << f.name;
            // The colour panel shows one star balance, its own label, which the menu also fills.
            EXPECT_EQ(o->name, f.name == "stellepers" ? "stelleColore" : f.name);
        }
    }
    EXPECT_NE(m.soundGame, nullptr);
    ASSERT_NE(m.pers, nullptr);
    EXPECT_EQ(m.pers->object().name, "personalizzazione");
}

TEST(MenuScene, EveryButtonClicksAndLeadsSomewhere) {
    testing_support::TestGame game;
    game.start("Menu");
    int buttons = 0;
    for (const auto& o : game.scene().objects()) {
        if (!o->button) continue;
        ++buttons;
        const auto& b = o->button->bindings;
        // Stops the test here when there are too few bindings, since b[0] is read next.
        ASSERT_GE(b.size(), 2u) << o->name << ": a click and at least one operation";
        EXPECT_EQ(b[0].operation, "GetSoundEffects") << o->name;
        EXPECT_EQ(b[0].argument.text, "click") << o->name;
        for (const auto& binding : b)
            if (binding.operation == "ApriUrl") {
                EXPECT_TRUE(engine::isWebAddress(binding.argument.text)) << binding.argument.text;
                // rfind with position 0 can match only at the very start, so this is a "begins
                // with" test.
                EXPECT_EQ(binding.argument.text.rfind("https://", 0), 0u);
            }
    }
    // Without a lower bound the loop would also pass on a scene that has no buttons.
    EXPECT_GT(buttons, 40);
    EXPECT_EQ(game.audio.music, "menuTheme");
}

}  // namespace

namespace {

// The lower band is chosen before closing, so finding the upper one on reopening proves that the
// choice was reset.
TEST(MenuScene, ClosingTheColoursReturnsToTheProfileOnTheTopBand) {
    testing_support::TestGame game;
    game.store().setInt("tutorial", 0);
    game.store().setText("posizioneMenu", "profilo");
    game.start("Menu");
    game.tap("vaiColori");
    game.frame();
    game.tap("schedaDown");
    EXPECT_TRUE(game.object("LineaColoreSfondoDown").shown());
    game.tap("chiudiPersonalizzazione");
    game.frame();
    EXPECT_TRUE(game.object("profilo").shown());
    EXPECT_FALSE(game.object("personalizzazione").shown());
    EXPECT_EQ(game.store().getText("posizioneMenu"), "profilo");
    game.tap("vaiColori");
    game.frame();
    EXPECT_TRUE(game.object("LineaColoreSfondoUp").shown()) << "the panel opens again on the top band";
    EXPECT_FALSE(game.object("LineaColoreSfondoDown").shown());
}

}  // namespace
