/*
 * Compares clues, answers and grid sizes over all the puzzles of the game. checkGame first turns
 * each clue into a record with its tokens, joined text and lemmas, which serves both the pairwise
 * search for near copies and the count of «Le vocali di ...». Lemmas, IO and the adventure's sizes
 * are then counted from the puzzles themselves. Except for the adventure, which is ordered by the
 * numbers in its file names, the order of the puzzles decides who is blamed: the later one carries
 * the message.
 */
#include "tools/validator/GameChecks.hpp"

#include "tools/validator/Validator.hpp"
#include "tools/words/Words.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace validator {

namespace {

using Kind = words::Reading::Kind;

bool isArticle(const std::string& w) {
    // LO, LA, LE and GLI, which can also be pronouns, are not dropped; they take part in the
    // comparison like other words.
    return w == "IL" || w == "I" || w == "L" || w == "UN" || w == "UNO" || w == "UNA";
}

// A clue's words, articles dropped, each with every lemma it may be a form of.
std::vector<std::vector<std::string>> lemmaWords(const std::string& clue, const words::Morphology& m) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& t : words::tokens(clue)) {
        if (isArticle(t)) continue;
        std::vector<std::string> ls = m.lemmas(t);
        // The word itself joins its lemmas, so a word the morphology gives no lemma for still
        // matches itself.
        ls.push_back(t);
        // sameLemmaWords searches these lists with binary_search, which needs them sorted.
        std::sort(ls.begin(), ls.end());
        out.push_back(std::move(ls));
    }
    return out;
}

bool sameLemmaWords(const std::vector<std::vector<std::string>>& a, const std::vector<std::vector<std::string>>& b) {
    // Clues of nothing but articles leave empty lists, and these do not count as alike.
    if (a.size() != b.size() || a.empty()) return false;
    // Words are compared place by place, so the same words in another order do not match. One
    // lemma in common is enough for a place.
    for (std::size_t i = 0; i < a.size(); ++i) {
        bool shared = false;
        for (const std::string& x : a[i])
            if (std::binary_search(b[i].begin(), b[i].end(), x)) shared = true;
        if (!shared) return false;
    }
    return true;
}

std::string joinedTokens(const std::string& clue) {
    std::string out;
    for (const std::string& t : words::tokens(clue)) out += (out.empty() ? "" : " ") + t;
    return out;
}

// «Le vocali di ...»: its own limit, not a copy of the others.
bool isVowelsOf(const std::vector<std::string>& t) {
    // The bound i + 1 keeps t[i + 1] in range and also copes with an empty list. The rfind at
    // position 0 is a prefix test, which takes in DELLA, DELLO and DELLE.
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i] == "VOCALI" && (t[i + 1] == "DI" || t[i + 1].rfind("DEL", 0) == 0 || t[i + 1] == "DEI" || t[i + 1] == "DEGLI"))
            return true;
    return false;
}

std::string sizeOf(const core::IpuzPuzzle& p) { return std::to_string(p.width) + "x" + std::to_string(p.height); }

std::string baseName(const std::string& file) { return std::filesystem::path(file).filename().string(); }

std::string listOf(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out;
}

}  // namespace

