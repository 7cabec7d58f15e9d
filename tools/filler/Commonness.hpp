// How likely a player is to know a word, guessed from its form alone: there is no frequency list
// on the machine, so the guess leans on Italian morphology. The dictionary spells out every verb
// form, and most of its entries are futures, conditionals and subjunctives nobody puts in a
// crossword; nouns, adjectives, infinitives and participles are what a fill should be made of.
#pragma once

#include <string>
#include <vector>

namespace filler {

// A weight in (0, 1] for each word of the dictionary (grid form, sorted), same order.
std::vector<double> commonness(const std::vector<std::string>& dictionary);

// The forms of a preferred word worth preferring too: its plural and feminine for a noun or an
// adjective, the participle and the plain present for an infinitive. Only forms in `known`.
std::vector<std::string> relatedForms(const std::string& word, const std::vector<std::string>& known);

}  // namespace filler
