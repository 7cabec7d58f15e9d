// The 15 by 15 cells of the board: positions, reading order, neighbours.
#pragma once

#include <string>

namespace core {

inline constexpr int kCells = 225;
// The board is always 15 by 15; a smaller puzzle uses its top-left corner.
inline constexpr int kBoardSize = 15;

// Cell position text: column, "x", row, both from 1 ("4x2").
std::string cellPosition(int col, int row);

// Index in reading order (row by row, each row from column 1) of a position such as "4x2";
// -1 when the text names no cell of the board.
int cellIndex(const std::string& position);
std::string positionOf(int index);
inline int columnOf(int index) { return index % 15 + 1; }
inline int rowOf(int index) { return index / 15 + 1; }

// The cursor never wraps: at the border a cell's neighbour is the cell itself.
std::string nextCell(const std::string& position, bool across);
std::string previousCell(const std::string& position, bool across);

}  // namespace core
