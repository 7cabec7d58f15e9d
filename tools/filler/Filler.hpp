// Filling a pattern of black cells with words, for puzzle authors.
//
// Each word slot is a variable whose values are the words of its length; crossing slots must
// agree on the shared letter and no word may appear twice. Domains are bitsets over the words of
// one length, indexed by (position, letter), so narrowing a slot to the words that fit a
// crossing is a few ANDs. After every choice the crossings are made arc consistent; the slot
// with the fewest candidates is filled first; candidates are tried in a random order weighted
// toward common words (and away from words that starve a crossing); the search restarts with
// node limits that now and then grow, until the time runs out. A run that ends without hitting
// its limit has tried everything, so "cannot be filled" is a proof, not a guess.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace filler {

// A grid of white and black cells. Text form: one line per row, '.' for white, '#' for black.
struct Pattern {
    int width = 0;
    int height = 0;
    std::vector<bool> black;  // row-major

    bool isBlack(int col, int row) const { return black[static_cast<std::size_t>(row) * width + col]; }
    bool isWhite(int col, int row) const {
        return col >= 0 && row >= 0 && col < width && row < height && !isBlack(col, row);
    }
};

// Throws std::runtime_error "<file>:<line>: <cause>" on anything that is not a rectangle of '.' and '#'.
Pattern parsePattern(std::string_view text, const std::string& file);
Pattern loadPattern(const std::string& path);

// A run of two or more white cells.
struct Slot {
    bool across = true;
    int col = 0, row = 0;  // 0-based start cell
    int length = 0;
    int number = 0;  // standard clue number of the start cell
    std::vector<int> cells;  // row-major cell indices
};

// Across slots in reading order, then down slots in reading order.
std::vector<Slot> slotsOf(const Pattern& pattern);

// The words a fill may use, each with a weight: higher weights are tried earlier.
class Lexicon {
public:
    // word: upper-case A-Z. Adding a word again keeps the higher weight.
    void add(const std::string& word, double weight);
    bool contains(const std::string& word) const { return words_.count(word) != 0; }
    double weightOf(const std::string& word) const;
    std::size_t size() const { return words_.size(); }
    const std::unordered_map<std::string, double>& all() const { return words_; }

private:
    std::unordered_map<std::string, double> words_;
};

// The words of a lexicon arranged for the search. Built once, used for many fills.
class Index {
public:
    explicit Index(const Lexicon& lexicon);

    int maxLength() const { return static_cast<int>(byLength_.size()) - 1; }
    std::size_t count(int length) const;
    // -1 when the word is not in the index.
    int idOf(const std::string& word) const;
    std::string_view word(int length, int id) const;

    struct Length {
        int length = 0;
        int count = 0;
        int blocks = 0;                    // 64-bit words per bitset
        std::vector<char> letters;         // count * length, row per word
        std::vector<std::uint32_t> bit;    // the same, each letter as a bit of a 26-bit mask
        std::vector<double> logWeight;     // per word
        // Block-major: for block b, position p and letter l, bits[(b * length + p) * 26 + l] has
        // the words of that block with that letter there. Reading one block's letters at every
        // position then touches one run of memory.
        std::vector<std::uint64_t> bits;
        std::uint64_t has(int block, int position, int letter) const {
            return bits[(static_cast<std::size_t>(block) * length + position) * 26 + letter];
        }
        const std::uint64_t* blockRow(int block) const {
            return bits.data() + static_cast<std::size_t>(block) * length * 26;
        }
    };
    const Length* lengthTable(int length) const;

private:
    std::vector<Length> byLength_;
    std::unordered_map<std::string, int> ids_;
};

// A word forced into a slot: the slot that runs across or down through (col, row), 0-based.
struct Pin {
    int col = 0, row = 0;
    bool across = true;
    std::string word;
};

struct FillOptions {
    std::uint64_t seed = 1;
    double seconds = 10;
    std::vector<Pin> pins;
    std::unordered_set<std::string> exclude;  // words not to use (pins win over this)
    long nodeLimit = 0;                        // total nodes over all restarts; 0 for none
    // Fills to make, each from its own seed, keeping the one whose rarest word is most common
    // (then the one with the most common words); the
    // time budget covers them all, and the best fill so far is kept when it runs out.
    int tries = 1;
    // Two words that may not share a grid (the same word in two forms, IRA and IRE); none when
    // empty. Checked as words settle, so a complete search still proves "cannot be filled".
    std::function<bool(const std::string&, const std::string&)> twins;
};

struct FillResult {
    // Impossible only when a complete search proved it; OutOfTime when the time or the node
    // budget ran out first, which proves nothing.
    enum class Status { Filled, Impossible, OutOfTime, BadInput };
    Status status = Status::BadInput;
    std::string message;              // why it did not fill, in plain words
    std::vector<Slot> slots;          // as slotsOf
    std::vector<std::string> words;   // one per slot when filled
    std::vector<char> grid;           // row-major, '#' for black, letters when filled
    long nodes = 0;
    int restarts = 0;  // beyond the first run of each try
    double seconds = 0;
};

FillResult fill(const Index& index, const Pattern& pattern, const FillOptions& options = {});

// The grid as text, one row per line, '#' for blocks.
std::string gridText(const Pattern& pattern, const std::vector<char>& grid);

// A skeleton ipuz document (two-space indented, one grid row per line) with the filled solution,
// standard numbering and an empty clue for every word, for an author to complete.
std::string skeletonIpuz(const Pattern& pattern, const FillResult& result);

}  // namespace filler
