// The checks that need to know which words are forms of one another: two answers of one lemma,
// an answer's family in the clues of its grid, the literary tenses and words, and pronouns
// clued by their grammar. Each message ends with its rule's tag in brackets.
#pragma once

#include "core/Ipuz.hpp"
#include "tools/validator/Lexicons.hpp"
#include "tools/validator/Stems.hpp"

#include <string>
#include <vector>

namespace validator {

// The stem a family of words shares: the word without its verb or inflectional ending
// (BAGNARE and BAGNINO give BAGN, TRAM stays TRAM).
std::string familyStem(const std::string& word);

// True when a and b (grid form) share a stem of 4 letters or more: one starts with the other's
// stem. An M before a consonant may be written N in the longer word (TRAM, TRANVIERE).
bool shareStem(const std::string& a, const std::string& b);

// Messages as checkPuzzle's: "<file>: <where>: <cause> [rule]".
std::vector<std::string> checkLemmas(const core::IpuzPuzzle& puzzle, const Lexicons& lexicons,
                                     const StemExceptions* stems);

}  // namespace validator
