/*
 * Turns a crossword pattern into a filled grid by constraint search. A pattern is parsed into
 * cells, the cells into slots, and the word list into per-length bit tables; fill then gives each
 * slot a set of possible words, narrows the sets through the shared cells, and picks words with
 * backtracking and restarts until all slots are settled. The search state is a block of flat
 * arrays that is copied and put back when a choice fails. The result can be printed as text or as
 * an ipuz skeleton with empty clues.
 */
#include "tools/filler/Filler.hpp"

#include "core/GridWords.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <functional>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace filler {

// ---------------------------------------------------------------------------------------------
// Patterns and slots

Pattern parsePattern(std::string_view text, const std::string& file) {
    // Blank lines before the first row are skipped and those after the last are dropped at the
    // end, while one between two rows is an error. All errors carry the file name, most of them
    // also a line number counted from 1 with blank lines included.
    Pattern p;
    std::vector<std::string> rows;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        std::string line(text.substr(start, end - start));
        // Steps over the newline. A text that ends in one leaves start equal to the size, so no
        // extra blank line is seen.
        start = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (line.empty()) {
            // The gap can't be judged yet, because it may turn out to be trailing space. An empty
            // row is stored as a marker, and the next row with cells turns it into an error.
            if (!rows.empty()) rows.push_back("");  // a gap inside the grid is an error below
            continue;
        }
        for (char c : line)
            if (c != '.' && c != '#')
                throw std::runtime_error(file + ":" + std::to_string(lineNumber) + ": '" + std::string(1, c) +
                                         "' is neither '.' (white) nor '#' (black)");
        // Must come before the width check, which would otherwise compare with the first row and
        // let the marker stay in the grid. The line reported is the first row after the gap.
        if (!rows.empty() && rows.back().empty())
            throw std::runtime_error(file + ":" + std::to_string(lineNumber) + ": blank line inside the grid");
        if (!rows.empty() && line.size() != rows.front().size())
            throw std::runtime_error(file + ":" + std::to_string(lineNumber) + ": row has " +
                                     std::to_string(line.size()) + " cells, the first row has " +
                                     std::to_string(rows.front().size()));
        rows.push_back(line);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (rows.empty()) throw std::runtime_error(file + ": no rows of '.' and '#'");
    p.width = static_cast<int>(rows.front().size());
    p.height = static_cast<int>(rows.size());
    // Cells are stored row by row, so the cell at column c and row r is at r * width + c, the
    // indexing used everywhere below.
    for (const std::string& r : rows)
        for (char c : r) p.black.push_back(c == '#');
    return p;
}

// Opened in binary, so a carriage return reaches parsePattern, which strips it with the trailing
// blanks. The path doubles as the name shown in parse errors.
Pattern loadPattern(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be opened");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parsePattern(buffer.str(), path);
}

// Lists the words of the grid with the cells they cover, in the order gridRuns gives them. That
// order becomes the slot index shared by the search, the pins and the list of result words.
std::vector<Slot> slotsOf(const Pattern& p) {
    // Standard numbering first, so slots carry the numbers an ipuz of this grid will have.
    const auto white = [&](int c, int r) { return p.isWhite(c, r); };
    const std::vector<int> numbers = core::gridNumbers(p.width, p.height, white);
    std::vector<Slot> slots;
    for (const core::GridRun& run : core::gridRuns(p.width, p.height, white)) {
        const int dc = run.across ? 1 : 0, dr = run.across ? 0 : 1;
        Slot s;
        s.across = run.across;
        s.col = run.col;
        s.row = run.row;
        s.length = run.length;
        s.number = numbers[static_cast<std::size_t>(run.row) * p.width + run.col];
        // With width 5, a run of 3 from column 1 of row 2 covers cells 11, 12, 13 across, or 11,
        // 16, 21 down.
        for (int k = 0; k < run.length; ++k) s.cells.push_back((run.row + dr * k) * p.width + run.col + dc * k);
        slots.push_back(std::move(s));
    }
    return slots;
}

// ---------------------------------------------------------------------------------------------
// Words

void Lexicon::add(const std::string& word, double weight) {
    // A word added twice keeps the higher of its weights, whichever came first, so the order of
    // the sources doesn't matter.
    auto [it, inserted] = words_.emplace(word, weight);
    if (!inserted && weight > it->second) it->second = weight;
}

// A word that isn't in the lexicon weighs 0.
double Lexicon::weightOf(const std::string& word) const {
    auto it = words_.find(word);
    return it == words_.end() ? 0 : it->second;
}

