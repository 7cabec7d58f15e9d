// The word knowledge the editor's checks need beyond the dictionary: lemmas, frequencies and the
// words of poetry.
#pragma once

#include "tools/words/Frequency.hpp"
#include "tools/words/Morphology.hpp"

#include <string>
#include <unordered_set>

namespace validator {

struct Lexicons {
    words::Morphology morphology;
    words::Frequency frequency;
    std::unordered_set<std::string> literary;  // letterarie.txt
};

// Reads the npm folder and the literary list. Throws std::runtime_error naming the file.
Lexicons loadLexicons(const std::string& npmDir, const std::string& literaryList);

}  // namespace validator
