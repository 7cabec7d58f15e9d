// The stars a completed puzzle pays: a tier from the solving time, times the size's multiplier.
#pragma once

#include <string>

namespace board {

// Star tier of a completion time: 3 fast (up to 300 s), 2 middle (to 600 s), 1 slow.
int starTier(int seconds);

// Stars paid per tier: 1 for a 5x5 or an adventure level, 2 for a 10x10, 3 for a 15x15; 0 for a
// size the game does not know, which pays nothing.
int starMultiplier(const std::string& size);

}  // namespace board