// Builds, for each length, the letters, log weights and bit tables the search runs on. Words are
// expected in capitals A to Z, because letter - 'A' is used directly as an index from 0 to 25.
Index::Index(const Lexicon& lexicon) {
    // Sorted, so that ids and hence fills for a given seed do not depend on hash order.
    std::vector<std::pair<std::string, double>> sorted(lexicon.all().begin(), lexicon.all().end());
    std::sort(sorted.begin(), sorted.end());
    std::size_t longest = 0;
    for (const auto& [w, weight] : sorted) longest = std::max(longest, w.size());
    // There is a table for every length up to the longest, including lengths that have no words;
    // those keep a count of 0.
    byLength_.resize(longest + 1);
    for (std::size_t L = 0; L <= longest; ++L) byLength_[L].length = static_cast<int>(L);
    for (const auto& [w, weight] : sorted) {
        Length& t = byLength_[w.size()];
        // Ids restart at 0 for each length, so an id means something only together with its
        // length. Within a length they follow alphabetical order.
        ids_.emplace(w, t.count++);
        t.letters.insert(t.letters.end(), w.begin(), w.end());
        // Weights are compared and added as logarithms. The floor keeps a weight of 0 from
        // becoming minus infinity: such a word stays possible but is very unlikely to be drawn.
        t.logWeight.push_back(std::log(std::max(weight, 1e-9)));
    }
    for (Length& t : byLength_) {
        // Rounded up to whole 64-bit blocks: 64 words need 1 block, 65 need 2, and none need 0.
        t.blocks = (t.count + 63) / 64;
        t.bits.assign(static_cast<std::size_t>(t.length) * 26 * t.blocks, 0);
        t.bit.resize(t.letters.size());
        for (int id = 0; id < t.count; ++id)
            for (int pos = 0; pos < t.length; ++pos) {
                const std::size_t at = static_cast<std::size_t>(id) * t.length + pos;
                const int letter = t.letters[at] - 'A';
                t.bit[at] = 1u << letter;
                // For each block, position and letter there is a 64-bit set of the words with that
                // letter there. For length 5, word 70 with C at position 2 goes to block 1, entry
                // (1 * 5 + 2) * 26 + 2 = 184, bit 6.
                t.bits[(static_cast<std::size_t>(id / 64) * t.length + pos) * 26 + letter] |= std::uint64_t{1} << (id % 64);
            }
    }
}

std::size_t Index::count(int length) const {
    const Length* t = lengthTable(length);
    return t ? t->count : 0;
}

// The id is relative to the word's own length; -1 means the word isn't in the index.
int Index::idOf(const std::string& word) const {
    auto it = ids_.find(word);
    return it == ids_.end() ? -1 : it->second;
}

// A view into the table's letters, valid as long as the index is. Neither length nor id is checked
// here.
std::string_view Index::word(int length, int id) const {
    const Length& t = byLength_[length];
    return std::string_view(t.letters.data() + static_cast<std::size_t>(id) * length, length);
}

// Null outside the range of lengths. A table that is not null may still hold no words, so callers
// that need one must check the count too.
const Index::Length* Index::lengthTable(int length) const {
    if (length < 0 || length >= static_cast<int>(byLength_.size())) return nullptr;
    return &byLength_[length];
}

// ---------------------------------------------------------------------------------------------
// The search

namespace {

using Clock = std::chrono::steady_clock;

// How much a candidate's leaving words to its crossings counts against its commonness.
constexpr double kLookahead = 1.0;
// Nodes of the shortest run between restarts.
constexpr long kRestartBase = 64;

// The Luby sequence 1 1 2 1 1 2 4 1 1 2 ...: restart lengths that waste at most a log factor
// against the best fixed length, whatever the pattern.
long luby(int i) {
    // Finds the smallest complete stretch of 2^k - 1 terms that contains term i, counting from 0.
    // The last term of such a stretch is 2^(k-1); any other term lies in one of its two equal
    // halves, so the loop below moves into the half. For i = 5 the stretch has 7 terms, then 3
    // with i = 5 % 3 = 2, its last term, which gives 2.
    long size = 1;
    int power = 0;
    while (size < i + 1) {
        size = 2 * size + 1;
        ++power;
    }
    while (size - 1 != i) {
        size = (size - 1) / 2;
        --power;
        i = i % static_cast<int>(size);
    }
    return 1L << power;
}

// One shared cell seen from one of its two slots. The constructor stores the mirror entry with the
// other slot, so narrowing can travel both ways.
struct Crossing {
    int pos;    // position in this slot
    int other;  // the crossing slot
    int otherPos;
};

// Holds for each slot its domain, the set of words still possible there, and alternates between
// guessing a word and propagating what follows. Call open on every slot before the first
// propagate, and propagate before solve, since it is propagate that marks slots as settled.
class Search {
public:
    // Lays the domains and letter masks of all slots end to end in two arrays, with an offset per
    // slot, so that saving the state copies a few vectors. The slots are kept by reference and the
    // tables by pointer, so both must outlive this object.
    Search(const Index& index, const std::vector<Slot>& slots, int cellCount) : slots_(slots) {
        const int n = static_cast<int>(slots.size());
        tables_.resize(n);
        offsets_.resize(n);
        maskOffsets_.resize(n);
        crossings_.resize(n);
        sameLength_.resize(n);
        std::size_t total = 0, totalMasks = 0;
        for (int s = 0; s < n; ++s) {
            tables_[s] = index.lengthTable(slots[s].length);
            offsets_[s] = total;
            total += tables_[s] ? tables_[s]->blocks : 0;
            maskOffsets_[s] = totalMasks;
            totalMasks += static_cast<std::size_t>(slots[s].length);
        }
        state_.domains.assign(total, 0);
        state_.masks.assign(totalMasks, 0);
        state_.stale.assign(n, 1);
        state_.sizes.assign(n, 0);
        state_.fixed.assign(n, 0);
        // For each cell, the slots through it and the position it has in them; two entries in one
        // cell make a crossing.
        std::vector<std::vector<std::pair<int, int>>> byCell(cellCount);
        for (int s = 0; s < n; ++s)
            for (int k = 0; k < slots[s].length; ++k) byCell[slots[s].cells[k]].push_back({s, k});
        for (const auto& here : byCell)
            for (const auto& [a, pa] : here)
                for (const auto& [b, pb] : here)
                    if (a != b) crossings_[a].push_back({pa, b, pb});
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b)
                if (a != b && slots[a].length == slots[b].length) sameLength_[a].push_back(b);
        queued_.assign(n, 0);
    }

