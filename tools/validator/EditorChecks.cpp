/*
 * Looks for editorial faults in a puzzle's answers, clues and grid, and for clues repeated between
 * puzzles, and reports them as text. checkEditor takes the puzzle's words once and runs a row of
 * passes over them; each appends to the same list and none reads what another reported, so their
 * order only sets the order of the messages. Clues meet answers through words::tokens: a clue word
 * counts when its token equals the answer exactly. checkClueReuse works across puzzles and uses
 * whole token lists as keys.
 */
#include "tools/validator/EditorChecks.hpp"

#include "tools/validator/Validator.hpp"
#include "tools/words/Words.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace validator {

namespace {

bool isArticleOrPronoun(const std::string& w) {
    // Matched exactly, so entries must be in the upper-case form that answers and tokens have.
    static const std::set<std::string> all = {
        "IL", "LO", "LA", "I", "GLI", "LE", "UN", "UNO", "UNA",                                  // articles
        "IO", "TU", "EGLI", "ELLA", "ESSO", "ESSA", "NOI", "VOI", "ESSI", "ESSE", "LORO", "LUI",  // pronouns
        "LEI", "ME", "TE", "SE", "MI", "TI", "SI", "CI", "VI", "NE", "LI",
    };
    return all.count(w) != 0;
}

// Articles, prepositions and the plainest conjunctions are the grammar of every clue, not its
// content: IL or PER as an answer is not given away by "il" or "per" in another clue. Prepositions
// that are also other words (DAI, DEI, NEI, COL, AGLI) are left out: they still count.
bool isGrammarWord(const std::string& w) {
    static const std::set<std::string> all = {
        "IL", "LO", "LA", "I", "GLI", "LE", "UN", "UNO", "UNA", "DI", "A", "DA", "IN", "CON", "SU", "PER", "TRA", "FRA",
        "E", "O", "MA", "CHE", "DEL", "DELLO", "DELLA", "DEGLI", "DELLE", "AL", "ALLO", "ALLA", "AI", "ALLE", "DAL",
        "DALLO", "DALLA", "DAGLI", "DALLE", "NEL", "NELLO", "NELLA", "NEGLI", "NELLE", "SUL", "SULLO", "SULLA", "SUGLI",
        "SULLE"};
    return all.count(w) != 0;
}

// Adding half of whole before the integer division rounds to the nearest percent: 2 of 3 gives
// (200 + 1) / 3 = 67. A whole of 0 gives 0% instead of dividing by zero. Used for messages only;
// the limits are tested on the exact counts.
std::string percent(int part, int whole) { return std::to_string(whole ? (part * 100 + whole / 2) / whole : 0) + "%"; }

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + items[i];
    return out;
}

}  // namespace

