// The undo history of one board: each step is what one key did to the cells and the selection.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace board {

struct CellState {
    std::string text;
    bool pencil = false;
    bool operator==(const CellState&) const = default;
};

struct CellChange {
    int cell = -1;
    CellState before, after;
};

struct Selection {
    std::string posizione;
    bool orizzontale = true;
};

struct Step {
    std::vector<CellChange> changes;
    Selection before, after;
};

class History {
public:
    // Far more than a puzzle needs; the oldest steps go first beyond it.
    static constexpr std::size_t kLimit = 1000;

    // A new step drops whatever could have been redone.
    void record(Step step);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The step to take back (or to do again), moved to the other side; null when there is none.
    const Step* undo();
    const Step* redo();
    // A cell that the player paid to see keeps its letter: no step may take it back.
    void forget(int cell);
    void clear();
    std::size_t size() const { return done_.size(); }

private:
    std::deque<Step> done_;
    std::deque<Step> undone_;
};

}  // namespace board
