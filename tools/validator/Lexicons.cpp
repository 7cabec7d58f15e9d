#include "tools/validator/Lexicons.hpp"

#include "tools/words/Words.hpp"

#include <memory>

namespace validator {

Lexicons loadLexicons(const std::string& npmDir, const std::string& literaryList) {
    Lexicons l;
    l.morphology = words::Morphology::load(npmDir);
    // The lemma a reader takes first is the one used most; the ranks outlive any copy of `l`.
    auto frequency = std::make_shared<words::Frequency>(words::Frequency::load(npmDir));
    l.frequency = *frequency;
    l.morphology.rank = [frequency](const std::string& w) { return frequency->everydayRank(w); };
    for (std::string& w : words::loadPlainList(literaryList)) l.literary.insert(std::move(w));
    return l;
}

}  // namespace validator
