// The board's rules on the puzzle model alone, without a scene: words, filled and right, the check's
// answer and red marks, pencil marks as saved, and the undo history.
#include "board/model/Guesses.hpp"
#include "board/model/History.hpp"
#include "board/model/Puzzle.hpp"
#include "core/Ipuz.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

using board::Guesses;
using board::History;
using board::Puzzle;
using core::cellIndex;

// MARE# / AMORE / RA#TE / ERBAS / SERAI
Puzzle prova5() { return Puzzle::fromIpuz(core::loadIpuz(INCROCI_FIXTURE_PUZZLES "/prova5x5.ipuz")); }

// Across words take indexes 0 to 5 and down words 6 to 11, each group in number order. Other tests
// here rely on this, such as words()[2] for 7 across.
TEST(PuzzleModelTest, WordsAreTheRunsOfTwoOrMoreCellsAcrossThenDown) {
    const Puzzle p = prova5();
    ASSERT_EQ(p.words().size(), 12u);
    struct Case {
        int word;
        bool across;
        int number;
        const char* first;
        std::size_t length;
        const char* clue;
    } cases[] = {{0, true, 1, "1x1", 4, "Orizzontale 1 della prova"}, {2, true, 7, "1x3", 2, "Orizzontale 7 della prova"},
                 {3, true, 8, "4x3", 2, "Orizzontale 8 della prova"}, {6, false, 1, "1x1", 5, "Verticale 1 della prova"},
                 {8, false, 3, "3x1", 2, "Verticale 3 della prova"},  {11, false, 10, "3x4", 2, "Verticale 10 della prova"}};
    for (const Case& c : cases) {
        const board::Word& w = p.words()[c.word];
        EXPECT_EQ(w.across, c.across) << c.word;
        EXPECT_EQ(w.number, c.number) << c.word;
        EXPECT_EQ(core::positionOf(w.cells.front()), c.first) << c.word;
        EXPECT_EQ(w.cells.size(), c.length) << c.word;
        EXPECT_EQ(w.clue, c.clue) << c.word;
    }
    // One cell gives a different index for each direction: 3x2 lies in 5 across, index 1, and in 3
    // down, index 8. A caller must test for -1 before using the result as an index.
    EXPECT_EQ(p.wordAt(cellIndex("3x2"), true), 1);
    EXPECT_EQ(p.wordAt(cellIndex("3x2"), false), 8);
    EXPECT_EQ(p.wordAt(cellIndex("5x1"), true), -1) << "a black cell is in no word";
    EXPECT_EQ(p.wordAt(cellIndex("6x1"), true), -1) << "outside the 5x5";
    EXPECT_FALSE(p.inPlay(cellIndex("3x3")));
    EXPECT_TRUE(p.inPlay(cellIndex("5x5")));
    EXPECT_EQ(p.solution(cellIndex("5x5")), "I");
}

// Rebuilds the puzzle from nothing but which cells are open and their letters. Cells and numbers
// must come out equal because they follow from the pattern of black cells; clues cannot be derived
// that way, so they are not compared.
TEST(PuzzleModelTest, ABoardKnownByItsCellsHasTheSameWordsAndNumbers) {
    const Puzzle p = prova5();
    std::array<bool, core::kCells> open{};
    std::array<std::string, core::kCells> letters{};
    for (int i = 0; i < core::kCells; ++i) {
        open[i] = p.inPlay(i);
        letters[i] = p.solution(i);
    }
    const Puzzle q = Puzzle::fromCells(open, letters);
    ASSERT_EQ(q.words().size(), p.words().size());
    for (std::size_t w = 0; w < p.words().size(); ++w) {
        EXPECT_EQ(q.words()[w].cells, p.words()[w].cells);
        EXPECT_EQ(q.words()[w].number, p.words()[w].number);
    }
}

// Gives cells out of play "-" and playing cells an empty text. The difference matters: an empty
// text is a cell still to be filled, while "-" is skipped when the answer is put together.
Guesses blankBoard(const Puzzle& p) {
    Guesses g;
    for (int i = 0; i < core::kCells; ++i) g.setText(i, p.inPlay(i) ? "" : "-");
    return g;
}

