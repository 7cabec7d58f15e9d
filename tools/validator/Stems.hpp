// Two answers of one grid that are the same word in another form (IRA/IRE, UNGO/UNTE,
// OSATO/OSERAI), and the short list of look-alikes that are truly different words (CASA/CASO).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace validator {

// True when a and b (grid form, A-Z) share a stem of two letters or more and differ only in an
// inflectional ending: a noun's or adjective's number and gender, a verb's tense and person.
bool sameStem(const std::string& a, const std::string& b);

// radici-diverse.txt: one pair a line, "WORD1 WORD2<TAB>tag<TAB>why".
struct StemExceptions {
    std::set<std::pair<std::string, std::string>> pairs;  // each pair sorted
    std::vector<std::string> errors;                      // "<file>:<line>: <cause>"

    bool allows(const std::string& a, const std::string& b) const {
        return pairs.count(a < b ? std::make_pair(a, b) : std::make_pair(b, a)) != 0;
    }
    // The rule a grid keeps: same stem, and not one of the listed look-alikes.
    bool twins(const std::string& a, const std::string& b) const { return sameStem(a, b) && !allows(a, b); }
};

// The tags an exception may carry.
const std::vector<std::string>& stemExceptionTags();

StemExceptions parseStemExceptions(std::string_view text, const std::string& file);
// Throws std::runtime_error naming the file when it cannot be read.
StemExceptions loadStemExceptions(const std::string& path);

}  // namespace validator
