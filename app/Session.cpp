#include "app/Session.hpp"

#include "app/Registry.hpp"
#include "board/PuzzleComposer.hpp"

namespace app {

Session::Session(engine::Services& services, const std::string& dataDir, const std::string& puzzlesDir)
    : registry_(gameRegistry()), library_(dataDir, registry_, board::composePuzzle, puzzlesDir),
      engine_(services, library_), videoReward_(services) {
    services.provide(&library_.counts());  // the behaviours' counts of puzzles and levels
}

}  // namespace app
