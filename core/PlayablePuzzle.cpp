#include "core/PlayablePuzzle.hpp"

namespace core {

std::string playingCellFault(const std::string& s) {
    if (s == "#") return "white in the puzzle grid but a block in the solution";
    if (s.empty()) return "white but has no solution letter";
    // The keyboard types A to Z, one per cell: lower case, accents, digraphs and symbols cannot be typed.
    if (s.size() != 1 || s[0] < 'A' || s[0] > 'Z') return "solution \"" + s + "\" is not one upper-case letter A-Z";
    return "";
}

std::vector<PuzzleFault> playabilityFaults(const IpuzPuzzle& p) {
    std::vector<PuzzleFault> faults;
    for (int r = 0; r < p.height; ++r)
        for (int c = 0; c < p.width; ++c) {
            if (p.isBlock(c, r)) continue;
            if (std::string cause = playingCellFault(p.letter(c, r)); !cause.empty())
                faults.push_back({"cell " + std::to_string(c + 1) + "x" + std::to_string(r + 1), std::move(cause)});
        }
    // A grid without a word is solved before the first letter, and would pay for nothing.
    if (wordsOf(p).empty()) faults.push_back({"grid", "no word of two cells or more across or down"});
    return faults;
}

std::string describeFaults(const std::vector<PuzzleFault>& faults) {
    constexpr std::size_t kShown = 3;
    std::string out;
    for (std::size_t i = 0; i < faults.size() && i < kShown; ++i)
        out += (i ? "; " : "") + faults[i].where + ": " + faults[i].cause;
    if (faults.size() > kShown) out += "; and " + std::to_string(faults.size() - kShown) + " more";
    return out;
}

}  // namespace core
