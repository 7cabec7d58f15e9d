/*
 * Builds the board's model of a puzzle, from an ipuz puzzle or from bare cells. Both ways fill the
 * cells first and then call findWords, which derives the words and the table from cell and
 * direction to word. Clues or numbers that depend on the words are added afterwards.
 */
#include "board/model/Puzzle.hpp"

#include "core/Ipuz.hpp"

namespace board {

namespace {
// Takes column and row from 1 and gives an index from 0: on the 15-wide board, column 3 of row 5
// is 4 * 15 + 2 = 62.
int cellAt(int col, int row) { return (row - 1) * core::kBoardSize + (col - 1); }
}  // namespace

Puzzle::Puzzle() {
    for (auto& side : wordOf_) side.fill(-1);
}

Puzzle Puzzle::fromIpuz(const core::IpuzPuzzle& ipuz) {
    Puzzle p;
    for (int r = 0; r < ipuz.height && r < core::kBoardSize; ++r) {
        for (int c = 0; c < ipuz.width && c < core::kBoardSize; ++c) {
            if (ipuz.isBlock(c, r)) continue;
            const int i = cellAt(c + 1, r + 1);
            p.inPlay_[i] = true;
            p.letters_[i] = ipuz.letter(c, r);
            // The source is indexed by its own width, the board by kBoardSize.
            p.numbers_[i] = ipuz.numbers[static_cast<std::size_t>(r) * ipuz.width + c];
        }
    }
    p.findWords();
    for (const core::IpuzWord& w : core::wordsOf(ipuz)) {
        const int id = p.wordAt(cellAt(w.col + 1, w.row + 1), w.across);
        // A clue whose first cell starts or crosses no word in that direction is skipped.
        if (id >= 0) p.words_[id].clue = w.clue;
    }
    return p;
}

Puzzle Puzzle::fromCells(const std::array<bool, core::kCells>& inPlay,
                         const std::array<std::string, core::kCells>& letters) {
    Puzzle p;
    p.inPlay_ = inPlay;
    p.letters_ = letters;
    p.findWords();
    int next = 0;  // standard numbering: every first cell of a word, in reading order
    for (int i = 0; i < core::kCells; ++i) {
        bool starts = false;
        for (bool across : {true, false}) {
            const int w = p.wordAt(i, across);
            // A cell that starts both an across and a down word takes a single number.
            starts = starts || (w >= 0 && p.words_[w].cells.front() == i);
        }
        if (starts) p.numbers_[i] = ++next;
    }
    // findWords ran before the numbers were given, so the words get theirs here.
    for (Word& w : p.words_) w.number = p.numbers_[w.cells.front()];
    return p;
}

int Puzzle::wordAt(int cell, bool across) const {
    if (cell < 0 || cell >= core::kCells) return -1;
    return wordOf_[across ? 0 : 1][cell];
}

void Puzzle::findWords() {
    words_.clear();
    for (auto& side : wordOf_) side.fill(-1);
    auto open = [&](int col, int row) {
        // The bounds stop a run at the edge: column 16 of row 1 would otherwise index column 1 of
        // row 2.
        return col >= 1 && row >= 1 && col <= core::kBoardSize && row <= core::kBoardSize && inPlay_[cellAt(col, row)];
    };
    for (bool across : {true, false}) {
        const int dc = across ? 1 : 0, dr = across ? 0 : 1;
        for (int row = 1; row <= core::kBoardSize; ++row) {
            for (int col = 1; col <= core::kBoardSize; ++col) {
                // A word starts where the cell before is closed and the cell after is open, so a
                // lone cell makes no word and keeps -1 in that direction.
                if (!open(col, row) || open(col - dc, row - dr) || !open(col + dc, row + dr)) continue;
                Word w;
                w.across = across;
                w.number = numbers_[cellAt(col, row)];
                for (int k = 0; open(col + dc * k, row + dr * k); ++k) w.cells.push_back(cellAt(col + dc * k, row + dr * k));
                const int id = static_cast<int>(words_.size());
                for (int c : w.cells) wordOf_[across ? 0 : 1][c] = id;
                words_.push_back(std::move(w));
            }
        }
    }
}

}  // namespace board
