// The checks across the whole game: near copies of one clue, a lemma in too many puzzles of one
// size, the game's «Le vocali di ...» and IO, and the adventure's sizes along the trip. Each
// message names the puzzle first and ends with its rule's tag in brackets.
#pragma once

#include "core/Ipuz.hpp"
#include "tools/validator/Lexicons.hpp"

#include <string>
#include <vector>

namespace validator {

// How alike two texts are, in [0, 1]: 1 - edit distance / longer length.
double similarity(const std::string& a, const std::string& b);

// True when the clues read the same once articles are dropped and each word is taken for its
// lemma (LO and LI, FU and ERA), or are 0.85 alike or more.
bool nearCopy(const std::string& a, const std::string& b, const words::Morphology& morphology);

inline constexpr double kNearCopySimilarity = 0.85;

std::vector<std::string> checkGame(const std::vector<core::IpuzPuzzle>& puzzles, const Lexicons& lexicons);

}  // namespace validator