    // The methods below use the slot's table without checking it, so a slot that fails this test
    // must not be opened.
    bool usable(int s) const { return tables_[s] && tables_[s]->count > 0; }

    // Every word of the slot's length but the excluded ones, or only `id` when it is not -1.
    void open(int s, const std::vector<int>& excludedIds, int onlyId) {
        // A single given word takes precedence over the exclusions, so a pinned word stays even
        // when it is also on the excluded list.
        const Index::Length& t = *tables_[s];
        std::uint64_t* d = dom(s);
        if (onlyId >= 0) {
            std::fill(d, d + t.blocks, 0);
            d[onlyId / 64] = std::uint64_t{1} << (onlyId % 64);
        } else {
            for (int b = 0; b < t.blocks; ++b) d[b] = ~std::uint64_t{0};
            // Clears the bits past the last word, which would otherwise count as words that don't
            // exist. With 70 words the second block keeps 70 - 64 = 6 bits, the value 63. A count
            // that fills its last block needs no trimming.
            if (t.count % 64) d[t.blocks - 1] = (std::uint64_t{1} << (t.count % 64)) - 1;
            for (int id : excludedIds) d[id / 64] &= ~(std::uint64_t{1} << (id % 64));
        }
        int size = 0;
        for (int b = 0; b < t.blocks; ++b) size += std::popcount(d[b]);
        state_.sizes[s] = size;
        state_.stale[s] = 1;
    }

