// The measures of every puzzle docs/puzzles.md tabulates: black share, short share, the rarest
// answer by everyday frequency, the longest answers.
#pragma once

#include "core/Ipuz.hpp"
#include "tools/validator/Lexicons.hpp"

#include <string>
#include <vector>

namespace validator {

struct PuzzleMeasures {
    std::string puzzle;  // file name
    std::string size;    // "15x15"
    int blackPercent = 0;
    int shortPercent = 0;        // answers of three letters or fewer
    // The answer ranked lowest in everyday speech, by its own rank or else its lemma's.
    std::string rarest;
    std::string rarestLemma;     // when ranked by its lemma
    int rarestRank = 0;          // its everyday rank, 0 when in no everyday list
    int rarestWrittenRank = 0;   // its rank in writing, 0 when in neither
    int unranked = 0;            // answers neither they nor their lemma in the everyday list
    int answers = 0;
    std::vector<std::string> longest;  // the answers of the longest length, then the next, up to three
};

PuzzleMeasures measure(const core::IpuzPuzzle& puzzle, const Lexicons& lexicons);

// A Markdown table, one row a puzzle, with an empty column for the theme words.
std::string measuresTable(const std::vector<PuzzleMeasures>& rows);

}  // namespace validator
