/*
 * Turns ipuz text into an IpuzPuzzle and lists its words. loadIpuz reads and parses the file, then
 * parseIpuz checks the nesting and hands the document to readPuzzle, which goes through header,
 * dimensions, puzzle grid, solution grid and clues. The puzzle grid has to come before the
 * solution, because a null solution cell is judged by the block flags. Bad input ends in an
 * IpuzError that starts with the file name. wordsOf and standardNumbers work on the finished
 * puzzle and take its runs and numbers from the shared grid reader.
 */
#include "core/Ipuz.hpp"

#include "core/GridWords.hpp"
#include "engine/JsonDepth.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace core {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& file, const std::string& cause) {
    throw IpuzError(file + ": " + cause);
}

// Takes 0-based indices and prints them from 1, column first: (3, 1) becomes "4x2".
std::string cellName(int col, int row) {
    return std::to_string(col + 1) + "x" + std::to_string(row + 1);
}

bool isDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A clue number may be written as 12 or as "12".
bool readNumber(const json& v, int& out) {
    if (v.is_number_integer()) {
        long long n = v.get<long long>();
        // The range is checked while the value is still a long long, so the cast to int cannot
        // change it. Zero passes, since a grid cell uses it for "no number".
        if (n < 0 || n > 100000) return false;
        out = static_cast<int>(n);
        return true;
    }
    // Digits only and at most six of them, so stoi can neither fail nor overflow; "-3", "" and
    // "1a" are refused.
    if (v.is_string() && isDigits(v.get<std::string>()) && v.get<std::string>().size() < 7) {
        out = std::stoi(v.get<std::string>());
        return true;
    }
    return false;
}

// Checks that doc[key] is a grid of height rows of width cells.
const json& grid(const json& doc, const char* key, int width, int height, const std::string& file) {
    // Once this returns, [r][c] is valid for every r below height and c below width, which the
    // loops in readPuzzle rely on. The result refers into doc and lives only as long as doc does.
    auto it = doc.find(key);
    if (it == doc.end()) fail(file, std::string("no \"") + key + "\" grid");
    if (!it->is_array()) fail(file, std::string("\"") + key + "\" is not a list of rows");
    if (static_cast<int>(it->size()) != height)
        fail(file, std::string("\"") + key + "\" has " + std::to_string(it->size()) + " rows, dimensions say " +
                       std::to_string(height));
    for (int r = 0; r < height; ++r) {
        const json& row = (*it)[r];
        if (!row.is_array())
            fail(file, std::string("\"") + key + "\" row " + std::to_string(r + 1) + " is not a list of cells");
        if (static_cast<int>(row.size()) != width)
            fail(file, std::string("\"") + key + "\" row " + std::to_string(r + 1) + " has " +
                           std::to_string(row.size()) + " cells, dimensions say " + std::to_string(width));
    }
    return *it;
}

std::vector<IpuzClue> readClues(const json& list, const std::string& direction, const std::string& file) {
    if (!list.is_array()) fail(file, "the " + direction + " clues are not a list");
    std::vector<IpuzClue> clues;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& c = list[i];
        IpuzClue clue;
        const json* number = nullptr;
        const json* text = nullptr;
        // Both accepted forms end up as two pointers into the list, so the checks below are
        // written once. Elements after the second are ignored.
        if (c.is_array() && c.size() >= 2) {
            number = &c[0];
            text = &c[1];
        } else if (c.is_object() && c.contains("number") && c.contains("clue")) {
            number = &c["number"];
            text = &c["clue"];
        } else {
            fail(file, direction + " clue " + std::to_string(i + 1) +
                           " is neither [number, \"clue\"] nor {\"number\": N, \"clue\": \"...\"}");
        }
        if (!readNumber(*number, clue.number))
            fail(file, direction + " clue " + std::to_string(i + 1) + " has no usable number");
        if (!text->is_string())
            fail(file, direction + " clue " + std::to_string(clue.number) + " has a text that is not a string");
        clue.text = text->get<std::string>();
        clues.push_back(std::move(clue));
    }
    return clues;
}