    // Makes every crossing arc consistent, starting from the slots in `changed`. False on a wipe-out.
    bool propagate(std::initializer_list<int> changed) { return propagate(std::vector<int>(changed)); }
    // Works through a queue of slots whose domains shrank: each passes its possible letters on to
    // its crossings, and any slot that loses words joins the queue. It ends when nothing more can
    // be removed. After a false return the domains are only partly narrowed, and the caller must
    // restore or abandon the state.
    bool propagate(const std::vector<int>& changed) {
        for (int s : queue_) queued_[s] = 0;  // left over when the last run ended in a wipe-out
        queue_.clear();
        for (int s : changed) push(s);
        std::vector<std::uint64_t> remove;
        // Goes by index because push can grow the queue and move its storage during the loop.
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            const int t = queue_[head];
            // Cleared before the slot is processed, so that a later change to it can queue it
            // again.
            queued_[t] = 0;
            if (!state_.fixed[t] && state_.sizes[t] == 1) {
                // Settled: no other slot of the same length may use this word.
                state_.fixed[t] = 1;
                const int id = firstId(t);
                for (int o : sameLength_[t]) {
                    // Skipping slots that don't have the word avoids queueing them for nothing. A
                    // slot already settled on the same word does have it, and removing it there
                    // empties that slot: this is how a repeated word is caught.
                    if (!(dom(o)[id / 64] & (std::uint64_t{1} << (id % 64)))) continue;
                    if (!removeOne(o, id)) return false;
                    push(o);
                }
            }
            for (const Crossing& x : crossings_[t]) {
                const std::uint32_t allowed = lettersAt(t, x.pos);
                // Letters the crossing slot still allows in the shared cell but this slot doesn't.
                // If this slot allows A and E and the other A, E and O, only O is dropped, and
                // with it every word that has O there.
                std::uint32_t drop = lettersAt(x.other, x.otherPos) & ~allowed;
                if (!drop) continue;
                const Index::Length& ot = *tables_[x.other];
                const std::uint64_t* d = dom(x.other);
                remove.assign(ot.blocks, 0);
                for (int b = 0; b < ot.blocks; ++b) {
                    if (!d[b]) continue;
                    const std::uint64_t* row = ot.blockRow(b) + x.otherPos * 26;
                    std::uint64_t gone = 0;
                    // m &= m - 1 clears the lowest set bit, so the loop visits just the dropped
                    // letters and joins their word sets.
                    for (std::uint32_t m = drop; m; m &= m - 1) gone |= row[std::countr_zero(m)];
                    remove[b] = gone;
                }
                if (!removeSet(x.other, remove.data())) return false;
                push(x.other);
            }
        }
        return true;
    }

    // Depth-first search from the current domains. Returns true when every slot is settled.
    bool solve() {
        // Each pass guesses a word for one slot and recurses. If the guess fails, the word is
        // removed and the loop goes on, so recursion deepens only with successful guesses and is
        // bounded by the number of slots. False with aborted_ unset proves that the starting
        // domains hold no fill; with aborted_ set it proves nothing.
        for (;;) {
            if (aborted_) return false;
            int best = -1;
            int bestSize = 0;
            int bestDegree = 0;
            for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
                if (state_.fixed[s]) continue;
                const int size = state_.sizes[s];
                const int degree = static_cast<int>(crossings_[s].size());
                // Takes the slot with the fewest words left, where a dead end shows soonest, and
                // on a tie the one with more crossings, whose word narrows more of the grid.
                if (best < 0 || size < bestSize || (size == bestSize && degree > bestDegree)) {
                    best = s;
                    bestSize = size;
                    bestDegree = degree;
                }
            }
            // No unsettled slot remains, so the domains now hold the solution and are left as they
            // are for settledId.
            if (best < 0) return true;

            const int id = pick(best);
            // The clock is read only once in 32 nodes to keep the check cheap. The node that
            // breaks the limit is counted as well: with a limit of 64 the run stops with nodes_ at
            // 65.
            if (++nodes_ > nodeLimit_ || ((nodes_ & 31) == 0 && Clock::now() > deadline_)) {
                aborted_ = true;
                return false;
            }
            State saved = state_;
            // The flags saved before the guess tell noTwins which words were settled by it, either
            // directly or through propagation.
            if (restrictTo(best, id) && propagate({best}) && noTwins(saved.fixed) && solve()) return true;
            // An aborted run leaves the state as it was at the stop. The caller has to put back a
            // starting state before the next run.
            if (aborted_) return false;
            state_ = std::move(saved);
            // This word cannot be here in this branch: take it out and look again.
            const std::vector<char> settled = twins_ ? state_.fixed : std::vector<char>();
            // The removal can itself settle slots, so the twin check is needed here too. A failure
            // means that neither this word nor any other works in the slot, so the whole branch is
            // closed.
            if (!removeOne(best, id) || !propagate({best}) || !noTwins(settled)) return false;
        }
    }

    // The slot's word once solve has returned true; before that it is just the lowest id still
    // possible.
    int settledId(int s) const { return firstId(s); }

    // Everything a guess can change, copied whole before it and moved back if it fails. The
    // propagation queue is not part of it, which is why propagate clears leftovers when it starts.
    struct State {
        std::vector<std::uint64_t> domains;  // per slot, a bit per word of its length
        std::vector<std::uint32_t> masks;    // per slot and position, the letters still possible there
        std::vector<int> sizes;              // per slot, words left
        std::vector<char> stale;             // per slot, masks need recomputing
        std::vector<char> fixed;             // per slot, settled on one word
    };
    State state_;

    // False when a word settled since `before` (a slot's settled flags) is a twin of another
    // settled word.
    bool noTwins(const std::vector<char>& before) const {
        if (!twins_) return true;
        const int n = static_cast<int>(slots_.size());
        for (int s = 0; s < n; ++s) {
            if (!state_.fixed[s] || before[s]) continue;
            const std::string word(wordOf(s));
            // Two newly settled words are compared once, when the later slot is reached, and a new
            // word is compared with every earlier one. Since each pair is asked in one order only,
            // the twin test should give the same answer both ways round.
            for (int o = 0; o < n; ++o)
                if (o != s && state_.fixed[o] && (before[o] || o < s) && twins_(word, std::string(wordOf(o))))
                    return false;
        }
        return true;
    }

    std::function<bool(const std::string&, const std::string&)> twins_;
    long nodes_ = 0;
    long nodeLimit_ = 0;
    bool aborted_ = false;
    Clock::time_point deadline_;
    std::mt19937_64 rng_;

