// The two lists that let a refusal stand: rule-exceptions.txt, the true exceptions (a puzzle, a
// rule, the words, and why the puzzle is right as it is), and awaiting-refill.txt, the refusals
// of puzzles not yet re-filled, which the lead empties as the new grids land.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace validator {

// The rules a tagged refusal may name ("same-lemma", "near-copy-clue", ...).
const std::vector<std::string>& ruleTags();

struct RuleEntry {
    std::string puzzle;  // file name, e.g. 2classica15x15.ipuz
    std::string rule;
    std::vector<std::string> words;  // exceptions only: every one must be in the refusal
    std::string reason;
    int line = 0;
};

struct RuleList {
    std::string file;
    std::vector<RuleEntry> entries;
    std::vector<std::string> errors;  // "<file>:<line>: <cause>"
};

// rule-exceptions.txt: "PUZZLE<TAB>rule<TAB>WORD WORD...<TAB>reason"; '#' lines and blank ones skipped.
RuleList parseRuleExceptions(std::string_view text, const std::string& file);
// awaiting-refill.txt: "PUZZLE<TAB>rule<TAB>awaiting re-fill".
RuleList parseAwaiting(std::string_view text, const std::string& file);
// Throw std::runtime_error naming the file when it cannot be read.
RuleList loadRuleExceptions(const std::string& path);
RuleList loadAwaiting(const std::string& path);

// A refusal's puzzle (the file name of its first field) and rule (its closing [tag]); the rule
// is "" for an untagged message.
std::string refusalPuzzle(const std::string& message);
std::string refusalRule(const std::string& message);

struct Sorted {
    std::vector<std::string> refused;   // what fails the check
    std::vector<std::string> awaiting;  // matched by the awaiting list
    std::vector<std::string> excepted;  // matched by an exception
    std::vector<std::string> stale;     // list lines that match nothing: to remove
};

// `awaiting` may be null (the strict check: every refusal fails).
Sorted sortRefusals(const std::vector<std::string>& messages, const RuleList& exceptions, const RuleList* awaiting);

}  // namespace validator
