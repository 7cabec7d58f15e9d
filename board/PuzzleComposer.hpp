// Turns the board template scene into one puzzle's scene: cell data, black cells, layout.
#pragma once

#include "core/Ipuz.hpp"
#include "core/SceneLibrary.hpp"
#include "engine/Scene.hpp"

namespace board {

// The clue a cell shows: the across clue and the down clue of its words, "---" between them.
std::string cellClue(const std::string& across, const std::string& down);

// Classic puzzles of one size, played in a cycle.
inline constexpr int kClassicPuzzlesPerSize = 4;

// The puzzle's name as the board shows it: "Classica 10x10 · 2 di 4 · Asso nella manica",
// "Tappa 5 · La lunga strada".
std::string puzzleTitle(const core::IpuzPuzzle& puzzle, const core::PuzzleEntry& entry);

// Fills the template's cells and board fields from the puzzle and lays the cells out for its size:
// the only place that knows where a cell goes. Throws engine::LoadError naming the puzzle file when
// the template lacks an object the puzzle needs.
void composePuzzle(engine::Scene& scene, const core::IpuzPuzzle& puzzle, const core::PuzzleEntry& entry);

}  // namespace board
