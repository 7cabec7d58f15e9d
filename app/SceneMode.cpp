/*
 * Sorts a scene name into adventure, classic puzzle or neither, asking the library whether the
 * name is a puzzle.
 */
#include "app/SceneMode.hpp"

#include "core/Keys.hpp"
#include "core/SceneLibrary.hpp"

namespace app {

std::optional<SceneMode> sceneMode(const std::string& scene, const core::SceneLibrary& library) {
    namespace keys = core::keys;
    const bool adventure = scene.rfind(keys::modeAvventura, 0) == 0;
    if (adventure && (scene == keys::modeAvventura || library.isPuzzle(scene)))
        return SceneMode{keys::modeAvventura, keys::modeAvventura};
    if (!library.isPuzzle(scene)) return std::nullopt;
    // The size is whatever follows the mode's name: "12classica10x10" gives "10x10".
    const size_t at = scene.find(keys::modeClassica);
    if (at == std::string::npos) return std::nullopt;
    return SceneMode{keys::modeClassica, scene.substr(at + keys::modeClassica.size())};
}

}  // namespace app
