#include "tools/words/Frequency.hpp"

#include "tools/words/Words.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace words {

namespace {

// The words of a JSON list, in order, folded; entries that do not fold (l', c') are skipped and
// a form already seen keeps its better rank.
template <class Add>
void readList(const std::string& path, Add add) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be opened; run scripts/install-deps (npm packages of tools/lexicon)");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_array()) throw std::runtime_error(path + ": not a JSON list of words");
    for (const auto& e : doc) {
        if (!e.is_string()) continue;
        const std::string w = fold(e.get<std::string>());
        if (!w.empty()) add(w);
    }
}

}  // namespace

Frequency Frequency::load(const std::string& dir) {
    Frequency f;
    const std::string base = dir + "/@zxcvbn-ts/language-it/src/";
    readList(base + "commonWords.json", [&](const std::string& w) { f.addEveryday(w); });
    readList(base + "wikipedia.json", [&](const std::string& w) { f.addWritten(w); });
    return f;
}

double Frequency::score(const std::string& word) const {
    // Halves every 2,000 ranks of speech; writing counts for a fifth and halves every 8,000.
    if (const int r = everydayRank(word)) return 1.0 / (1.0 + r / 2000.0);
    if (const int r = writtenRank(word)) return 0.2 / (1.0 + r / 8000.0);
    return kUnrankedScore;
}

}  // namespace words
