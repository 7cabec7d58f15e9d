/*
 * Boils one puzzle down to a row of figures and prints the rows as a Markdown table. Each answer
 * is ranked by how common it is in everyday speech, falling back to its lemma and then to writing,
 * and the ranks become a single number so that the rarest answer can be picked. The figures are
 * computed once per puzzle; the table only formats them, so rows can be gathered first and printed
 * together.
 */
#include "tools/validator/PuzzleTable.hpp"

#include "tools/words/Morphology.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace validator {

namespace {

// Rounds to the nearest whole percent by adding half the divisor: 1 of 8 gives (100 + 4) / 8 = 13.
// An empty whole gives 0 instead of a division by zero.
int percentOf(int part, int whole) { return whole ? (part * 100 + whole / 2) / whole : 0; }

// A word's ranks, by its own form or else by its lemma's.
struct Ranked {
    std::string by;  // the lemma when ranked by it
    int everyday = 0, written = 0;
};

// The word's own everyday rank wins. The lemma is tried only when that rank is 0, and its result
// leaves `written` at 0 because an everyday rank already settles the order.
Ranked rankOf(const Lexicons& l, const std::string& w) {
    Ranked r{"", l.frequency.everydayRank(w), l.frequency.writtenRank(w)};
    if (r.everyday) return r;
    const std::string lemma = l.morphology.lemma(w);
    if (lemma != w && l.frequency.everydayRank(lemma)) return Ranked{lemma, l.frequency.everydayRank(lemma), 0};
    return r;
}

// Rarer first: not in the everyday list after any rank there, then by rank in writing.
long rarity(const Ranked& r) {
    // The offset keeps words outside the everyday list behind the ranked ones: written rank 500
    // gives 1000500, and a word in neither list gives 1900000.
    if (r.everyday) return r.everyday;
    return 1000000L + (r.written ? r.written : 900000L);
}

}  // namespace

PuzzleMeasures measure(const core::IpuzPuzzle& p, const Lexicons& lexicons) {
    PuzzleMeasures m;
    m.puzzle = std::filesystem::path(p.file).filename().string();
    m.size = std::to_string(p.width) + "x" + std::to_string(p.height);
    const int cells = p.width * p.height;
    m.blackPercent = percentOf(static_cast<int>(std::count(p.blocks.begin(), p.blocks.end(), true)), cells);
    std::vector<core::IpuzWord> words = core::wordsOf(p);
    m.answers = static_cast<int>(words.size());
    m.shortPercent = percentOf(static_cast<int>(std::count_if(words.begin(), words.end(),
                                                              [](const core::IpuzWord& w) { return w.length <= 3; })),
                               m.answers);
    long worst = -1;
    for (const core::IpuzWord& w : words) {
        const Ranked r = rankOf(lexicons, w.answer);
        if (!r.everyday) ++m.unranked;
        // The strict comparison keeps the first of several equally rare answers.
        if (rarity(r) > worst) {
            worst = rarity(r);
            m.rarest = w.answer;
            m.rarestLemma = r.by;
            m.rarestRank = r.everyday;
            m.rarestWrittenRank = r.written;
        }
    }
    // Sorted only after the loop above, whose ties depend on grid order. The stable sort keeps
    // answers of equal length in that order too.
    std::stable_sort(words.begin(), words.end(), [](const core::IpuzWord& a, const core::IpuzWord& b) { return a.length > b.length; });
    for (std::size_t i = 0; i < words.size() && i < 3; ++i) m.longest.push_back(words[i].answer);
    return m;
}

std::string measuresTable(const std::vector<PuzzleMeasures>& rows) {
    std::string out =
        "| Puzzle | Size | Black | Short (≤3) | Rarest answer (everyday rank) | Answers not in the everyday list, nor their lemma | "
        "Longest answers | Theme words |\n"
        "| --- | --- | --- | --- | --- | --- | --- | --- |\n";
    for (const PuzzleMeasures& m : rows) {
        // The everyday rank comes first, then the rank in writing. A rank of 0 means none, so it
        // is never printed as a number.
        std::string rank = m.rarestRank ? std::to_string(m.rarestRank) + (m.rarestLemma.empty() ? "" : " as " + m.rarestLemma)
                           : m.rarestWrittenRank ? "none; writing " + std::to_string(m.rarestWrittenRank)
                                                 : "in neither list";
        std::string longest;
        for (const std::string& w : m.longest) longest += (longest.empty() ? "" : ", ") + w;
        out += "| " + m.puzzle + " | " + m.size + " | " + std::to_string(m.blackPercent) + "% | " +
               std::to_string(m.shortPercent) + "% | " + m.rarest + " (" + rank + ") | " + std::to_string(m.unranked) +
               " of " + std::to_string(m.answers) + " | " + longest + " |  |\n";
    }
    return out;
}

}  // namespace validator