TEST(PuzzleModelTest, FilledRightAndTheCheck) {
    const Puzzle p = prova5();
    Guesses g = blankBoard(p);
    const board::Word& ra = p.words()[2];  // 7 across, 1x3-2x3
    EXPECT_FALSE(g.filled(ra));
    g.setText(cellIndex("1x3"), "R");
    // A wrong letter still fills the word: filled asks only for some text in each cell, right
    // compares it with the solution.
    g.setText(cellIndex("2x3"), "x");
    EXPECT_TRUE(g.filled(ra));
    EXPECT_FALSE(g.right(p, ra)) << "case matters";
    g.setText(cellIndex("2x3"), "A");
    EXPECT_TRUE(g.right(p, ra));
    EXPECT_EQ(g.answer(), "RA") << "empty cells add nothing, \"-\" is skipped";
}

// Cells showing "-" use up no solution letter, so cells 0, 5, 9 and 20 meet A, B, C and D in turn.
// The empty cell 9 does use one up; otherwise the D in cell 20 would meet C and be marked too.
TEST(PuzzleModelTest, RedMarksPairTheKthShownCellWithTheKthSolutionLetter) {
    Guesses g;
    for (int i = 0; i < core::kCells; ++i) g.setText(i, "-");
    g.setText(0, "A");
    g.setText(5, "Q");   // wrong
    g.setText(9, "");    // empty: wrong
    g.setText(20, "D");  // right, but past the end of a short solution
    EXPECT_EQ(g.wrongCells("ABCD"), (std::vector<int>{5, 9}));
    // With "AB" the letters end after cell 5, so cell 9 goes unmarked although it is empty.
    EXPECT_EQ(g.wrongCells("AB"), (std::vector<int>{5})) << "the walk stops where the solution runs out";
}

// The letters must be in place before the marks are read, since a mark on an empty cell is
// dropped. Of the saved list only 2x2 and 1x2 survive, and they are written back in board order,
// not in the order read.
TEST(PuzzleModelTest, PencilMarksCountOnlyOnLetteredCellsInPlay) {
    const Puzzle p = prova5();
    Guesses g = blankBoard(p);
    g.setText(cellIndex("1x2"), "A");
    g.setText(cellIndex("2x2"), "M");
    g.readPencil("2x2,3x3,2x1,9x9,nonsense,,1x2,16x1", p);  // 3x3 black, 2x1 empty, 9x9 outside
    EXPECT_EQ(g.pencilText(), "1x2,2x2");
    // Reading replaces the earlier marks instead of adding to them, so an empty text clears them
    // all.
    g.readPencil("", p);
    EXPECT_EQ(g.pencilText(), "");
}

// Builds a step with a single change: the cell, its state before (empty) and its state after (the
// letter).
board::Step letterStep(int cell, const std::string& letter) {
    board::Step s;
    s.changes.push_back({cell, {"", false}, {letter, false}});
    return s;
}

// Steps 1 and 2 are recorded, 2 is undone, redone and undone again, then 3 is recorded. That drops
// 2 for good, so the undos return 3, then 1, then nothing.
TEST(UndoHistoryTest, UndoRedoAndANewStepDropsTheRedo) {
    History h;
    EXPECT_EQ(h.undo(), nullptr);
    EXPECT_EQ(h.redo(), nullptr);
    h.record(letterStep(1, "A"));
    h.record(letterStep(2, "B"));
    ASSERT_NE(h.undo(), nullptr);
    const board::Step* again = h.redo();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->changes.front().after.text, "B");
    h.undo();
    h.record(letterStep(3, "C"));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undo()->changes.front().cell, 3);
    EXPECT_EQ(h.undo()->changes.front().cell, 1);
    EXPECT_FALSE(h.canUndo());
}

TEST(UndoHistoryTest, KeepsWellOverTwoHundredStepsAndForgetsARevealedCell) {
    History h;
    // Records far more steps than the limit so that old ones must be dropped; the remainder keeps
    // the cell numbers between 0 and 224.
    for (int k = 0; k < 1200; ++k) h.record(letterStep(k % 225, "A"));
    int undone = 0;
    while (h.undo()) ++undone;
    EXPECT_GE(undone, 200);
    EXPECT_EQ(undone, static_cast<int>(History::kLimit));

    History r;
    r.record(letterStep(7, "A"));
    r.record(letterStep(8, "B"));
    // Forgetting a cell removes its change from the past, and a step left with no change goes with
    // it. Otherwise an undo could take back a revealed letter, or spend a press on a step that
    // does nothing.
    r.forget(7);
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(r.undo()->changes.front().cell, 8);
    EXPECT_FALSE(r.canUndo());
}

}  // namespace
