// Where a fill's words come from and how much each is wanted.
#pragma once

#include "tools/filler/Filler.hpp"
#include "tools/words/Frequency.hpp"
#include "tools/words/Morphology.hpp"

#include <memory>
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
    // The npm lexicons (tools/lexicon/node_modules) and letterarie.txt. With them a word weighs
    // by how often it is used in everyday speech, and rare verb forms, truncations, variant
    // spellings and words of poetry weigh less; without them, by its form alone.
    std::string lexicon;
    std::string literary;  // "" for none
};

// The weight below which fill-grid's --everyday leaves a dictionary word out.
inline constexpr double kEverydayMinWeight = 0.11;

struct LoadedWords {
    Lexicon lexicon;
    words::Frequency frequency;  // empty without the lexicons
    // The lemmas, with the everyday ranks to choose among readings; null without the lexicons.
    std::shared_ptr<const words::Morphology> morphology;
    std::unordered_set<std::string> extras;  // words only the extras list has
    std::vector<std::string> warnings;  // bad lines in the extras, preferred words in no list
};

// What lowers a word's weight under the lexicons, each a factor.
inline constexpr double kLemmaFactor = 0.7;        // a form no list ranks, by its lemma's rank
inline constexpr double kRareFormFactor = 0.1;     // passato remoto, subjunctives, futures of rare verbs
inline constexpr double kTruncationFactor = 0.15;  // MAR, CUOR, the extras tagged troncamento
inline constexpr double kVariantFactor = 0.2;      // OLII beside OLI
inline constexpr double kLiteraryFactor = 0.1;     // letterarie.txt

// A word's weight under the lexicons: its everyday score, lowered by the factors above.
// `form` is its weight by form alone (commonness), used for words in no frequency list.
double lexiconWeight(const std::string& word, double form, const words::Frequency& frequency,
                     const words::Morphology& morphology, bool literary, bool truncation);

// Weights: dictionary words by their commonness (or, with the lexicons, lexiconWeight); extras low, since a puzzle may take few of them;
// preferred words (and their plurals, feminines, participles) above everything else.
// Throws std::runtime_error naming the file when a list cannot be read.
LoadedWords loadWords(const WordSources& sources);

}  // namespace filler
