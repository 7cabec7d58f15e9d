#include "tools/validator/Lexicons.hpp"

#include "tools/words/Words.hpp"

namespace validator {

Lexicons loadLexicons(const std::string& npmDir, const std::string& literaryList) {
    Lexicons l;
    l.morphology = words::Morphology::load(npmDir);
    l.frequency = words::Frequency::load(npmDir);
    for (std::string& w : words::loadPlainList(literaryList)) l.literary.insert(std::move(w));
    return l;
}

}  // namespace validator
