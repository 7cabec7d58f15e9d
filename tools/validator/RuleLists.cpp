/*
 * Reads the tab-separated lists that excuse refusals and sorts a run's refusals against them. Both
 * lists go through one line parser, which gathers errors instead of stopping and keeps only
 * well-formed entries. A refusal is plain text, so its puzzle is recovered from the path at its
 * start and its rule from the tag at its end. Both must equal an entry's fields for the entry to
 * apply, which ties the wording of messages to this code. Entries that excuse nothing are reported
 * as stale.
 */
#include "tools/validator/RuleLists.hpp"

#include "tools/words/Words.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace validator {

namespace {

std::string trim(std::string_view s) {
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return "";
    const auto b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

// Keeps empty fields, so that the caller's count is exact: two tabs in a row give an empty field
// between them, and a line without tabs gives one field.
std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(trim(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// The shared loop of both lists. `fill` reads the fields after the first two into the entry and
// returns the cause of an error, or "" when they are right. A faulty line is reported with its
// number and left out, and reading goes on.
template <class F>
RuleList parseLines(std::string_view text, const std::string& file, std::size_t count, F fill) {
    RuleList list;
    list.file = file;
    std::set<std::string> seen;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number is the one an editor
        // shows.
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        auto error = [&](const std::string& cause) { list.errors.push_back(file + ":" + std::to_string(number) + ": " + cause); };
        // Split from the raw line, not the trimmed one: a tab at the end still counts as an empty
        // field, so a missing reason is reported as such and not as a wrong count.
        const std::vector<std::string> f = fields(line);
        if (f.size() != count) {
            error("expected " + std::to_string(count) + " fields separated by tabs, got " + std::to_string(f.size()));
            continue;
        }
        RuleEntry e;
        e.puzzle = f[0];
        e.rule = f[1];
        e.line = number;
        // Six characters are the least: ".ipuz" is five, and a name needs one before it. The
        // length test also keeps the subtraction from wrapping below zero.
        if (e.puzzle.size() < 6 || e.puzzle.compare(e.puzzle.size() - 5, 5, ".ipuz") != 0) {
            error("\"" + e.puzzle + "\" is not a puzzle's file name");
            continue;
        }
        const auto& tags = ruleTags();
        if (std::find(tags.begin(), tags.end(), e.rule) == tags.end()) {
            error("unknown rule \"" + e.rule + "\"");
            continue;
        }
        const std::string whyError = fill(e, f);
        if (!whyError.empty()) {
            error(whyError);
            continue;
        }
        // Only identical lines are duplicates. Two exceptions for the same puzzle and rule may
        // both stand if their words or reasons differ.
        if (!seen.insert(trim(line)).second) {
            error("listed twice");
            continue;
        }
        list.entries.push_back(std::move(e));
    }
    return list;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be opened");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

const std::vector<std::string>& ruleTags() {
    static const std::vector<std::string> tags = {
        "same-lemma", "lemma-in-clue", "near-copy-clue", "rare-tense",  "literary",    "pronoun-grammar",
        "lemma-per-size", "vowels-of", "io-share",       "black-share", "black-square", "long-answers",
        "short-share", "adventure-sizes"};
    return tags;
}

RuleList parseRuleExceptions(std::string_view text, const std::string& file) {
    return parseLines(text, file, 4, [](RuleEntry& e, const std::vector<std::string>& f) -> std::string {
        std::istringstream words(f[2]);
        for (std::string w; words >> w;) e.words.push_back(w);
        e.reason = f[3];
        if (e.words.empty()) return "no words: name the answers the exception is for";
        if (e.reason.empty()) return "no reason";
        return "";
    });
}

RuleList parseAwaiting(std::string_view text, const std::string& file) {
    return parseLines(text, file, 3, [](RuleEntry& e, const std::vector<std::string>& f) -> std::string {
        e.reason = f[2];
        return e.reason == "awaiting re-fill" ? "" : "the third field must be \"awaiting re-fill\"";
    });
}

RuleList loadRuleExceptions(const std::string& path) { return parseRuleExceptions(readAll(path), path); }
RuleList loadAwaiting(const std::string& path) { return parseAwaiting(readAll(path), path); }

// Takes the text before the first ": " and drops its folders: "grids/a.ipuz: cell 1x1: ..." gives
// "a.ipuz". Without a ": " the whole message is taken as the path.
std::string refusalPuzzle(const std::string& message) {
    return std::filesystem::path(message.substr(0, message.find(": "))).filename().string();
}

// The tag must close the message. In "x [io-share]", 12 characters long, " [" is at 1, so the rule
// is the 12 - 1 - 3 = 8 characters from 3 on: "io-share".
std::string refusalRule(const std::string& message) {
    if (message.empty() || message.back() != ']') return "";
    const std::size_t open = message.rfind(" [");
    return open == std::string::npos ? "" : message.substr(open + 2, message.size() - open - 3);
}

// Puts each message in exactly one of refused, awaiting or excepted, in the order given. An
// untagged message can't be excused.
Sorted sortRefusals(const std::vector<std::string>& messages, const RuleList& exceptions, const RuleList* awaiting) {
    Sorted out;
    std::vector<bool> exceptionUsed(exceptions.entries.size()), awaitingUsed(awaiting ? awaiting->entries.size() : 0);
    for (const std::string& m : messages) {
        const std::string puzzle = refusalPuzzle(m), rule = refusalRule(m);
        bool handled = false;
        if (!rule.empty()) {
            const std::vector<std::string> tokens = words::tokens(m);
            // The first entry that fits takes the message, and one entry may excuse many. A later
            // entry that fits only messages already taken ends up as stale.
            for (std::size_t i = 0; i < exceptions.entries.size() && !handled; ++i) {
                const RuleEntry& e = exceptions.entries[i];
                if (e.puzzle != puzzle || e.rule != rule) continue;
                bool all = true;
                for (const std::string& w : e.words)
                    all = all && std::find(tokens.begin(), tokens.end(), w) != tokens.end();
                if (!all) continue;
                exceptionUsed[i] = true;
                out.excepted.push_back(m);
                handled = true;
            }
            // Tried only when no exception fitted, so an exception takes precedence over the
            // awaiting list. A null list skips the loop.
            for (std::size_t i = 0; awaiting && i < awaiting->entries.size() && !handled; ++i) {
                const RuleEntry& e = awaiting->entries[i];
                if (e.puzzle != puzzle || e.rule != rule) continue;
                awaitingUsed[i] = true;
                out.awaiting.push_back(m);
                handled = true;
            }
        }
        if (!handled) out.refused.push_back(m);
    }
    for (std::size_t i = 0; i < exceptions.entries.size(); ++i)
        if (!exceptionUsed[i])
            out.stale.push_back(exceptions.file + ":" + std::to_string(exceptions.entries[i].line) +
                                ": matches no refusal; remove the line");
    // `awaitingUsed` is empty when the list is null, so the pointer is not followed in that case.
    for (std::size_t i = 0; i < awaitingUsed.size(); ++i)
        if (!awaitingUsed[i])
            out.stale.push_back(awaiting->file + ":" + std::to_string(awaiting->entries[i].line) +
                                ": " + awaiting->entries[i].puzzle + " is no longer refused for " +
                                awaiting->entries[i].rule + "; remove the line");
    return out;
}

}  // namespace validator
