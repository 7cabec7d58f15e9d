// A crossword's fixed shape on the 15x15 board: the cells in play, their solution letters and
// numbers, and its words with their cells and clues.
#pragma once

#include "core/CellGrid.hpp"

#include <array>
#include <string>
#include <vector>

namespace core {
struct IpuzPuzzle;
}

namespace board {

// A run of two or more cells in play, across or down.
struct Word {
    bool across = true;
    int number = 0;
    std::vector<int> cells;  // board cell indices in reading order, first cell first
    std::string clue;
};

class Puzzle {
public:
    Puzzle();
    // The puzzle in the top-left corner of the board, as the composer lays it out.
    static Puzzle fromIpuz(const core::IpuzPuzzle& ipuz);
    // A board known only by its cells: the words are the runs, numbered in reading order, unclued.
    static Puzzle fromCells(const std::array<bool, core::kCells>& inPlay,
                            const std::array<std::string, core::kCells>& letters);

    bool inPlay(int cell) const { return cell >= 0 && cell < core::kCells && inPlay_[cell]; }
    const std::string& solution(int cell) const { return letters_[cell]; }
    int number(int cell) const { return numbers_[cell]; }
    // Across words in reading order of their first cells, then down words the same way.
    const std::vector<Word>& words() const { return words_; }
    // The word through the cell in that direction, -1 when the cell belongs to none.
    int wordAt(int cell, bool across) const;

private:
    void findWords();

    std::array<bool, core::kCells> inPlay_{};
    std::array<std::string, core::kCells> letters_{};
    std::array<int, core::kCells> numbers_{};
    std::vector<Word> words_;
    std::array<std::array<int, core::kCells>, 2> wordOf_{};  // [0] across, [1] down
};

}  // namespace board
