/*
 * Turns each board index into a position, then a store key, and overwrites that entry; committing
 * is left to the caller.
 */
#include "core/PuzzleWipe.hpp"

#include "core/CellGrid.hpp"
#include "core/Keys.hpp"

namespace core {

void wipeCellKeys(engine::Store& store, const std::string& number, const std::string& mode, const std::string& size) {
    for (int i = 0; i < kCells; ++i) store.setText(keys::cellKey(number, mode, size, positionOf(i)), "-");
}

}  // namespace core
