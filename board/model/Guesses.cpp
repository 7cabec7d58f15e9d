/*
 * Reads the cell texts in board order for the checks, and turns the pencil marks into text and
 * back.
 */
#include "board/model/Guesses.hpp"

namespace board {

// An empty cell adds nothing, so a grid with gaps gives a shorter answer.
std::string Guesses::answer() const {
    std::string out;
    for (const std::string& t : texts_)
        if (t != "-") out += t;
    return out;
}

std::vector<int> Guesses::wrongCells(const std::string& solution) const {
    std::vector<int> wrong;
    // k counts the cells that are not "-". With solution "AB" and texts "-", "A", "", the third
    // cell meets 'B' and is wrong, because an empty text still uses up a character.
    std::size_t k = 0;
    for (int i = 0; i < core::kCells; ++i) {
        if (texts_[i] == "-") continue;
        if (k >= solution.size()) break;
        if (texts_[i].size() != 1 || texts_[i][0] != solution[k]) wrong.push_back(i);
        ++k;
    }
    return wrong;
}

bool Guesses::filled(const Word& word) const {
    for (int c : word.cells)
        if (!holdsLetter(c)) return false;
    return true;
}

bool Guesses::right(const Puzzle& puzzle, const Word& word) const {
    for (int c : word.cells)
        if (texts_[c] != puzzle.solution(c)) return false;
    return true;
}

std::string Guesses::pencilText() const {
    std::string out;
    for (int i = 0; i < core::kCells; ++i) {
        if (!pencil_[i]) continue;
        if (!out.empty()) out += ',';
        out += core::positionOf(i);
    }
    return out;
}

void Guesses::readPencil(const std::string& text, const Puzzle& puzzle) {
    clearPencil();
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const int cell = core::cellIndex(text.substr(from, comma - from));
        // The letters must be set before this call, or their marks are dropped.
        if (puzzle.inPlay(cell) && holdsLetter(cell)) pencil_[cell] = true;
        from = comma + 1;
    }
}

}  // namespace board
