// Checks of the puzzles the game ships: each a valid ipuz whose every answer a player can be
// expected to know or find in the clue, laid out like a proper crossword.
#pragma once

#include "core/Ipuz.hpp"
#include "tools/validator/PuzzleTable.hpp"
#include "tools/words/Words.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace validator {

// The words a puzzle may use.
struct WordLists {
    std::unordered_set<std::string> dictionary;
    std::unordered_map<std::string, words::Extra> extras;
    std::string extrasName = "parole-extra.txt";  // for messages
};

// A word as messages name it: "12 Orizzontale CASA (4x2)" (number, direction, answer, first
// cell as column x row counted from 1).
std::string wordName(const core::IpuzWord& word);

// Every message is "<file>: <where>: <cause>", with words named as wordName does.
std::vector<std::string> checkPuzzle(const core::IpuzPuzzle& puzzle, const WordLists& lists);

// No two puzzles of the same size may share more than three answers of four letters or more.
std::vector<std::string> checkCross(const std::vector<core::IpuzPuzzle>& puzzles);

// data/puzzles/index.json: its shape, that each entry's file exists, that no two puzzles of one
// mode ("mode", "classica" when absent) and size share an nCruciverba (they would share their
// saved letters), and that every .ipuz of the directory (but those under test-fixtures/) has an entry. `ipuzFiles` are paths relative
// to `dir`, with '/' separators.
std::vector<std::string> checkIndex(const std::string& dir, const std::vector<std::string>& ipuzFiles);

struct Options {
    std::string dictionary;
    std::string extras;  // "" for none
    std::string stemExceptions;  // radici-diverse.txt, "" for none
    bool cross = false;  // also the checks between puzzles: shared answers, clues used twice
    std::vector<std::string> paths;  // files and directories
    // The npm folder of the lexicons (tools/lexicon/node_modules) and letterarie.txt; with no
    // lexicon the checks of lemmas, frequencies and the game-wide counts are left out.
    std::string lexicon;
    std::string literary;
    std::string ruleExceptions;  // rule-exceptions.txt, "" for none
    std::string awaiting;        // awaiting-refill.txt, "" for none
    bool strict = false;         // the awaiting list lets nothing pass
    // Report on this puzzle alone, checked within the game of `paths` (where it replaces the
    // puzzle of the same file name, if any).
    std::string only;
    bool measures = false;  // fill Report::measures
};

struct Report {
    std::vector<std::string> errors;    // every refusal that fails the check
    std::vector<std::string> awaiting;  // refusals the awaiting list lets pass for now
    std::vector<std::string> excepted;  // refusals a listed exception allows
    std::vector<std::string> notes;     // list lines that match no refusal
    std::vector<PuzzleMeasures> measures;
    int puzzles = 0;
};

// Reads everything the options name and runs every check. Throws std::runtime_error when the
// dictionary or the extras cannot be read, or a path does not exist.
Report validate(const Options& options);

}  // namespace validator
