// A level's entry cost is paid only once its scene has loaded: a stop whose crossword is missing or
// cannot be played costs nothing, and the player is told.
#include "AdventureFixture.hpp"

#include <set>

namespace {

// The map, and level scenes of which some are missing and some fail to load.
struct Road : adventure_test::World {
    using World::World;
    std::set<std::string> missing, broken;
    // Gives the two ways a load can fail: a null scene for a missing name, an exception for a
    // broken one. Names in neither set load as in World.
    std::unique_ptr<engine::Scene> load(const std::string& name, engine::Services& s) override {
        if (missing.count(name)) return nullptr;
        if (broken.count(name)) throw engine::LoadError("data/puzzles/" + name + ".ipuz", "", "", "cell 2x2: solution \"m\"");
        return World::load(name, s);
    }
};

TEST(LevelCost, ChargedOnlyWhenTheLevelsSceneLoads) {
    struct Case {
        int level;
        const char* scene;  // "missing", "broken" or "there"
        int starsAfter;
        const char* loads;
    };
    // From 30 stars, level 3 costs 3, level 4 costs 5 and level 13 costs 25; in the failing rows
    // all 30 must remain and the scene must still be the map.
    const Case cases[] = {
        {3, "missing", 30, "Avventura"}, {4, "missing", 30, "Avventura"}, {13, "missing", 30, "Avventura"},
        {3, "broken", 30, "Avventura"},  {13, "broken", 30, "Avventura"}, {3, "there", 27, "Avventura1-3"},
        {4, "there", 25, "Avventura1-4"}, {13, "there", 5, "Avventura1-13"},
    };
    for (const Case& c : cases) {
        const std::string name = "Avventura1-" + std::to_string(c.level);
        SCOPED_TRACE(name + " " + c.scene);
        adventure_test::Map m;
        // Map's own engine is not started in this test. Only its store, services and registry are
        // used, so m.open and m.call would drive the wrong engine.
        Road road(m.registry);
        if (std::string(c.scene) == "missing") road.missing.insert(name);
        if (std::string(c.scene) == "broken") road.broken.insert(name);
        engine::Engine engine(m.services, road);
        m.store.setInt("stelle", 30);
        // The level is unsolved and the one before it solved, so the entry cost is what is left to
        // decide.
        m.store.setText("livello1-" + std::to_string(c.level), "0");
        m.store.setText("livello1-" + std::to_string(c.level - 1), "1");
        std::string why;
        ASSERT_TRUE(engine.start("Avventura", why)) << why;
        engine.frame(1.0f / 60);
        engine.queue(engine::InputEvent::call("", "Avventura", "StartLivelloConCosto", engine::Argument::ofInt(c.level)));
        engine.frame(1.0f / 60);
        EXPECT_EQ(engine.scene()->name(), c.loads);
        EXPECT_EQ(m.store.getInt("stelle"), c.starsAfter);
        if (engine.scene()->name() == "Avventura") {
            EXPECT_TRUE(engine.scene()->find("tappaNonDisponibile")->shown()) << "the player is told";
            // Leaving for the menu is a load that succeeds. A charge still waiting from the failed
            // level would be taken now, and the stars would drop below 30.
            engine.queue(engine::InputEvent::call("", "Avventura", "CaricaMenu", engine::Argument::none()));
            engine.frame(1.0f / 60);
            EXPECT_EQ(engine.scene()->name(), "Menu");
            EXPECT_EQ(m.store.getInt("stelle"), c.starsAfter) << "a later scene change pays nothing either";
        }
    }
}

TEST(LevelCost, AnotherSceneAskedForInTheSameFrameCostsNothing) {
    adventure_test::Map m;
    m.store.setInt("stelle", 30);
    m.store.setText("livello1-3", "0");
    m.open();
    // Both events are queued before the single frame. With m.call a frame would run between them,
    // the level would load, and 30 stars would become 27.
    m.engine.queue(engine::InputEvent::call("", "Avventura", "StartLivelloConCosto", engine::Argument::ofInt(3)));
    m.engine.queue(engine::InputEvent::call("", "Avventura", "CaricaMenu", engine::Argument::none()));
    m.engine.frame(1.0f / 60);
    EXPECT_EQ(m.sceneName(), "Menu");
    EXPECT_EQ(m.store.getInt("stelle"), 30);
}

}  // namespace
