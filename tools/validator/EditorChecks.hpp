// What an editor checks beyond words and shape: one word in two forms, answers given away by
// other clues, clues used twice in the game, the mix of short and long answers, cells in one word
// only, and articles or pronouns clued by their grammar alone.
#pragma once

#include "core/Ipuz.hpp"
#include "tools/validator/Stems.hpp"

#include <string>
#include <vector>

namespace validator {

struct EditorOptions {
    // The puzzle says "stile": "aperto": white cells may lie in one word only.
    bool openStyle = false;
    const StemExceptions* stems = nullptr;  // nullptr for none
};

// The puzzle's metadata key and value for the open style.
inline constexpr const char* kStyleKey = "stile";
inline constexpr const char* kOpenStyle = "aperto";

// Messages as checkPuzzle's: "<file>: <where>: <cause>".
std::vector<std::string> checkEditor(const core::IpuzPuzzle& puzzle, const EditorOptions& options);

// No clue text, word for word (ignoring case, accents and punctuation), in two places of the game.
std::vector<std::string> checkClueReuse(const std::vector<core::IpuzPuzzle>& puzzles);

}  // namespace validator
