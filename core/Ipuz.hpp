// Reading a crossword in the open ipuz format (v2 crossword) and listing its words.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace core {

struct IpuzError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct IpuzClue {
    int number = 0;
    std::string text;
};

struct IpuzPuzzle {
    std::string file;  // where it was read from, for messages
    std::string title;
    int width = 0;
    int height = 0;
    // Row-major, width*height entries each.
    std::vector<std::string> solution;  // "#" for a block, otherwise the solution letter
    std::vector<int> numbers;           // clue number printed in the cell, 0 for none
    std::vector<bool> blocks;           // the "puzzle" grid marks the cell "#"
    std::vector<IpuzClue> across;
    std::vector<IpuzClue> down;

    bool isBlock(int col, int row) const { return blocks[row * width + col]; }
    const std::string& letter(int col, int row) const { return solution[row * width + col]; }
};

// One entry of the grid: a run of two or more white cells.
struct IpuzWord {
    bool across = true;
    int number = 0;
    int col = 0, row = 0;  // 0-based start cell
    int length = 0;
    std::string answer;  // solution letters joined
    std::string clue;    // the clue text, empty when the puzzle has none for it
};

// Throws IpuzError naming the file and the cause when the document is not a usable ipuz crossword.
IpuzPuzzle parseIpuz(const nlohmann::json& doc, const std::string& file);
IpuzPuzzle loadIpuz(const std::string& path);

// Across words in reading order, then down words in reading order of their start cells.
std::vector<IpuzWord> wordsOf(const IpuzPuzzle& puzzle);

// The clue number each cell should carry by standard numbering: a white cell that starts
// an across or down run of two or more cells gets the next number, in reading order.
std::vector<int> standardNumbers(const IpuzPuzzle& puzzle);

}  // namespace core
