// Turns the board template scene into one puzzle's scene: cell data, black cells, layout.
#pragma once

#include "core/Ipuz.hpp"
#include "core/SceneLibrary.hpp"
#include "engine/Scene.hpp"

namespace core {

// The board is always 15 by 15; a smaller puzzle uses its top-left corner.
inline constexpr int kBoardSize = 15;

// Cell position text: column, "x", row, both from 1 ("4x2").
std::string cellPosition(int col, int row);

// The clue a cell shows: the across clue and the down clue of its words, "---" between them.
std::string cellClue(const std::string& across, const std::string& down);

// Fills the template's cells and board fields from the puzzle; throws engine::LoadError naming
// the puzzle file when the template lacks an object the puzzle needs.
void composePuzzle(engine::Scene& scene, const IpuzPuzzle& puzzle, const PuzzleEntry& entry);

}  // namespace core