double similarity(const std::string& a, const std::string& b) {
    const std::size_t n = a.size(), m = b.size();
    // Two empty texts count as equal; the division at the end would otherwise be 0 by 0.
    if (n == 0 && m == 0) return 1;
    // Edit distance with a single row of the table: before step i, row[j] is the distance between
    // the first i - 1 characters of a and the first j of b. ROMA and RAMO differ by two
    // replacements, so they give 1 - 2/4 = 0.5.
    std::vector<std::size_t> row(m + 1);
    for (std::size_t j = 0; j <= m; ++j) row[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        // Holds the previous row's value at j - 1, which row[j - 1] no longer has because it was
        // overwritten a step earlier.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return 1.0 - static_cast<double>(row[m]) / static_cast<double>(std::max(n, m));
}

bool nearCopy(const std::string& a, const std::string& b, const words::Morphology& m) {
    // checkGame makes the same two tests on its stored records instead of calling this function,
    // so a change of the rule belongs in both places.
    if (sameLemmaWords(lemmaWords(a, m), lemmaWords(b, m))) return true;
    return similarity(joinedTokens(a), joinedTokens(b)) >= kNearCopySimilarity;
}

std::vector<std::string> checkGame(const std::vector<core::IpuzPuzzle>& puzzles, const Lexicons& lex) {
    std::vector<std::string> errors;
    const words::Morphology& m = lex.morphology;

    // Near copies of one clue, anywhere in the game. Word-for-word copies are checkClueReuse's.
    struct Clue {
        // Points into the caller's puzzles, while the word is a copy and does not depend on the
        // loop that found it.
        const core::IpuzPuzzle* puzzle;
        core::IpuzWord word;
        std::vector<std::string> tokens;
        std::string joined;
        std::vector<std::vector<std::string>> lemmas;
        bool vowelsOf;
    };
    std::vector<Clue> clues;
    for (const core::IpuzPuzzle& p : puzzles)
        for (const core::IpuzWord& w : core::wordsOf(p)) {
            Clue c{&p, w, words::tokens(w.clue), joinedTokens(w.clue), lemmaWords(w.clue, m), false};
            c.vowelsOf = isVowelsOf(c.tokens);
            if (!c.tokens.empty()) clues.push_back(std::move(c));
        }
    // Each pair is met once with b the later clue. A clue with several earlier near copies gets a
    // message for each.
    for (std::size_t j = 0; j < clues.size(); ++j)
        for (std::size_t i = 0; i < j; ++i) {
            const Clue& a = clues[i];
            const Clue& b = clues[j];
            if (a.tokens == b.tokens || (a.vowelsOf && b.vowelsOf)) continue;
            std::string how;
            if (sameLemmaWords(a.lemmas, b.lemmas)) {
                how = "the same words once inflected";
            } else {
                const std::size_t la = a.joined.size(), lb = b.joined.size();
                // Texts whose lengths differ by more than 15% cannot be 0.85 alike.
                if ((std::max(la, lb) - std::min(la, lb)) * 100 > std::max(la, lb) * 15) continue;
                const double s = similarity(a.joined, b.joined);
                if (s < kNearCopySimilarity) continue;
                how = std::to_string(static_cast<int>(s * 100 + 0.5)) + "% alike";
            }
            errors.push_back(b.puzzle->file + ": " + wordName(b.word) + ": the clue «" + b.word.clue +
                             "» is a near copy of «" + a.word.clue + "» (" + baseName(a.puzzle->file) + ": " +
                             wordName(a.word) + "): " + how + " [near-copy-clue]");
        }

    // One lemma in at most two puzzles of a size; answers of three letters or more, articles,
    // pronouns and prepositions aside.
    std::map<std::string, std::map<std::string, std::vector<std::string>>> bySize;  // size, lemma -> puzzles
    for (const core::IpuzPuzzle& p : puzzles) {
        std::set<std::string> seen;
        for (const core::IpuzWord& w : core::wordsOf(p)) {
            if (w.length < 3) continue;
            bool function = false;
            // One reading as a function word is enough to exempt the answer, whatever its other
            // readings are.
            for (const words::Reading& r : m.readings(w.answer)) function = function || r.kind == Kind::Function;
            if (function) continue;
            const std::string lemma = m.lemma(w.answer);
            // Two forms of one lemma in the same grid count as one puzzle.
            if (!seen.insert(lemma).second) continue;
            std::vector<std::string>& where = bySize[sizeOf(p)][lemma];
            where.push_back(baseName(p.file));
            // The current puzzle is already in the list, so the third one is the first to be
            // reported; the message leaves out the last entry, which is that puzzle itself.
            if (where.size() > 2)
                errors.push_back(p.file + ": " + wordName(w) + ": its lemma " + lemma + " is also in " +
                                 listOf(std::vector<std::string>(where.begin(), where.end() - 1)) + ", at most two " +
                                 sizeOf(p) + " puzzles [lemma-per-size]");
        }
    }

    // «Le vocali di ...» at most three times, IO in at most a third of the puzzles.
    int vowels = 0;
    std::vector<std::string> vowelPlaces;
    for (const Clue& c : clues) {
        if (!c.vowelsOf) continue;
        vowelPlaces.push_back(baseName(c.puzzle->file) + " " + std::to_string(c.word.number) +
                              (c.word.across ? " Orizzontale" : " Verticale"));
        // Counts clues, not puzzles: two in one grid count twice. The fourth and each later one
        // gets a message, with all places so far.
        if (++vowels > 3)
            errors.push_back(c.puzzle->file + ": " + wordName(c.word) + ": the clue «" + c.word.clue +
                             "» is the game's «Le vocali di ...» number " + std::to_string(vowels) +
                             ", at most three (" + listOf(vowelPlaces) + ") [vowels-of]");
    }
    // The division rounds down: 10 puzzles allow 3 with IO, and fewer than 3 puzzles allow none.
    const int ioLimit = static_cast<int>(puzzles.size()) / 3;
    std::vector<std::string> withIo;
    for (const core::IpuzPuzzle& p : puzzles)
        for (const core::IpuzWord& w : core::wordsOf(p))
            if (w.answer == "IO") {
                withIo.push_back(baseName(p.file));
                if (static_cast<int>(withIo.size()) > ioLimit)
                    errors.push_back(p.file + ": " + wordName(w) + ": IO is in " + std::to_string(withIo.size()) +
                                     " puzzles so far (" + listOf(withIo) + "), at most a third of the " +
                                     std::to_string(puzzles.size()) + ", " + std::to_string(ioLimit) + " [io-share]");
                // One IO is enough for a grid to count; going on could list the same puzzle twice.
                break;
            }

    // The adventure climbs: a stop's grid is never smaller than the one before.
    static const std::regex stop(R"(Avventura(\d+)-(\d+)\.ipuz)");
    // Keyed by the two numbers of the file name, so stop 10 comes after stop 2, which sorting by
    // name would not give. If two files have the same numbers, the later one replaces the earlier.
    std::map<std::pair<int, int>, const core::IpuzPuzzle*> trip;
    for (const core::IpuzPuzzle& p : puzzles) {
        std::smatch match;
        // Must be a named variable: match keeps iterators into this string.
        const std::string name = baseName(p.file);
        if (std::regex_match(name, match, stop)) trip[{std::stoi(match[1]), std::stoi(match[2])}] = &p;
    }
    const core::IpuzPuzzle* before = nullptr;
    int adventure = -1;
    for (const auto& [key, p] : trip) {
        // A new adventure starts with nothing to compare against. The starting -1 equals no number
        // from a file name, as the pattern takes digits only.
        if (key.first != adventure) before = nullptr;
        adventure = key.first;
        if (before && p->width * p->height < before->width * before->height)
            errors.push_back(p->file + ": grid: " + sizeOf(*p) + " after the " + sizeOf(*before) + " of " +
                             baseName(before->file) + "; sizes never fall back along the trip [adventure-sizes]");
        // A smaller grid does not become the new measure, so before stays the largest so far.
        // After 10x10 and 15x15, a 10x10 and then a 12x12 are both reported against the 15x15.
        if (!before || p->width * p->height >= before->width * before->height) before = p;
    }
    return errors;
}

}  // namespace validator
