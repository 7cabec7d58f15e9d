// What a scene's name says of the game it plays: the adventure, or a classic puzzle of one size.
// The one place that reads a mode and a size out of a scene name.
#pragma once

#include <optional>
#include <string>

namespace core {
class SceneLibrary;
}

namespace app {

struct SceneMode {
    std::string mode;  // the mode's stored name, "classica" or "Avventura"
    std::string size;  // the grid size the board keys use: "5x5" .. "15x15", or "Avventura"
};

// The adventure's map and levels, and the classic puzzles ("<n>classica<size>"); nothing for any
// other scene.
std::optional<SceneMode> sceneMode(const std::string& scene, const core::SceneLibrary& library);

}  // namespace app
