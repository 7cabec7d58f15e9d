/*
 * Keeps two stacks with the newest step at the back; undo and redo move a step between them and
 * return it in its new place.
 */
#include "board/model/History.hpp"

#include <algorithm>

namespace board {

void History::record(Step step) {
    undone_.clear();
    done_.push_back(std::move(step));
    if (done_.size() > kLimit) done_.pop_front();
}

const Step* History::undo() {
    if (done_.empty()) return nullptr;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return &undone_.back();
}

const Step* History::redo() {
    if (undone_.empty()) return nullptr;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return &done_.back();
}

void History::forget(int cell) {
    for (std::deque<Step>* side : {&done_, &undone_}) {
        for (Step& s : *side)
            std::erase_if(s.changes, [cell](const CellChange& c) { return c.cell == cell; });
        // A step left without changes would make an undo that alters no cell, so it is dropped
        // from either side.
        std::erase_if(*side, [](const Step& s) { return s.changes.empty(); });
    }
}

void History::clear() {
    done_.clear();
    undone_.clear();
}

}  // namespace board
