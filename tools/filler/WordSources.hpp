// Where a fill's words come from and how much each is wanted.
#pragma once

#include "tools/filler/Filler.hpp"

#include <string>
#include <unordered_set>
#include <vector>

namespace filler {

struct WordSources {
    std::string dictionary;            // the Italian word list
    std::string extras;                // parole-extra.txt, "" for none
    std::vector<std::string> prefer;   // lists of words to put first
    // Dictionary words read as forms weekly puzzles avoid (passato remoto, futures, conditionals,
    // imperfect subjunctives, verbs with pronouns attached) weigh less than this and are left
    // out; 0 keeps every word. Extras and preferred words are always kept.
    double minWeight = 0;
};

// The weight below which fill-grid's --everyday leaves a dictionary word out.
inline constexpr double kEverydayMinWeight = 0.11;

struct LoadedWords {
    Lexicon lexicon;
    std::unordered_set<std::string> extras;  // words only the extras list has
    std::vector<std::string> warnings;  // bad lines in the extras, preferred words in no list
};

// Weights: dictionary words by their commonness; extras low, since a puzzle may take few of them;
// preferred words (and their plurals, feminines, participles) above everything else.
// Throws std::runtime_error naming the file when a list cannot be read.
LoadedWords loadWords(const WordSources& sources);

}  // namespace filler
