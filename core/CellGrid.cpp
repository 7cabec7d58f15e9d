/*
 * Converts between position text and reading-order indices. A cursor step goes from text to index,
 * to column and row, and back to text; text that names no cell comes back unchanged.
 */
#include "core/CellGrid.hpp"

#include <array>

namespace core {

namespace {

// Parses 1..15 written without leading zeros.
int number(const std::string& s, size_t from, size_t to) {
    // One spelling per cell: "04x2" is refused, and two digits at most keep n small.
    if (to <= from || to - from > 2 || s[from] == '0') return -1;
    int n = 0;
    for (size_t i = from; i < to; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        n = n * 10 + (s[i] - '0');
    }
    return n >= 1 && n <= 15 ? n : -1;
}

const std::array<std::string, kCells>& positions() {
    static const std::array<std::string, kCells> all = [] {
        std::array<std::string, kCells> a;
        // Index 17 gives column 17 % 15 + 1 = 3 and row 17 / 15 + 1 = 2, so "3x2".
        for (int i = 0; i < kCells; ++i) a[i] = cellPosition(i % 15 + 1, i / 15 + 1);
        return a;
    }();
    return all;
}

}  // namespace

std::string cellPosition(int col, int row) { return std::to_string(col) + "x" + std::to_string(row); }

int cellIndex(const std::string& position) {
    const size_t x = position.find('x');
    if (x == std::string::npos) return -1;
    const int col = number(position, 0, x);
    const int row = number(position, x + 1, position.size());
    if (col < 0 || row < 0) return -1;
    // "4x2" gives (2 - 1) * 15 + 3 = 18.
    return (row - 1) * 15 + (col - 1);
}

// The index must be 0 to 224; it goes straight into the table.
std::string positionOf(int index) { return positions()[index]; }

std::string nextCell(const std::string& position, bool across) {
    const int i = cellIndex(position);
    if (i < 0) return position;
    int col = columnOf(i), row = rowOf(i);
    if (across && col < 15) ++col;
    if (!across && row < 15) ++row;
    return cellPosition(col, row);
}

std::string previousCell(const std::string& position, bool across) {
    const int i = cellIndex(position);
    if (i < 0) return position;
    int col = columnOf(i), row = rowOf(i);
    if (across && col > 1) --col;
    if (!across && row > 1) --row;
    return cellPosition(col, row);
}

}  // namespace core
