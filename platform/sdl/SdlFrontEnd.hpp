// The SDL front end behind the common interface: the desktop window, or built with emscripten the
// browser page. The program's wiring sees only these factories.
#pragma once

#include "engine/Engine.hpp"
#include "platform/common/FrontEnd.hpp"

#include <memory>
#include <string>

namespace sdl {

// Starts SDL's video early (see EarlyVideo.hpp); the result is kept until the game ends.
std::shared_ptr<void> startVideoEarly();
std::unique_ptr<common::FrontEnd> makeFrontEnd(engine::Engine& engine, engine::Log& log);
std::unique_ptr<common::Camera> makeCamera(const std::string& dataDir, engine::Log& log);

}  // namespace sdl
