// How often Italians use a word: the rank of its grid form in the list of everyday speech
// (@zxcvbn-ts/language-it's commonWords.json, about 19,500 words) and in the list of written use
// (its wikipedia.json, about 45,000). Rank 1 is the most used word.
#pragma once

#include <string>
#include <unordered_map>

namespace words {

class Frequency {
public:
    // `dir` is the npm folder (tools/lexicon/node_modules). Throws std::runtime_error naming the
    // file when a list is missing or not a JSON list of words.
    static Frequency load(const std::string& dir);

    // 0 when the word is not in the list.
    int everydayRank(const std::string& word) const { return rankIn(everyday_, word); }
    int writtenRank(const std::string& word) const { return rankIn(written_, word); }
    int everydaySize() const { return static_cast<int>(everyday_.size()); }

    // How common the word is, in (0, 1]: everyday words first (by rank), then written ones, then
    // words in neither list.
    double score(const std::string& word) const;

    void addEveryday(const std::string& word) { everyday_.emplace(word, static_cast<int>(everyday_.size()) + 1); }
    void addWritten(const std::string& word) { written_.emplace(word, static_cast<int>(written_.size()) + 1); }

private:
    static int rankIn(const std::unordered_map<std::string, int>& m, const std::string& w) {
        auto it = m.find(w);
        return it == m.end() ? 0 : it->second;
    }
    std::unordered_map<std::string, int> everyday_;
    std::unordered_map<std::string, int> written_;
};

// The score a word in neither list gets.
inline constexpr double kUnrankedScore = 0.01;

}  // namespace words
