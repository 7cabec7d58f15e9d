// One game on the given services: the behaviour classes, the scenes of data/ and the engine that
// runs them. The game, the tests and the benchmarks all build their game this way.
#pragma once

#include "core/SceneLibrary.hpp"
#include "economy/VideoReward.hpp"
#include "engine/Engine.hpp"
#include "engine/Reflection.hpp"

#include <string>

namespace app {

class Session {
public:
    // puzzlesDir: where index.json and the ipuz files are; empty means dataDir/puzzles.
    // Throws engine::LoadError when the puzzle index cannot be read.
    Session(engine::Services& services, const std::string& dataDir, const std::string& puzzlesDir = "");

    engine::Engine& engine() { return engine_; }
    core::SceneLibrary& library() { return library_; }
    const engine::BehaviourRegistry& registry() const { return registry_; }

private:
    engine::BehaviourRegistry registry_;
    core::SceneLibrary library_;
    engine::Engine engine_;
    economy::VideoReward videoReward_;  // a video watched to the end pays, whichever scene is up
};

}  // namespace app
