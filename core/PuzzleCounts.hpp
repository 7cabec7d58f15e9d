// How many puzzles the game counts on: the classic puzzles of each size and the adventure's levels.
// They are data of the puzzle index (data/puzzles/index.json), read once with the index.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Scene;
}

namespace core {

struct PuzzleCounts {
    // The values of an index that does not give them (a test's own small index, say).
    int puzzlesPerSize = 4;  // a classic cycle of one size
    int levels = 15;         // the adventure's road

    // The counts an index gives; indexPath names the file in the error of a bad value.
    static PuzzleCounts fromIndex(const nlohmann::json& index, const std::string& indexPath);
};

// The counts of the running game: those its scene library read, or the defaults without one.
const PuzzleCounts& puzzleCounts(const engine::Scene& scene);

}  // namespace core
