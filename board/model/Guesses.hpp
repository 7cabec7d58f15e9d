// What the player has written on the board: the text each cell shows and whether it is pencilled,
// and the rules that read them (what is filled, what is right, what the check and the red marks see).
#pragma once

#include "board/model/Puzzle.hpp"

#include <array>
#include <string>
#include <vector>

namespace board {

class Guesses {
public:
    // "-" marks a cell not in play (or not yet cleared), the empty text an empty cell.
    const std::string& text(int cell) const { return texts_[cell]; }
    bool pencil(int cell) const { return pencil_[cell]; }
    // A cell holds a letter: neither empty nor "-".
    bool holdsLetter(int cell) const { return !texts_[cell].empty() && texts_[cell] != "-"; }

    void setText(int cell, const std::string& text) { texts_[cell] = text; }
    void setPencil(int cell, bool on) { pencil_[cell] = on; }
    void clearPencil() { pencil_.fill(false); }

    // The grid as the check reads it: every text but "-", joined in reading order.
    std::string answer() const;
    // The cells the red marks tint: the k-th cell that is not "-" is wrong when its text is not
    // exactly the k-th character of the solution; the walk stops where the solution runs out.
    std::vector<int> wrongCells(const std::string& solution) const;
    // Every cell of the word holds a letter.
    bool filled(const Word& word) const;
    // Every cell of the word holds its solution letter.
    bool right(const Puzzle& puzzle, const Word& word) const;

    // The pencilled cells as a text of positions ("3x5,4x5"), and back. Reading keeps only cells
    // in play that hold a letter, so marks left by a wipe or written for other cells count for nothing.
    std::string pencilText() const;
    void readPencil(const std::string& text, const Puzzle& puzzle);

private:
    std::array<std::string, core::kCells> texts_{};
    std::array<bool, core::kCells> pencil_{};
};

}  // namespace board
