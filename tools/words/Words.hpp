// The word lists puzzle authors work with: the Italian dictionary, folded to crossword form
// (CITTA for città), and the game's own list of accepted extras with a reason for each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace words {

// Folds an entry to grid form: accents dropped, upper case, A-Z only. Returns "" when something
// other than a letter remains (an apostrophe, a digit, a letter with no plain form).
std::string fold(std::string_view utf8);

// The words of a free text (a clue), each folded; anything not a letter separates words, so
// "dell'acqua" gives DELL and ACQUA.
std::vector<std::string> tokens(std::string_view utf8);

// The dictionary's words in grid form, sorted and without repeats. Entries that start with a
// capital are names and abbreviations and are left out: those go in the extras, with a tag.
// Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::string> loadDictionary(const std::string& path);

inline constexpr const char* kDefaultDictionary = "/usr/share/dict/italian";

// One line of parole-extra.txt: PAROLA<TAB>tag<TAB>why.
struct Extra {
    std::string word;
    std::string tag;
    std::string why;
    int line = 0;
};

struct ExtraList {
    std::vector<Extra> entries;       // the usable ones
    std::vector<std::string> errors;  // "<file>:<line>: <cause>" for every unusable line
};

// The tags an extra may carry.
const std::vector<std::string>& extraTags();

// Throws std::runtime_error naming the file when it cannot be read; bad lines go to errors.
ExtraList loadExtras(const std::string& path);
ExtraList parseExtras(std::string_view text, const std::string& file);

// Reads a plain list, one word per line ('#' starts a comment), folding each; lines that do not
// fold to letters are skipped. Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::string> loadPlainList(const std::string& path);

}  // namespace words
