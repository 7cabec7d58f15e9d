// What makes a crossword playable at all: one letter A-Z in every playing cell, and at least one
// word. The game refuses to load a puzzle that breaks it, and the puzzle validator reports it.
#pragma once

#include "core/Ipuz.hpp"

#include <string>
#include <vector>

namespace core {

struct PuzzleFault {
    std::string where;  // "cell 3x2" (column x row, from 1) or "grid"
    std::string cause;
};

// Why the solution of a playing cell cannot be typed on the keyboard, or "" when it can.
std::string playingCellFault(const std::string& solution);

// Every fault of the puzzle in reading order, then the grid's: empty when it can be played and won.
std::vector<PuzzleFault> playabilityFaults(const IpuzPuzzle& puzzle);

// The faults as one line for a load error: the first few, then how many more there are.
std::string describeFaults(const std::vector<PuzzleFault>& faults);

}  // namespace core
