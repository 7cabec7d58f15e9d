#include "tools/validator/PuzzleTable.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace validator {

namespace {

int percentOf(int part, int whole) { return whole ? (part * 100 + whole / 2) / whole : 0; }

// Rarer first: not in the everyday list after any rank there, then by rank in writing.
long rarity(const words::Frequency& f, const std::string& w) {
    if (const int r = f.everydayRank(w)) return r;
    const int written = f.writtenRank(w);
    return 1000000L + (written ? written : 900000L);
}

}  // namespace

PuzzleMeasures measure(const core::IpuzPuzzle& p, const words::Frequency& f) {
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
        if (!f.everydayRank(w.answer)) ++m.unranked;
        const long r = rarity(f, w.answer);
        if (r > worst) {
            worst = r;
            m.rarest = w.answer;
            m.rarestRank = f.everydayRank(w.answer);
            m.rarestWrittenRank = f.writtenRank(w.answer);
        }
    }
    std::stable_sort(words.begin(), words.end(), [](const core::IpuzWord& a, const core::IpuzWord& b) { return a.length > b.length; });
    for (std::size_t i = 0; i < words.size() && i < 3; ++i) m.longest.push_back(words[i].answer);
    return m;
}

std::string measuresTable(const std::vector<PuzzleMeasures>& rows) {
    std::string out =
        "| Puzzle | Size | Black | Short (≤3) | Rarest answer (everyday rank) | Answers not in the everyday list | "
        "Longest answers | Theme words |\n"
        "| --- | --- | --- | --- | --- | --- | --- | --- |\n";
    for (const PuzzleMeasures& m : rows) {
        std::string rank = m.rarestRank ? std::to_string(m.rarestRank)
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
