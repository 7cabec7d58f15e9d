// Every scene file the game ships loads, and every puzzle of the index composes into a board.
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(EveryScene, EachSceneFileAndEachPuzzleLoads) {
    testing_support::TestGame game;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(INCROCI_DATA_DIR "/scenes"))
        if (entry.path().extension() == ".json" && entry.path().stem() != "styles")
            names.push_back(entry.path().stem().string());
    ASSERT_FALSE(names.empty());
    app::Session session(game.services, INCROCI_DATA_DIR);
    for (const auto& [scene, entry] : session.library().puzzles()) names.push_back(scene);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string why;
        EXPECT_TRUE(session.engine().start(name, why)) << why;
    }
}

}  // namespace
