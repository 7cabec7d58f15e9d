// A scene whose front end left out a service: the log goes quiet, a missing store is refused by name.
#include "engine/Reflection.hpp"
#include "engine/Scene.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

TEST(SceneServices, WithoutALogTheLinesGoNowhereAndWithoutAStoreTheSceneSaysSo) {
    engine::Services services;  // neither a store nor a log
    engine::Scene scene("Prova", services);
    EXPECT_NO_THROW(scene.log().error("nobody reads this"));
    try {
        scene.store();
        ADD_FAILURE() << "a scene without a store handed one out";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Prova"), std::string::npos) << e.what();
    }
}

namespace {
struct Quiet : engine::Behaviour {
    INCROCI_BEHAVIOUR(Quiet)
};
const engine::ClassInfo& Quiet::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Quiet>().build();
    return info;
}
}  // namespace

// What a behaviour registered with a service is taken off once: when it is detached, or when its
// scene goes; what the scene registered, when the scene goes, the latest first.
TEST(SceneServices, CleanupsRunOnceWhenTheirBehaviourOrTheirSceneGoes) {
    engine::Services services;
    std::vector<std::string> ran;
    {
        engine::Scene scene("Prova", services);
        engine::Object& o = scene.addObject("o", nullptr);
        engine::Behaviour& first = scene.attach(o, std::make_unique<Quiet>());
        engine::Behaviour& second = scene.attach(o, std::make_unique<Quiet>());
        scene.onLeave([&] { ran.push_back("scene 1"); });
        scene.onLeave([&] { ran.push_back("scene 2"); });
        scene.whenDetached(first, [&] { ran.push_back("first"); });
        scene.whenDetached(second, [&] { ran.push_back("second"); });
        scene.detach(first);
        scene.detach(first);  // once detached, nothing more runs for it
        EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "scene 2", "scene 1"}));
}