IpuzPuzzle readPuzzle(const json& doc, const std::string& file) {
    if (!doc.is_object()) fail(file, "the document is not a JSON object");

    auto kind = doc.find("kind");
    if (kind == doc.end() || !kind->is_array()) fail(file, "no \"kind\" list");
    bool crossword = false;
    for (const json& k : *kind)
        if (k.is_string() && k.get<std::string>().rfind("http://ipuz.org/crossword", 0) == 0) crossword = true;
    if (!crossword) fail(file, "\"kind\" does not name http://ipuz.org/crossword");

    auto version = doc.find("version");
    if (version == doc.end() || !version->is_string() ||
        version->get<std::string>().rfind("http://ipuz.org/v", 0) != 0)
        fail(file, "no ipuz \"version\" such as \"http://ipuz.org/v2\"");

    IpuzPuzzle p;
    p.file = file;
    if (auto t = doc.find("title"); t != doc.end() && t->is_string()) p.title = t->get<std::string>();

    auto dims = doc.find("dimensions");
    if (dims == doc.end() || !dims->is_object()) fail(file, "no \"dimensions\" object");
    auto w = dims->find("width");
    auto h = dims->find("height");
    if (w == dims->end() || h == dims->end() || !w->is_number_integer() || !h->is_number_integer())
        fail(file, "\"dimensions\" needs integer \"width\" and \"height\"");
    long long width = w->get<long long>(), height = h->get<long long>();
    // Checked before narrowing to int; it also limits the arrays below to 100 * 100 = 10000 cells.
    if (width < 1 || height < 1 || width > 100 || height > 100)
        fail(file, "dimensions " + std::to_string(width) + "x" + std::to_string(height) + " are out of range");
    p.width = static_cast<int>(width);
    p.height = static_cast<int>(height);

    // The file may choose its own block marker and empty-cell value.
    std::string block = "#";
    if (auto b = doc.find("block"); b != doc.end() && b->is_string()) block = b->get<std::string>();
    std::string empty = "0";
    if (auto e = doc.find("empty"); e != doc.end()) {
        if (e->is_string()) empty = e->get<std::string>();
        else if (e->is_number_integer()) empty = std::to_string(e->get<long long>());
    }

    const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
    // All three arrays have one entry per cell at r * width + c: in a grid 5 wide, column 3 of row
    // 2 is entry 13.
    p.numbers.assign(n, 0);
    p.blocks.assign(n, false);
    p.solution.assign(n, "");

    const json& puzzle = grid(doc, "puzzle", p.width, p.height, file);
    for (int r = 0; r < p.height; ++r) {
        for (int c = 0; c < p.width; ++c) {
            const json* cell = &puzzle[r][c];
            // A cell may be an object that wraps its content; the pointer moves to the inner value
            // so that both forms go through the same tests.
            if (cell->is_object()) {
                auto inner = cell->find("cell");
                if (inner == cell->end()) fail(file, "puzzle cell " + cellName(c, r) + " is an object without \"cell\"");
                cell = &*inner;
            }
            const std::size_t i = static_cast<std::size_t>(r) * p.width + c;
            if (cell->is_null()) {
                p.blocks[i] = true;  // an omitted cell plays no part, like a block
            } else if (cell->is_string() && cell->get<std::string>() == block) {
                p.blocks[i] = true;
            } else if (cell->is_string() && cell->get<std::string>() == empty) {
                p.numbers[i] = 0;
            } else if (int number = 0; readNumber(*cell, number)) {
                p.numbers[i] = number;
            } else {
                fail(file, "puzzle cell " + cellName(c, r) + " is " + cell->dump() +
                               ", expected a number, 0 or \"" + block + "\"");
            }
        }
    }

    const json& solution = grid(doc, "solution", p.width, p.height, file);
    for (int r = 0; r < p.height; ++r) {
        for (int c = 0; c < p.width; ++c) {
            const json* cell = &solution[r][c];
            if (cell->is_object()) {
                // "value" wins when both members are present; "cell" is only the fallback.
                auto value = cell->find("value");
                if (value == cell->end()) {
                    value = cell->find("cell");
                    if (value == cell->end())
                        fail(file, "solution cell " + cellName(c, r) + " is an object without \"value\"");
                }
                cell = &*value;
            }
            const std::size_t i = static_cast<std::size_t>(r) * p.width + c;
            if (cell->is_null()) {
                // Nothing to find here: a block if the puzzle grid says so, otherwise a hole the
                // validator reports.
                p.solution[i] = p.blocks[i] ? "#" : "";
            } else if (cell->is_string()) {
                const std::string s = cell->get<std::string>();
                // The file's own marker becomes "#" here, so users of the solution need to know
                // just one. The block flags stay as the puzzle grid set them.
                p.solution[i] = (s == block) ? "#" : s;
            } else {
                fail(file, "solution cell " + cellName(c, r) + " is " + cell->dump() + ", expected a letter or \"" +
                               block + "\"");
            }
        }
    }

    auto clues = doc.find("clues");
    if (clues == doc.end() || !clues->is_object()) fail(file, "no \"clues\" object");
    bool sawAcross = false, sawDown = false;
    for (auto it = clues->begin(); it != clues->end(); ++it) {
        // Keys may carry a label after a colon, as in "Across:Orizzontali".
        const std::string key = it.key();
        // Without a colon find gives npos and substr keeps the whole key. Directions other than
        // Across and Down are skipped without an error.
        const std::string direction = key.substr(0, key.find(':'));
        if (direction == "Across") {
            // "Across" and "Across:Orizzontali" are different JSON keys but the same direction;
            // without the flag the second list would silently replace the first.
            if (sawAcross) fail(file, "two lists of Across clues");
            sawAcross = true;
            p.across = readClues(it.value(), "Across", file);
        } else if (direction == "Down") {
            if (sawDown) fail(file, "two lists of Down clues");
            sawDown = true;
            p.down = readClues(it.value(), "Down", file);
        }
    }
    // One direction is enough. Words of the other one then get an empty clue in wordsOf.
    if (!sawAcross && !sawDown) fail(file, "\"clues\" has neither \"Across\" nor \"Down\"");
    return p;
}

}  // namespace