private:
    std::uint64_t* dom(int s) { return state_.domains.data() + offsets_[s]; }
    const std::uint64_t* dom(int s) const { return state_.domains.data() + offsets_[s]; }

    std::string_view wordOf(int s) const {
        const Index::Length& t = *tables_[s];
        return std::string_view(t.letters.data() + static_cast<std::size_t>(firstId(s)) * t.length, t.length);
    }

    // The lowest word id in the domain, or -1 when it is empty.
    int firstId(int s) const {
        const std::uint64_t* d = dom(s);
        for (int b = 0; b < tables_[s]->blocks; ++b)
            if (d[b]) return b * 64 + std::countr_zero(d[b]);
        return -1;
    }

    // The letters still possible at a position of a slot, as a 26-bit mask.
    std::uint32_t lettersAt(int s, int pos) {
        // Masks are rebuilt on demand, so several removals from a slot between two reads cost one
        // rebuild.
        if (state_.stale[s]) refreshMasks(s);
        return state_.masks[maskOffsets_[s] + pos];
    }

    void refreshMasks(int s) {
        const Index::Length& t = *tables_[s];
        const std::uint64_t* d = dom(s);
        std::uint32_t* masks = state_.masks.data() + maskOffsets_[s];
        const int length = t.length;
        std::fill(masks, masks + length, 0);
        state_.stale[s] = 0;
        for (int b = 0; b < t.blocks; ++b) {
            const std::uint64_t bits = d[b];
            if (!bits) continue;
            // Both branches give the same masks. Reading the words costs one step per word and
            // position, asking the letters 26 per position, so the first is used up to 26 words.
            if (std::popcount(bits) <= 26) {
                // Few words in this block: read their letters.
                for (std::uint64_t w = bits; w; w &= w - 1) {
                    const std::uint32_t* letters = t.bit.data() + (static_cast<std::size_t>(b) * 64 + std::countr_zero(w)) * length;
                    for (int pos = 0; pos < length; ++pos) masks[pos] |= letters[pos];
                }
            } else {
                // Many: ask each letter at each position.
                const std::uint64_t* row = t.blockRow(b);
                for (int pos = 0; pos < length; ++pos) {
                    std::uint32_t m = 0;
                    for (int letter = 0; letter < 26; ++letter) m |= static_cast<std::uint32_t>((bits & row[letter]) != 0) << letter;
                    masks[pos] |= m;
                    row += 26;
                }
            }
        }
    }

    // Take the words in `remove` out of the slot's domain; false when none is left.
    bool removeSet(int s, const std::uint64_t* remove) {
        const Index::Length& t = *tables_[s];
        std::uint64_t* d = dom(s);
        for (int b = 0; b < t.blocks; ++b) {
            // The set to remove may contain words already gone, so it is cut down to those still
            // present; otherwise the size would be reduced twice for the same word.
            std::uint64_t gone = d[b] & remove[b];
            if (!gone) continue;
            d[b] &= ~gone;
            state_.sizes[s] -= std::popcount(gone);
            state_.stale[s] = 1;
        }
        return state_.sizes[s] > 0;
    }

    // Removing a word that is already out changes nothing; the answer still says whether the slot
    // has words left.
    bool removeOne(int s, int id) {
        std::uint64_t& block = dom(s)[id / 64];
        const std::uint64_t bit = std::uint64_t{1} << (id % 64);
        if (block & bit) {
            block &= ~bit;
            --state_.sizes[s];
            state_.stale[s] = 1;
        }
        return state_.sizes[s] > 0;
    }

    // Narrow the slot to one word.
    bool restrictTo(int s, int id) {
        const Index::Length& t = *tables_[s];
        // Removes all the other words instead of writing the domain directly, so that size and
        // stale flag stay right. If the word is no longer in the domain, nothing is left and the
        // result is false.
        std::vector<std::uint64_t> others(dom(s), dom(s) + t.blocks);
        others[id / 64] &= ~(std::uint64_t{1} << (id % 64));
        return removeSet(s, others.data());
    }

    void push(int s) {
        if (!queued_[s]) {
            queued_[s] = 1;
            queue_.push_back(s);
        }
    }

    // A candidate drawn with probability proportional to its weight (Gumbel-max sampling), then
    // among the few best draws the one that leaves its crossings the most words: common words
    // first, but not one that starves a crossing.
    int pick(int s) {
        // Expects at least one word in the domain. Each word left takes one random number in id
        // order, so a given seed and state repeat the same choice.
        const Index::Length& t = *tables_[s];
        const std::uint64_t* d = dom(s);
        // The lower bound keeps the draw away from 0, where the logarithm is not finite.
        std::uniform_real_distribution<double> uniform(1e-12, 1.0);
        constexpr int kDraws = 4;
        std::pair<double, int> top[kDraws];
        int drawn = 0;
        for (int b = 0; b < t.blocks; ++b)
            for (std::uint64_t bits = d[b]; bits; bits &= bits - 1) {
                const int id = b * 64 + std::countr_zero(bits);
                const double key = t.logWeight[id] - std::log(-std::log(uniform(rng_)));
                if (drawn < kDraws) {
                    top[drawn++] = {key, id};
                    // With greater as the order this is a min-heap: top[0] is the weakest of the
                    // draws kept, the one a better key replaces.
                    std::push_heap(top, top + drawn, std::greater<>());
                } else if (key > top[0].first) {
                    std::pop_heap(top, top + drawn, std::greater<>());
                    top[drawn - 1] = {key, id};
                    std::push_heap(top, top + drawn, std::greater<>());
                }
            }
        if (drawn == 1) return top[0].second;
        int best = -1;
        double bestScore = 0;
        for (int k = 0; k < drawn; ++k) {
            const int id = top[k].second;
            double score = top[k].first;
            for (const Crossing& x : crossings_[s]) {
                // A settled crossing has already limited this slot to its letter, so it can't tell
                // the candidates apart.
                if (state_.fixed[x.other]) continue;
                const Index::Length& ot = *tables_[x.other];
                const int letter = t.letters[static_cast<std::size_t>(id) * t.length + x.pos] - 'A';
                const std::uint64_t* od = dom(x.other);
                int left = 0;
                for (int b = 0; b < ot.blocks; ++b)
                    if (od[b]) left += std::popcount(od[b] & ot.has(b, x.otherPos, letter));
                // Logarithms put both aims on one scale: leaving a crossing 99 words instead of 9
                // adds log(100 / 10) = 2.3, as much as being ten times more common. The 1 keeps
                // the value finite when no word is left.
                score += kLookahead * std::log(1.0 + left);
            }
            if (best < 0 || score > bestScore) {
                best = id;
                bestScore = score;
            }
        }
        return best;
    }

    const std::vector<Slot>& slots_;
    std::vector<const Index::Length*> tables_;
    std::vector<std::size_t> offsets_;
    std::vector<std::size_t> maskOffsets_;
    std::vector<std::vector<Crossing>> crossings_;
    std::vector<std::vector<int>> sameLength_;
    std::vector<int> queue_;
    std::vector<char> queued_;
};

