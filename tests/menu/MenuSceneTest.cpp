// The shipped menu scene: every field of the menu finds its object, every button clicks first and
// leads to an operation, and the review button carries a web address.
#include "engine/WebAddress.hpp"
#include "menu/Menu.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MenuScene, EveryFieldOfTheMenuFindsItsObject) {
    testing_support::TestGame game;
    game.start("Menu");
    const menu::Menu& m = game.behaviour<menu::Menu>();
    for (const engine::FieldInfo& f : menu::Menu::Info().fields) {
        const engine::FieldValue v = f.get(m);
        if (f.type == engine::FieldType::ObjectRef) {
            const engine::Object* o = std::get<engine::Object*>(v);
            ASSERT_NE(o, nullptr) << f.name;
            EXPECT_EQ(o->name, f.name);
        }
    }
    EXPECT_NE(m.soundGame, nullptr);
    EXPECT_EQ(m.pers, nullptr) << "the colours panel brings its own behaviour later";
}

TEST(MenuScene, EveryButtonClicksAndLeadsSomewhere) {
    testing_support::TestGame game;
    game.start("Menu");
    int buttons = 0;
    for (const auto& o : game.scene().objects()) {
        if (!o->button) continue;
        ++buttons;
        const auto& b = o->button->bindings;
        ASSERT_GE(b.size(), 2u) << o->name << ": a click and at least one operation";
        EXPECT_EQ(b[0].operation, "GetSoundEffects") << o->name;
        EXPECT_EQ(b[0].argument.text, "click") << o->name;
        for (const auto& binding : b)
            if (binding.operation == "ApriUrl") {
                EXPECT_TRUE(engine::isWebAddress(binding.argument.text)) << binding.argument.text;
                EXPECT_EQ(binding.argument.text.rfind("https://", 0), 0u);
            }
    }
    EXPECT_GT(buttons, 40);
    EXPECT_EQ(game.audio.music, "menuTheme");
}

}  // namespace
