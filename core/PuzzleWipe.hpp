// Wiping one puzzle's saved letters, shared by the board on completion and the menu on a new game.
#pragma once

#include "engine/Store.hpp"

#include <string>

namespace core {

// Writes "-" under all 225 cell keys of the puzzle, cells not in play included.
void wipeCellKeys(engine::Store& store, const std::string& number, const std::string& mode, const std::string& size);

}  // namespace core