// Column first, both counted from 1: column 0 of row 2 is "1x3".
std::string cellName(int col, int row) { return std::to_string(col + 1) + "x" + std::to_string(row + 1); }

std::string slotName(const Slot& s) {
    return std::to_string(s.number) + (s.across ? " Orizzontale" : " Verticale") + " (" + cellName(s.col, s.row) + ")";
}

}  // namespace

// Checks the input, narrows the domains once, then runs the search again and again from that state
// within the time and node budgets. The index must contain the pinned words, and the time is
// counted from entry.
FillResult fill(const Index& index, const Pattern& pattern, const FillOptions& options) {
    const auto started = Clock::now();
    FillResult result;
    result.slots = slotsOf(pattern);
    const std::vector<Slot>& slots = result.slots;
    const int cellCount = pattern.width * pattern.height;
    // White cells hold '.' until a fill is found, so a failed result still has a grid of the right
    // size.
    result.grid.assign(cellCount, '.');
    for (int i = 0; i < cellCount; ++i)
        if (pattern.black[i]) result.grid[i] = '#';
    // The exits go through here so that status, message and elapsed time are set together; the
    // slots and grid are already in the result.
    auto finish = [&](FillResult::Status status, std::string message) {
        result.status = status;
        result.message = std::move(message);
        result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        return result;
    };

    // A white cell in no word would get no letter.
    std::vector<int> cover(cellCount, 0);
    for (const Slot& s : slots)
        for (int c : s.cells) ++cover[c];
    for (int i = 0; i < cellCount; ++i)
        if (!pattern.black[i] && cover[i] == 0)
            return finish(FillResult::Status::BadInput,
                          "cell " + cellName(i % pattern.width, i / pattern.width) + " is white but in no word");

    // The search refers to result.slots, which must not change from here on.
    Search search(index, slots, cellCount);
    search.twins_ = options.twins;
    for (std::size_t s = 0; s < slots.size(); ++s)
        if (!search.usable(static_cast<int>(s)))
            return finish(FillResult::Status::Impossible, "no word of " + std::to_string(slots[s].length) +
                                                              " letters for " + slotName(slots[s]));

    // Pins, each to the slot through its cell.
    std::vector<int> pinned(slots.size(), -1);
    for (const Pin& pin : options.pins) {
        // A pin may name any cell of its word, not just the first; the direction decides between
        // the two words that cross there.
        int found = -1;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            if (slots[s].across != pin.across) continue;
            const int cell = pin.row * pattern.width + pin.col;
            if (std::find(slots[s].cells.begin(), slots[s].cells.end(), cell) != slots[s].cells.end())
                found = static_cast<int>(s);
        }
        const std::string where = cellName(pin.col, pin.row) + (pin.across ? " across" : " down");
        // The bounds matter even when a slot was found: in a grid 5 wide, column 5 of row 0 gives
        // cell 5, which is really column 0 of row 1.
        if (pin.col < 0 || pin.row < 0 || pin.col >= pattern.width || pin.row >= pattern.height || found < 0)
            return finish(FillResult::Status::BadInput, "pin " + pin.word + ": no word runs " + where);
        if (static_cast<int>(pin.word.size()) != slots[found].length)
            return finish(FillResult::Status::BadInput, "pin " + pin.word + ": the word at " + where + " has " +
                                                            std::to_string(slots[found].length) + " letters");
        const int id = index.idOf(pin.word);
        if (id < 0)
            return finish(FillResult::Status::BadInput, "pin " + pin.word + " is not in the word list");
        // The same word pinned twice in one slot is accepted; two different words are not.
        if (pinned[found] >= 0 && pinned[found] != id)
            return finish(FillResult::Status::BadInput, "two pins for " + slotName(slots[found]));
        pinned[found] = id;
    }

    // Excluded words, by length.
    std::vector<std::vector<int>> excluded(index.maxLength() + 1);
    for (const std::string& w : options.exclude) {
        const int id = index.idOf(w);
        // Excluded words that aren't in the index are ignored, as they could not be used anyway.
        if (id >= 0) excluded[w.size()].push_back(id);
    }

    std::vector<int> all;
    // All slots are opened before anything is propagated, because propagation reads the domains of
    // the crossing slots.
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const int si = static_cast<int>(s);
        search.open(si, excluded[slots[s].length], pinned[s]);
        all.push_back(si);
    }
    const std::string cannot = options.pins.empty() ? "the pattern cannot be filled with these words"
                                                    : "the pattern cannot be filled around the pinned words";
    // No word has been guessed yet, so a failure here is a proof and no search is needed.
    if (!search.propagate(all)) return finish(FillResult::Status::Impossible, cannot);
    // Words forced before any choice may be twins too; pinned ones are the author's call.
    std::vector<char> pinnedFlags(slots.size(), 0);
    // Pinned slots count as settled beforehand, so two pins are not compared with each other, but
    // a word forced by them is still checked against them.
    for (std::size_t s = 0; s < slots.size(); ++s) pinnedFlags[s] = pinned[s] >= 0;
    if (!search.noTwins(pinnedFlags)) return finish(FillResult::Status::Impossible, cannot);
    // Every run starts from this copy, so opening and the first propagation are paid for once.
    const Search::State start = search.state_;

    // Restarts, with node limits from the Luby sequence: a bad early choice costs one short run,
    // not the budget, and now and then a long run gets to finish what short ones cannot.
    // With several tries, each later fill starts from another seed and the fill with the most
    // common rarest word wins.
    const auto deadline = started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    // Nodes of all runs and tries together, since options.nodeLimit is a budget for the whole
    // call.
    long used = 0;
    int runs = 0;
    double bestScore = 0, bestRarest = 0;
    const int tries = std::max(1, options.tries);
    for (int attempt = 0; attempt < tries; ++attempt) {
        // Run limits start over for each try: 64, 64, 128, 64, 64, 128, 256 and so on.
        long limit = kRestartBase * luby(0);
        bool solved = false;
        for (int run = 0;; ++run) {
            search.state_ = start;
            search.nodes_ = 0;
            search.aborted_ = false;
            search.deadline_ = deadline;
            search.nodeLimit_ = limit;
            // Cuts the run to what is left of the overall budget. When nothing is left, the run
            // stops at its first node.
            if (options.nodeLimit > 0) search.nodeLimit_ = std::min(limit, options.nodeLimit - used);
            // Try and run numbers go into the seed, so runs differ from each other yet repeat for
            // the same options.seed. The time limit can still change how many of them take place.
            std::seed_seq seq{static_cast<std::uint32_t>(options.seed), static_cast<std::uint32_t>(options.seed >> 32),
                              static_cast<std::uint32_t>(attempt), static_cast<std::uint32_t>(run)};
            search.rng_.seed(seq);
            solved = search.solve();
            used += search.nodes_;
            ++runs;
            if (solved) break;
            // The run ended on its own without a fill, so the whole tree was searched, and no
            // other seed could find one.
            if (!search.aborted_) return finish(FillResult::Status::Impossible, cannot);
            if (Clock::now() > deadline || (options.nodeLimit > 0 && used >= options.nodeLimit)) break;
            limit = kRestartBase * luby(run + 1);
        }
        result.nodes = used;
        // The first run of each try is not a restart: two tries with 3 and 2 runs give 5 - 1 - 1 =
        // 3.
        result.restarts = runs - 1 - attempt;
        // Out of budget. A fill kept from an earlier try is still returned as Filled.
        if (!solved) break;
        // The fill whose rarest word is most common wins; between equals, the more common words.
        double score = 0, rarest = 0;
        std::vector<std::string> words;
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const int id = search.settledId(static_cast<int>(s));
            words.emplace_back(index.word(slots[s].length, id));
            const double w = index.lengthTable(slots[s].length)->logWeight[id];
            score += w;
            // The first slot sets the minimum; starting from 0 would be wrong, because logarithms
            // of weights up to 1 are 0 or less.
            rarest = s == 0 ? w : std::min(rarest, w);
        }
        if (result.words.empty() || rarest > bestRarest || (rarest == bestRarest && score > bestScore)) {
            bestScore = score;
            bestRarest = rarest;
            result.words = std::move(words);
        }
        if (Clock::now() > deadline) break;
    }
    if (result.words.empty()) {
        // Every run was cut short, so nothing is proved: the pattern may still be fillable.
        const bool nodesRanOut = options.nodeLimit > 0 && used >= options.nodeLimit;
        return finish(FillResult::Status::OutOfTime, nodesRanOut ? "no fill found within " + std::to_string(options.nodeLimit) + " nodes"
                                                                 : "no fill found within the time allowed");
    }
    // A cell in two words is written twice with the same letter, since propagation leaves settled
    // crossings in agreement.
    for (std::size_t s = 0; s < slots.size(); ++s)
        for (int k = 0; k < slots[s].length; ++k) result.grid[slots[s].cells[k]] = result.words[s][k];
    return finish(FillResult::Status::Filled, "");
}

