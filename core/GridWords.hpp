// The words of a crossword grid, read the one way the game, the ipuz reader and the puzzle tools
// share: runs of two or more white cells across, then down, each in reading order, numbered as
// crosswords number them.
#pragma once

#include <functional>
#include <vector>

namespace core {

// Whether the cell at column c, row r (both inside the grid) is a white cell.
using IsWhite = std::function<bool(int c, int r)>;

struct GridRun {
    bool across = true;
    int col = 0, row = 0;  // the first cell
    int length = 0;
};

// Every run of the grid: the across runs first, then the down runs.
std::vector<GridRun> gridRuns(int width, int height, const IsWhite& isWhite);

// The standard numbers, row by row: each white cell that starts an across or a down run of two or
// more cells gets the next number, every other cell 0.
std::vector<int> gridNumbers(int width, int height, const IsWhite& isWhite);

}  // namespace core
