// Whether a key is one the game writes: the store adopts an unmarked file only when all its keys are.
#pragma once

#include <string>

namespace core {

// True for every key of core/Keys.hpp and every key its builders form (cell, clock, scene-tag,
// classic, adventure and appearance keys), whatever the puzzle number, size or colour in it.
bool isGameKey(const std::string& key);

}  // namespace core
