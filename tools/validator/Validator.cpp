/*
 * Checks crossword files and sorts what it finds into refusals, excused refusals and notes.
 * Control starts in validate: it loads the word lists, gathers the files, checks each puzzle
 * alone, then compares the puzzles with each other. Each check returns its errors as text, and an
 * empty list means it found nothing. Only at the end are these messages narrowed to a single
 * puzzle, if one was asked for, and matched against the exception lists. That last step reads the
 * puzzle's name from the start of the message, so a check must begin its messages with the path.
 */
#include "tools/validator/Validator.hpp"

#include "core/PlayablePuzzle.hpp"
#include "engine/JsonDepth.hpp"
#include "tools/validator/EditorChecks.hpp"
#include "tools/validator/GameChecks.hpp"
#include "tools/validator/LemmaChecks.hpp"
#include "tools/validator/Lexicons.hpp"
#include "tools/validator/RuleLists.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace validator {

namespace {

namespace fs = std::filesystem;

// Cells are counted from 0 in the code and from 1 in messages, column first: column 0, row 2 is
// "1x3".
std::string cellName(int col, int row) { return std::to_string(col + 1) + "x" + std::to_string(row + 1); }

// An empty answer is not all letters, though all_of alone would say so.
bool allLetters(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Lists a few items, then says how many more there are.
std::string someOf(const std::vector<std::string>& items, std::size_t shown = 8) {
    // With ten items and the default limit, eight are listed and " and 2 more" follows.
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < shown; ++i) out += (i ? ", " : "") + items[i];
    if (items.size() > shown) out += " and " + std::to_string(items.size() - shown) + " more";
    return out;
}

// Forward slashes on every platform, so that paths compare equal to those written in the index and
// messages read the same everywhere.
std::string slashes(const fs::path& p) { return p.generic_string(); }

// Read after the file has loaded as a puzzle, so it is valid JSON.
bool declaresOpenStyle(const std::string& file) {
    // The style is read from the file's own JSON because the check needs the raw key. A parse
    // failure here counts as not open; it doesn't stop the run.
    std::ifstream in(file, std::ios::binary);
    try {
        // The order matters: indexing a const object by a missing key is undefined in this
        // library, so contains() must come first.
        const nlohmann::json doc = engine::parseJsonBounded(in);
        return doc.is_object() && doc.contains(kStyleKey) && doc[kStyleKey] == kOpenStyle;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Names a word the way messages show it, for example "1 Orizzontale CASA (1x1)": number,
// direction, answer and starting cell.
std::string wordName(const core::IpuzWord& w) {
    return std::to_string(w.number) + (w.across ? " Orizzontale " : " Verticale ") + w.answer + " (" +
           cellName(w.col, w.row) + ")";
}

// Checks one grid by itself: cells, numbering, clues, answers, then its overall look. Errors pile
// up and no section stops the next, so one run shows all that is wrong. The grid's vectors must
// hold width times height items, row after row, since they are indexed without a bounds check.
std::vector<std::string> checkPuzzle(const core::IpuzPuzzle& p, const WordLists& lists) {
    std::vector<std::string> errors;
    const std::string& f = p.file;
    auto error = [&](const std::string& where, const std::string& cause) { errors.push_back(f + ": " + where + ": " + cause); };

    // Cells: letters and blocks.
    for (int r = 0; r < p.height; ++r)
        for (int c = 0; c < p.width; ++c) {
            // Row by row: in a grid 5 wide, column 2 of row 1 is item 1 * 5 + 2 = 7.
            const std::size_t i = static_cast<std::size_t>(r) * p.width + c;
            const std::string& s = p.solution[i];
            const std::string where = "cell " + cellName(c, r);
            if (p.blocks[i] && s != "#") error(where, "a block in the puzzle grid but " + quoted(s) + " in the solution");
        }
    // The rule the game loads puzzles by: a letter A-Z in every playing cell, and a word at least.
    for (const core::PuzzleFault& fault : core::playabilityFaults(p)) error(fault.where, fault.cause);

    // Numbering.
    const std::vector<int> standard = core::standardNumbers(p);
    // Compares the number in the file with the standard one for every cell. 0 means no number,
    // which is why a missing, a needless and a differing number get separate messages.
    for (int r = 0; r < p.height; ++r)
        for (int c = 0; c < p.width; ++c) {
            const std::size_t i = static_cast<std::size_t>(r) * p.width + c;
            if (p.numbers[i] == standard[i]) continue;
            const std::string where = "cell " + cellName(c, r);
            if (standard[i] == 0)
                error(where, "numbered " + std::to_string(p.numbers[i]) + " but starts no word");
            else if (p.numbers[i] == 0)
                error(where, "starts a word but has no number (standard numbering gives " + std::to_string(standard[i]) + ")");
            else
                error(where, "numbered " + std::to_string(p.numbers[i]) + ", standard numbering gives " +
                                 std::to_string(standard[i]));
        }

    // Words and clues.
    const std::vector<core::IpuzWord> words = core::wordsOf(p);
    // Across and down are matched separately, because one number may start a word in both
    // directions and then needs a clue in each.
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        const std::vector<core::IpuzClue>& clues = across ? p.across : p.down;
        const std::string direction = across ? "Orizzontale" : "Verticale";
        std::map<int, int> clueCount;
        for (const core::IpuzClue& clue : clues) ++clueCount[clue.number];
        std::set<int> wordNumbers;
        for (const core::IpuzWord& w : words) {
            if (w.across != across) continue;
            wordNumbers.insert(w.number);
            // The three faults exclude each other, so a word gets at most one of these messages.
            // Its clue text is looked at only when there is exactly one clue.
            const int n = clueCount.count(w.number) ? clueCount[w.number] : 0;
            if (n == 0) error(wordName(w), "no clue");
            else if (n > 1) error(wordName(w), std::to_string(n) + " clues, one expected");
            else if (blank(w.clue)) error(wordName(w), "the clue is empty");
        }
        // Reports each number without a word once, quoting its first clue, even when several clues
        // carry it.
        std::set<int> reported;
        for (const core::IpuzClue& clue : clues) {
            if (wordNumbers.count(clue.number) || !reported.insert(clue.number).second) continue;
            std::string where = std::to_string(clue.number) + " " + direction + " " + quoted(clue.text);
            // Adds every cell that bears the number, to help tell a clue filed under the wrong
            // direction from one whose number is nowhere in the grid.
            for (int i = 0; i < p.width * p.height; ++i)
                if (p.numbers[i] == clue.number) where += " (" + cellName(i % p.width, i / p.width) + ")";
            error(where, std::string("a clue with no word: no ") + (across ? "across" : "down") +
                             " word starts at a cell numbered " + std::to_string(clue.number));
        }
    }

    // Answers.
    std::map<std::string, const core::IpuzWord*> firstUse;
    // Answers found only in the extra list. One that is also in the dictionary doesn't count
    // towards the 10% limit below.
    std::vector<std::string> fromExtras;
    int answers = 0;
    for (const core::IpuzWord& w : words) {
        if (!allLetters(w.answer)) continue;  // its cells are reported above
        ++answers;
        const bool inDictionary = lists.dictionary.count(w.answer) != 0;
        const bool inExtras = lists.extras.count(w.answer) != 0;
        if (!inDictionary && !inExtras)
            error(wordName(w), "not in the dictionary nor in " + lists.extrasName);
        else if (!inDictionary)
            fromExtras.push_back(w.answer);
        // emplace leaves an existing entry alone, so a third use is still compared with the first.
        // The stored pointers stay good because `words` is const and isn't resized.
        auto [it, first] = firstUse.emplace(w.answer, &w);
        if (!first) error(wordName(w), "the answer repeats " + wordName(*it->second));
        if (!blank(w.clue)) {
            // Compares whole tokens, so an answer that is merely part of a longer word in the clue
            // passes. The break keeps it to one error however often the answer occurs.
            for (const std::string& token : words::tokens(w.clue))
                if (token == w.answer) {
                    error(wordName(w), "the clue " + quoted(w.clue) + " contains the answer");
                    break;
                }
        }
    }

    // Content rules: a real crossword's look, and few answers outside the dictionary.
    if (p.width > 5 || p.height > 5) {
        // Grids up to 5x5 are exempt from the look rules. One side above 5 is enough to be
        // checked, so 5x6 is.
        const int cells = p.width * p.height;
        const int black = static_cast<int>(std::count(p.blocks.begin(), p.blocks.end(), true));
        // Multiplied out to avoid rounding: of 225 cells, 56 black pass (224) and 57 fail (228).
        // The percentage in the message is rounded down, so 57 reads as 25%.
        if (black * 4 > cells)
            error("grid", std::to_string(black) + " of " + std::to_string(cells) + " cells are black (" +
                              std::to_string(black * 100 / cells) + "%), at most 25%");
        std::vector<std::string> asymmetric;
        for (int i = 0; i < cells; ++i) {
            // A half turn sends cell i to cells - 1 - i: in 15x15, cell 0 pairs with 224. Taking
            // only i < j visits each pair once and leaves out the centre, cell 112, which is its
            // own partner.
            const int j = cells - 1 - i;
            if (i < j && p.blocks[i] != p.blocks[j])
                asymmetric.push_back(cellName(i % p.width, i / p.width) + "/" + cellName(j % p.width, j / p.width));
        }
        if (!asymmetric.empty())
            error("grid", "black cells are not symmetric under a half turn: " + someOf(asymmetric) +
                              " differ (one black, the other white)");
    }
    // Also in whole numbers: of 40 answers, 4 from the extra list pass and 5 fail, since 50 is
    // more than 40. Unlike the look rules, this holds for small grids too.
    if (answers > 0 && static_cast<int>(fromExtras.size()) * 10 > answers)
        error("answers", std::to_string(fromExtras.size()) + " of " + std::to_string(answers) + " come from " +
                             lists.extrasName + ", at most 10%: " + someOf(fromExtras));
    return errors;
}

// Compares every pair of grids of the same size and reports the long answers they share. `answers`
// runs parallel to `puzzles`, one set per puzzle at the same index, so a puzzle must not be
// skipped in the first loop.
std::vector<std::string> checkCross(const std::vector<core::IpuzPuzzle>& puzzles) {
    std::vector<std::string> errors;
    std::vector<std::set<std::string>> answers;
    for (const core::IpuzPuzzle& p : puzzles) {
        // A set, because set_intersection below needs sorted input without repeats. An answer used
        // twice within one grid is checkPuzzle's concern.
        std::set<std::string> long4;
        for (const core::IpuzWord& w : core::wordsOf(p))
            if (w.length >= 4) long4.insert(w.answer);
        answers.push_back(std::move(long4));
    }
    // Starting b after a takes each pair once, so a clash is reported under the earlier puzzle and
    // names the later one.
    for (std::size_t a = 0; a < puzzles.size(); ++a)
        for (std::size_t b = a + 1; b < puzzles.size(); ++b) {
            // Width and height must both match: 13x15 and 15x13 are different sizes here.
            if (puzzles[a].width != puzzles[b].width || puzzles[a].height != puzzles[b].height) continue;
            std::vector<std::string> shared;
            std::set_intersection(answers[a].begin(), answers[a].end(), answers[b].begin(), answers[b].end(),
                                  std::back_inserter(shared));
            // A player who goes through every grid of a size should never meet a long answer twice.
            if (!shared.empty())
                errors.push_back(puzzles[a].file + ": shares " + std::to_string(shared.size()) +
                                 (shared.size() == 1 ? " answer" : " answers") + " of four letters or more with " +
                                 puzzles[b].file + " (both " + std::to_string(puzzles[a].width) + "x" +
                                 std::to_string(puzzles[a].height) + "), none may repeat: " + someOf(shared));
        }
    return errors;
}

// Checks the folder's index.json against the files found there. `ipuzFiles` must be relative to
// `dir` with forward slashes, because the names are compared as plain text with each entry's
// "file". A document that can't be read as a list ends the check at once; a bad entry only ends
// its own.
std::vector<std::string> checkIndex(const std::string& dir, const std::vector<std::string>& ipuzFiles) {
    std::vector<std::string> errors;
    const std::string path = slashes(fs::path(dir) / "index.json");
    auto error = [&](const std::string& cause) { errors.push_back(path + ": " + cause); };
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error("cannot be opened");
        return errors;
    }
    nlohmann::json doc;
    try {
        // Malformed text and nesting beyond the limit throw different types, so both are caught
        // here. Either becomes an ordinary error of this index and the other checks still run.
        doc = engine::parseJsonBounded(in);
    } catch (const nlohmann::json::exception& e) {
        error(std::string("not valid JSON: ") + e.what());
        return errors;
    } catch (const engine::JsonTooDeep& e) {
        error(e.what());
        return errors;
    }
    if (!doc.is_object()) {
        error("not a JSON object");
        return errors;
    }
    // A wrong version is reported but doesn't end the check, since the entries can still be
    // examined.
    if (!doc.contains("version") || doc["version"] != 2) error("\"version\" must be 2");
    if (!doc.contains("puzzles") || !doc["puzzles"].is_array()) {
        error("no \"puzzles\" list");
        return errors;
    }
    std::set<std::string> listed;
    std::map<std::string, std::string> numbered;  // mode, size and nCruciverba -> the entry that has them
    const auto& list = doc["puzzles"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        const std::string where = "entry " + std::to_string(i + 1);
        if (!e.is_object()) {
            error(where + " is not an object");
            continue;
        }
        bool ok = true;
        // All five keys are looked at before the entry is dropped, so one run names every missing
        // one. The get<std::string>() calls further down rely on this test and would throw on
        // another type.
        for (const char* key : {"scene", "file", "mode", "nCruciverba", "tag"})
            if (!e.contains(key) || !e[key].is_string() || e[key].get<std::string>().empty()) {
                error(where + ": \"" + key + "\" must be a non-empty string");
                ok = false;
            }
        if (!ok) continue;
        const std::string file = e["file"].get<std::string>();
        const std::string named = where + " (scene " + quoted(e["scene"].get<std::string>()) + ")";
        // A repeated file is still checked further. Its second entry may also clash on mode, size
        // and number.
        if (!listed.insert(file).second) error(named + ": file " + file + " is listed twice");
        if (!fs::is_regular_file(fs::path(dir) / file)) {
            error(named + ": file " + file + " does not exist");
            continue;
        }
        std::string mode = "classica";
        if (e.contains("mode")) {
            // The two modes are compared exactly, capitals included: "avventura" is refused.
            if (!e["mode"].is_string() || (e["mode"] != "classica" && e["mode"] != "Avventura")) {
                error(named + ": \"mode\" must be \"classica\" or \"Avventura\"");
                continue;
            }
            mode = e["mode"].get<std::string>();
        }
        std::string size;
        try {
            // The size comes from the grid itself, not from anything the index says, so the whole
            // puzzle is loaded here.
            const core::IpuzPuzzle p = core::loadIpuz(slashes(fs::path(dir) / file));
            size = std::to_string(p.width) + "x" + std::to_string(p.height);
        } catch (const core::IpuzError&) {
            continue;  // reported with the puzzle itself
        }
        // The number is compared as text, so "3" and "03" are different. A key looks like
        // "classica 15x15 3"; the same number may be used again in another mode or size.
        const std::string number = e["nCruciverba"].get<std::string>();
        auto [it, fresh] = numbered.emplace(mode + " " + size + " " + number, named);
        if (!fresh)
            error(named + ": nCruciverba " + quoted(number) + " is already used by " + it->second + ", also " + mode +
                  " " + size + "; the two would share their saved letters");
    }
    // The reverse direction: files on disk that no entry names. The message starts with the
    // puzzle's path, not the index's, so the later steps count it as that puzzle's refusal.
    for (const std::string& f : ipuzFiles)
        if (!listed.count(f)) errors.push_back(slashes(fs::path(dir) / f) + ": not listed in " + path);
    return errors;
}

// Runs everything in a fixed order: lists, files, single puzzles, comparisons, then the sorting of
// refusals. Faults in a puzzle or a list line go into the report, while a path that doesn't exist
// throws and ends the run without one.
Report validate(const Options& options) {
    Report report;
    WordLists lists;
    for (std::string& w : words::loadDictionary(options.dictionary)) lists.dictionary.insert(std::move(w));
    // Optional: without the extra list, every answer must be in the dictionary.
    if (!options.extras.empty()) {
        words::ExtraList extras = words::loadExtras(options.extras);
        lists.extrasName = fs::path(options.extras).filename().string();
        for (std::string& e : extras.errors) report.errors.push_back(std::move(e));
        for (words::Extra& e : extras.entries) lists.extras.emplace(e.word, std::move(e));
    }
    // Stays empty when no file is given, and then no pair of look-alikes is excused. The checks
    // below take its address, so it must outlive the loop over the files.
    StemExceptions stems;
    if (!options.stemExceptions.empty()) {
        stems = loadStemExceptions(options.stemExceptions);
        for (std::string& e : stems.errors) report.errors.push_back(std::move(e));
    }

    std::vector<std::string> files;
    for (const std::string& path : options.paths) {
        if (fs::is_directory(path)) {
            // The same files under two names: `found` to open them, `relative` to compare with the
            // index. They are sorted separately, so don't pair them by position.
            std::vector<std::string> found, relative;
            for (auto it = fs::recursive_directory_iterator(path); it != fs::recursive_directory_iterator(); ++it) {
                if (it->is_directory() && it->path().filename() == "test-fixtures") {
                    it.disable_recursion_pending();  // broken on purpose, for the tests
                    continue;
                }
                if (it->is_regular_file() && it->path().extension() == ".ipuz") {
                    found.push_back(slashes(it->path()));
                    relative.push_back(slashes(fs::relative(it->path(), path)));
                }
            }
            // Directory iteration has no set order; sorting makes the report come out the same on
            // each run.
            std::sort(found.begin(), found.end());
            std::sort(relative.begin(), relative.end());
            files.insert(files.end(), found.begin(), found.end());
            if (fs::exists(fs::path(path) / "index.json"))
                for (std::string& e : checkIndex(path, relative)) report.errors.push_back(std::move(e));
        } else if (fs::is_regular_file(path)) {
            // A file named directly is taken whatever its extension, and no index is checked for
            // it.
            files.push_back(path);
        } else {
            throw std::runtime_error(path + ": no such file or directory");
        }
    }

    // The puzzle asked for takes the place of any file of the same name, wherever it lies. So a
    // draft can be checked against the rest of the collection without being compared with its own
    // older copy. It goes in last, after the others.
    if (!options.only.empty()) {
        if (!fs::is_regular_file(options.only)) throw std::runtime_error(options.only + ": no such file");
        const std::string name = fs::path(options.only).filename().string();
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [&](const std::string& f) { return fs::path(f).filename().string() == name; }),
                    files.end());
        files.push_back(options.only);
    }

    Lexicons lexicons;
    // The lemma checks, the measures and the checks of the whole game all need the lexicon;
    // without its folder they are left out.
    const bool lemmas = !options.lexicon.empty();
    if (lemmas) lexicons = loadLexicons(options.lexicon, options.literary);

    std::vector<core::IpuzPuzzle> puzzles;
    for (const std::string& file : files) {
        // Counted before loading, so a file that fails to load is included in the total.
        ++report.puzzles;
        try {
            core::IpuzPuzzle p = core::loadIpuz(file);
            // The errors are added check by check. If a later step throws IpuzError, those already
            // added stay in the report.
            for (std::string& e : checkPuzzle(p, lists)) report.errors.push_back(std::move(e));
            EditorOptions editor;
            editor.openStyle = declaresOpenStyle(file);
            editor.stems = &stems;
            for (std::string& e : checkEditor(p, editor)) report.errors.push_back(std::move(e));
            if (lemmas)
                for (std::string& e : checkLemmas(p, lexicons, &stems)) report.errors.push_back(std::move(e));
            if (lemmas && options.measures) report.measures.push_back(measure(p, lexicons));
            // Moved last, as the checks above still read `p`. A puzzle that failed to load never
            // gets here and takes no part in the comparisons.
            puzzles.push_back(std::move(p));
        } catch (const core::IpuzError& e) {
            report.errors.push_back(e.what());
        }
    }
    // These need the whole collection, so they wait until every file has been loaded.
    if (options.cross) {
        for (std::string& e : checkCross(puzzles)) report.errors.push_back(std::move(e));
        for (std::string& e : checkClueReuse(puzzles)) report.errors.push_back(std::move(e));
        if (lemmas)
            for (std::string& e : checkGame(puzzles, lexicons)) report.errors.push_back(std::move(e));
    }

    // One puzzle asked for: its refusals alone, and only its lines of the lists.
    const std::string onlyName = options.only.empty() ? "" : fs::path(options.only).filename().string();
    // Narrowed only after the comparisons, which need the other puzzles. The count is set to 1
    // even though the others were loaded too.
    if (!onlyName.empty()) {
        report.puzzles = 1;
        // A mention inside a message must follow a space or an opening bracket, so asking for
        // 1.ipuz doesn't bring in a message that names 11.ipuz.
        std::vector<std::string> kept;
        // Its own refusals, and those of another puzzle that name it (a near copy of its clue).
        for (std::string& e : report.errors)
            if (refusalPuzzle(e) == onlyName || e.find(" " + onlyName) != std::string::npos ||
                e.find("(" + onlyName) != std::string::npos)
                kept.push_back(std::move(e));
        report.errors = std::move(kept);
    }
    RuleList exceptions, awaiting;
    if (!options.ruleExceptions.empty()) exceptions = loadRuleExceptions(options.ruleExceptions);
    // A strict run doesn't read this file at all, so faults in its lines go unreported then. The
    // true exceptions apply in both kinds of run.
    if (!options.awaiting.empty() && !options.strict) awaiting = loadAwaiting(options.awaiting);
    // Lines for puzzles not checked here are no one's business in this run.
    std::set<std::string> checked;
    // By file name alone, since that is how the lists name a puzzle.
    for (const std::string& f : files) checked.insert(fs::path(f).filename().string());
    for (RuleList* list : {&exceptions, &awaiting}) {
        // Added after the narrowing above, so a faulty list line is reported even when one puzzle
        // was asked for. These messages carry no closing tag, so no exception can excuse them.
        for (std::string& e : list->errors) report.errors.push_back(std::move(e));
        // Must come before the sorting: an entry for a puzzle outside this run would match no
        // refusal and be noted as stale, with the advice to remove a line that may still be
        // needed.
        list->entries.erase(std::remove_if(list->entries.begin(), list->entries.end(),
                                           [&](const RuleEntry& e) {
                                               return onlyName.empty() ? checked.count(e.puzzle) == 0 : e.puzzle != onlyName;
                                           }),
                            list->entries.end());
    }
    // Passes null, not an empty list, when awaiting lines don't count. The messages are copied
    // into the result, so report.errors can be replaced on the next line with what is still
    // refused.
    Sorted sorted = sortRefusals(report.errors, exceptions, options.awaiting.empty() || options.strict ? nullptr : &awaiting);
    report.errors = std::move(sorted.refused);
    report.awaiting = std::move(sorted.awaiting);
    report.excepted = std::move(sorted.excepted);
    // Stale lines are notes and not errors: they ask for a list to be tidied and don't join the
    // refusals.
    report.notes = std::move(sorted.stale);
    return report;
}

}  // namespace validator
