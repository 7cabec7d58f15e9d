// A scene whose front end left out a service: the log goes quiet, a missing store is refused by name.
#include "engine/Scene.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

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