// One line per row, with a newline after the last one too.
std::string gridText(const Pattern& pattern, const std::vector<char>& grid) {
    std::string out;
    for (int r = 0; r < pattern.height; ++r) {
        for (int c = 0; c < pattern.width; ++c) out += grid[static_cast<std::size_t>(r) * pattern.width + c];
        out += '\n';
    }
    return out;
}

// Writes the JSON by hand, with commas only between elements, as the format requires. Title,
// author and clue texts are left empty. It also accepts a result without a fill.
std::string skeletonIpuz(const Pattern& p, const FillResult& result) {
    std::vector<int> numbers(static_cast<std::size_t>(p.width) * p.height, 0);
    // Cells where no word starts keep 0, the value declared as "empty" below. When an across and a
    // down word start in the same cell, both carry that cell's number, so the order of writing
    // doesn't matter.
    for (const Slot& s : result.slots) numbers[s.cells[0]] = s.number;
    std::ostringstream o;
    o << "{\n"
      << "  \"version\": \"http://ipuz.org/v2\",\n"
      << "  \"kind\": [\"http://ipuz.org/crossword#1\"],\n"
      << "  \"title\": \"\",\n"
      << "  \"author\": \"\",\n"
      << "  \"dimensions\": {\"width\": " << p.width << ", \"height\": " << p.height << "},\n"
      << "  \"block\": \"#\",\n"
      << "  \"empty\": 0,\n"
      << "  \"puzzle\": [\n";
    for (int r = 0; r < p.height; ++r) {
        o << "    [";
        for (int c = 0; c < p.width; ++c) {
            if (c) o << ", ";
            const std::size_t i = static_cast<std::size_t>(r) * p.width + c;
            if (p.black[i]) o << "\"#\"";
            else o << numbers[i];
        }
        o << "]" << (r + 1 < p.height ? "," : "") << "\n";
    }
    o << "  ],\n  \"solution\": [\n";
    for (int r = 0; r < p.height; ++r) {
        o << "    [";
        for (int c = 0; c < p.width; ++c) {
            if (c) o << ", ";
            const char ch = result.grid[static_cast<std::size_t>(r) * p.width + c];
            // A cell without a letter is written as a space; black cells keep their '#'.
            o << '"' << (ch == '.' ? ' ' : ch) << '"';
        }
        o << "]" << (r + 1 < p.height ? "," : "") << "\n";
    }
    o << "  ],\n  \"clues\": {\n";
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        o << "    \"" << (across ? "Across" : "Down") << "\": [\n";
        std::vector<const Slot*> list;
        for (const Slot& s : result.slots)
            if (s.across == across) list.push_back(&s);
        // Clues are listed by number whatever the order of the slots. Within one direction a cell
        // starts at most one word, so no two numbers are equal.
        std::sort(list.begin(), list.end(), [](const Slot* a, const Slot* b) { return a->number < b->number; });
        for (std::size_t k = 0; k < list.size(); ++k)
            o << "      [" << list[k]->number << ", \"\"]" << (k + 1 < list.size() ? "," : "") << "\n";
        o << "    ]" << (across ? "," : "") << "\n";
    }
    o << "  }\n}\n";
    return o.str();
}

}  // namespace filler