std::vector<std::string> checkEditor(const core::IpuzPuzzle& p, const EditorOptions& options) {
    std::vector<std::string> errors;
    auto error = [&](const std::string& where, const std::string& cause) { errors.push_back(p.file + ": " + where + ": " + cause); };
    const std::vector<core::IpuzWord> words = core::wordsOf(p);

    // One word in two forms.
    for (std::size_t a = 0; a < words.size(); ++a)
        for (std::size_t b = a + 1; b < words.size(); ++b) {
            const std::string& x = words[a].answer;
            const std::string& y = words[b].answer;
            // With an exception list its twins decides, without one the bare sameStem does. Each
            // pair is met once, and the word that comes later in wordsOf's order carries the
            // message.
            if (!(options.stems ? options.stems->twins(x, y) : sameStem(x, y))) continue;
            error(wordName(words[b]), "the same word as " + wordName(words[a]) +
                                          " in another form; if they are truly different words, list \"" + x + " " +
                                          y + "\" in radici-diverse.txt with a tag and a reason");
        }

    // An answer given away by the words of another clue.
    std::map<std::string, const core::IpuzWord*> byAnswer;
    // The map points into words, which must stay unchanged while it is in use. If two words have
    // the same answer, emplace keeps the first, and messages name that one.
    for (const core::IpuzWord& w : words) byAnswer.emplace(w.answer, &w);
    for (const core::IpuzWord& w : words) {
        std::set<std::string> named;
        for (const std::string& token : words::tokens(w.clue)) {
            auto it = byAnswer.find(token);
            // The insert must stay last in this chain: it has a side effect, and only tokens that
            // are to be reported should enter named. A token that occurs twice in one clue is then
            // reported once, while another clue with the same token gets its own message.
            if (it == byAnswer.end() || token == w.answer || isGrammarWord(token) || !named.insert(token).second) continue;
            error(wordName(w), "the clue \"" + w.clue + "\" has the word " + token + ", the answer of " +
                                   wordName(*it->second));
        }
    }

    // Articles and pronouns: "Articolo ..." fits IL as well as LO.
    for (const core::IpuzWord& w : words) {
        if (!isArticleOrPronoun(w.answer)) continue;
        const std::vector<std::string> t = words::tokens(w.clue);
        // "Pronome ...", "Il pronome ...", "L'articolo ..." alike.
        const std::size_t first = !t.empty() && (t[0] == "IL" || t[0] == "L" || t[0] == "UN" || t[0] == "LO") ? 1 : 0;
        // Skips an empty clue and one that is a lone article: "Il" gives first = 1 and size 1.
        // Without this test t[first] would read past the end.
        if (t.size() <= first) continue;
        const std::string& head = t[first];
        if (head == "ARTICOLO" || head == "ARTICOLI" || head == "PRONOME" || head == "PRONOMI")
            error(wordName(w), "the clue \"" + w.clue + "\" names only its grammar, which fits other words as well; "
                                   "give it a device of the weeklies (a title, \"le vocali di\", \"in mezzo a\", "
                                   "\"iniziali di\", a sigla)");
    }

    // The mix of answers in the big grids.
    const int total = static_cast<int>(words.size());
    const int shortOnes = static_cast<int>(std::count_if(words.begin(), words.end(), [](const core::IpuzWord& w) { return w.length <= 3; }));
    const int longOnes = static_cast<int>(std::count_if(words.begin(), words.end(), [](const core::IpuzWord& w) { return w.length >= 8; }));
    // These words are in longOnes too, so two answers of ten letters and two of eight meet both
    // minimums of a 15x15.
    const int veryLong = static_cast<int>(std::count_if(words.begin(), words.end(), [](const core::IpuzWord& w) { return w.length >= 10; }));
    const bool big = p.width == 15 && p.height == 15;
    const bool medium = p.width == 10 && p.height == 10;
    // A limit of 100 switches the check off for other sizes, since the short answers can never be
    // more than all the answers.
    const int shortLimit = big ? 30 : medium ? 30 : 100;
    // Multiplying instead of dividing keeps the test exact, and the limit itself passes: 12 short
    // answers of 40 give 1200 against 1200, 13 give 1300 and an error.
    if (total > 0 && shortOnes * 100 > shortLimit * total)
        error("answers", std::to_string(shortOnes) + " of " + std::to_string(total) + " have three letters or fewer (" +
                             percent(shortOnes, total) + "), at most " + std::to_string(shortLimit) + "% in a " +
                             std::to_string(p.width) + "x" + std::to_string(p.height) + " [short-share]");
    if (big && longOnes < 4)
        error("answers", std::to_string(longOnes) + " have eight letters or more, at least 4 in a 15x15 [long-answers]");
    if (big && veryLong < 2)
        error("answers", std::to_string(veryLong) + " have ten letters or more, at least 2 in a 15x15 [long-answers]");

    // A 15x15 of the weeklies: few blocks, never four in a square.
    if (big) {
        const int cells = p.width * p.height;
        const int black = static_cast<int>(std::count(p.blocks.begin(), p.blocks.end(), true));
        // A 15x15 has 225 cells, so 45 black ones pass (4500 against 4500) and 46 do not.
        if (black * 100 > 20 * cells)
            error("grid", std::to_string(black) + " of " + std::to_string(cells) + " cells are black (" +
                              percent(black, cells) + "), at most 20% in a 15x15 [black-share]");
        // Blocks are stored row by row, so the index is row times width plus column; p.blocks must
        // hold an entry for every cell.
        auto blockAt = [&](int c, int r) { return p.blocks[static_cast<std::size_t>(r) * p.width + c]; };
        // Both loops stop one short of the edge so that c + 1 and r + 1 stay inside the grid.
        // Squares may overlap: a black area of 2x3 cells gives two messages, one for each top left
        // corner.
        for (int r = 0; r + 1 < p.height; ++r)
            for (int c = 0; c + 1 < p.width; ++c)
                if (blockAt(c, r) && blockAt(c + 1, r) && blockAt(c, r + 1) && blockAt(c + 1, r + 1))
                    error("cell " + std::to_string(c + 1) + "x" + std::to_string(r + 1),
                          "the corner of a 2x2 square of black cells [black-square]");
    }

    // Every white cell in two words, across and down.
    if ((big || medium) && !options.openStyle) {
        // Counts for each cell the words that run through it, in the same row by row order as
        // p.blocks. The loop below moves along the columns for an across word and down the rows
        // for the others.
        std::vector<int> cover(static_cast<std::size_t>(p.width) * p.height, 0);
        for (const core::IpuzWord& w : words)
            for (int k = 0; k < w.length; ++k) ++cover[(w.row + (w.across ? 0 : k)) * p.width + w.col + (w.across ? k : 0)];
        std::vector<std::string> single;
        // Turns the index back into a column and a row counted from 1: in a grid 15 wide, cell 17
        // is 3x2.
        for (int i = 0; i < p.width * p.height; ++i)
            if (!p.blocks[i] && cover[i] < 2) single.push_back(std::to_string(i % p.width + 1) + "x" + std::to_string(i / p.width + 1));
        if (!single.empty())
            error("grid", std::to_string(single.size()) + " white cells lie in one word only (" + joined(single) +
                              "); in a " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                              " every white cell is in an across and a down word, unless the puzzle declares \"" +
                              kStyleKey + "\": \"" + kOpenStyle + "\"");
    }
    return errors;
}

std::vector<std::string> checkClueReuse(const std::vector<core::IpuzPuzzle>& puzzles) {
    std::vector<std::string> errors;
    std::map<std::vector<std::string>, std::string> first;  // the clue's words, where it was first seen
    for (const core::IpuzPuzzle& p : puzzles)
        for (const core::IpuzWord& w : core::wordsOf(p)) {
            const std::vector<std::string> key = words::tokens(w.clue);
            // Without this, all clues that yield no tokens would share the empty key and be
            // reported as copies of one another.
            if (key.empty()) continue;
            const std::string here = p.file + ": " + wordName(w);
            // emplace leaves an existing entry alone, so a third use is reported against the first
            // place, not the second. The key ignores which puzzle a clue is in, so a repeat within
            // one grid is found as well.
            auto [it, fresh] = first.emplace(key, here);
            if (!fresh) errors.push_back(here + ": the clue \"" + w.clue + "\" is used word for word by " + it->second);
        }
    return errors;
}

}  // namespace validator