IpuzPuzzle parseIpuz(const json& doc, const std::string& file) {
    // A cell is printed in messages, and printing recurses once per level.
    if (engine::nestsDeeperThan(doc)) fail(file, engine::JsonTooDeep().what());
    // An IpuzError from readPuzzle is a runtime_error, so neither handler catches it and its
    // message arrives unchanged.
    try {
        return readPuzzle(doc, file);
    } catch (const json::exception& e) {
        fail(file, std::string("unexpected value: ") + e.what());
    } catch (const std::logic_error& e) {  // a number out of range, a size the grid cannot have
        fail(file, std::string("unexpected value: ") + e.what());
    }
}

IpuzPuzzle loadIpuz(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be opened");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Some sites serve ipuz wrapped as ipuz({...}); take the object inside.
    if (std::size_t start = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
        start != std::string::npos && text.compare(start, 5, "ipuz(") == 0) {
        // The last parenthesis is searched for, because clue texts may contain some; whatever
        // follows it, such as a semicolon, is dropped. For "ipuz({})" start is 0 and end is 7,
        // which leaves the two characters "{}".
        std::size_t end = text.rfind(')');
        if (end != std::string::npos && end > start + 5) text = text.substr(start + 5, end - start - 5);
    }
    json doc;
    try {
        doc = engine::parseJsonBounded(text);
    } catch (const engine::JsonTooDeep& e) {
        fail(path, "not a puzzle: " + std::string(e.what()));
    } catch (const json::exception& e) {
        // A syntax error, or a number no double holds (1e1111). Drop the library's
        // "[json.exception.parse_error.101] " prefix: the rest says where and why.
        std::string why = e.what();
        if (std::size_t close = why.find("] "); why.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            why = why.substr(close + 2);
        fail(path, "not valid JSON: " + why);
    }
    return parseIpuz(doc, path);
}

std::vector<IpuzWord> wordsOf(const IpuzPuzzle& p) {
    std::vector<IpuzWord> words;
    // The first clue with the number wins, and no match gives an empty text.
    auto clueFor = [](const std::vector<IpuzClue>& clues, int number) -> std::string {
        for (const IpuzClue& c : clues)
            if (c.number == number) return c.text;
        return {};
    };
    for (const GridRun& run : gridRuns(p.width, p.height, [&](int c, int r) { return !p.isBlock(c, r); })) {
        const int dc = run.across ? 1 : 0, dr = run.across ? 0 : 1;
        IpuzWord word;
        word.across = run.across;
        word.col = run.col;
        word.row = run.row;
        word.length = run.length;
        // This is the number printed in the file, not the standard one, because the file's clues
        // refer to its own numbering.
        word.number = p.numbers[static_cast<std::size_t>(run.row) * p.width + run.col];
        // Each cell adds its whole text, so the answer's size can differ from length when a cell
        // holds several letters or none.
        for (int k = 0; k < run.length; ++k) word.answer += p.letter(run.col + dc * k, run.row + dr * k);
        // The direction picks the list, since an across and a down word may share a number.
        word.clue = clueFor(run.across ? p.across : p.down, word.number);
        words.push_back(std::move(word));
    }
    return words;
}

// Only the block pattern counts here; p.numbers is not consulted, so the result can be compared
// with it entry by entry.
std::vector<int> standardNumbers(const IpuzPuzzle& p) {
    return gridNumbers(p.width, p.height, [&](int c, int r) { return !p.isBlock(c, r); });
}

}  // namespace core
