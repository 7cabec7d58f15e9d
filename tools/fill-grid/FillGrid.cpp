// fill-grid: fills a pattern of black cells with Italian words, for puzzle authors.
// Usage is printed by --help; docs/puzzles.md walks through authoring a puzzle with it.

#include "core/Ipuz.hpp"
#include "tools/filler/Filler.hpp"
#include "tools/filler/WordSources.hpp"
#include "tools/validator/Stems.hpp"
#include "tools/words/Morphology.hpp"
#include "tools/words/Words.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <unordered_map>
#include <sstream>
#include <stdexcept>

namespace {

// One literal, joined with the INCROCI_ macros at compile time, so --help shows the same default
// paths that main() starts from. The defaults of 10 seconds and 30 tries are written out here and
// set again in main(), and the exit codes match its returns: change both places together.
const char* const kUsage =
    "usage: fill-grid [options] PATTERN\n"
    "\n"
    "PATTERN is a text file, one line per row: '.' a white cell, '#' a black cell.\n"
    "Prints the filled grid and its words. Exit 0 when filled, 1 when a complete search proved it\n"
    "cannot be filled, 2 on bad input, 3 when the time or node budget ran out first (try again with\n"
    "more --seconds or another --seed).\n"
    "\n"
    "  --dict PATH         Italian word list (default " INCROCI_DICTIONARY ")\n"
    "  --extra PATH        extra words with tag and reason (default " INCROCI_EXTRAS ")\n"
    "  --everyday          leave out the verb forms weekly puzzles avoid: passato remoto, futures,\n"
    "                      conditionals, imperfect subjunctives, verbs with pronouns attached\n"
    "  --prefer FILE       words to use first, one a line; repeatable. The game's list of common\n"
    "                      words (" INCROCI_COMMON_WORDS ") is always used\n"
    "  --exclude PATH      words not to use: a list (one a line), an .ipuz (its answers) or a\n"
    "                      directory (answers of 4+ letters of its .ipuz of the same size); repeatable\n"
    "  --size-lemmas DIR   leave out the words whose lemma is already in two puzzles of this size in\n"
    "                      DIR, as validate-puzzles --cross allows (the --ipuz file not counted);\n"
    "                      repeatable\n"
    "  --pin R,C,DIR,WORD  put WORD in the word running DIR (across or down) from row R, column C,\n"
    "                      counted from 1; repeatable\n"
    "  --seed N            random seed; another seed gives another fill (default 1)\n"
    "  --seconds S         give up after S seconds (default 10)\n"
    "  --nodes N           give up after N search steps (default no limit)\n"
    "  --tries N           make up to N fills within the time and print the one whose rarest\n"
    "                      word is most common (default 30)\n"
    "  --lexicon DIR       the npm lexicons that rank words by everyday use (default\n"
    "                      " INCROCI_LEXICON_DIR "); rare verb forms, truncations, variant\n"
    "                      spellings and words of poetry weigh less\n"
    "  --ipuz OUT          also write a skeleton ipuz with the solution and empty clues\n"
    "\n"
    "A fill never holds one word in two forms (IRA and IRE) nor, with the lexicons, two words of one\n"
    "lemma (VADO and ANDREI), as validate-puzzles asks, save the pairs listed in\n"
    "  " INCROCI_STEM_EXCEPTIONS ".\n";

// Ends the program with status 2. Being noreturn, it can stand where a value is due, as at the end
// of number() in main(), and code after a failed check does not run.
[[noreturn]] void usageError(const std::string& message) {
    std::cerr << "fill-grid: " << message << "\n\n" << kUsage;
    std::exit(2);
}

// Reads one --pin value: "3,5,down,casa" gives row 2, column 4, across false and the folded word.
// A value that fails a check ends the program here, so the caller needs no error path.
filler::Pin parsePin(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    if (parts.size() != 4) usageError("--pin \"" + text + "\" is not ROW,COL,across|down,WORD");
    filler::Pin pin;
    try {
        // Authors count from 1, the filler from 0. stoi throws on text that does not start with a
        // number and on one out of range, and both end in the usage error below.
        pin.row = std::stoi(parts[0]) - 1;
        pin.col = std::stoi(parts[1]) - 1;
    } catch (const std::exception&) {
        usageError("--pin \"" + text + "\": row and column must be numbers");
    }
    if (parts[2] == "across" || parts[2] == "a") pin.across = true;
    else if (parts[2] == "down" || parts[2] == "d") pin.across = false;
    else usageError("--pin \"" + text + "\": direction must be across or down");
    // Folded before use, since main() looks this form up in the lexicon. An empty result is how
    // text that is not letters only shows itself.
    pin.word = words::fold(parts[3]);
    if (pin.word.empty()) usageError("--pin \"" + text + "\": the word must be letters only");
    return pin;
}

bool isIpuz(const std::filesystem::path& p) { return p.extension() == ".ipuz"; }

// The puzzles of the pattern's size in a folder, but the one being written: re-filling a puzzle
// must not be held back by its own old answers.
std::vector<core::IpuzPuzzle> sameSizePuzzles(const std::string& dir, const filler::Pattern& pattern,
                                              const std::string& ipuzOut) {
    namespace fs = std::filesystem;
    // Only the file name is compared, so a puzzle of this name in any subfolder is passed over.
    // Without --ipuz the path is empty and nothing is skipped on this ground.
    const fs::path own = ipuzOut.empty() ? fs::path() : fs::path(ipuzOut).filename();
    std::vector<core::IpuzPuzzle> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file() || !isIpuz(entry.path())) continue;
        if (entry.path().string().find("test-fixtures") != std::string::npos) continue;
        if (!own.empty() && entry.path().filename() == own) continue;
        // The size is inside the file, so each puzzle that gets this far is parsed before it can
        // be kept or dropped.
        core::IpuzPuzzle p = core::loadIpuz(entry.path().string());
        if (p.width == pattern.width && p.height == pattern.height) out.push_back(std::move(p));
    }
    return out;
}

void addExcluded(const std::string& path, const filler::Pattern& pattern, const std::string& ipuzOut,
                 std::unordered_set<std::string>& out) {
    if (std::filesystem::is_directory(path)) {
        for (const core::IpuzPuzzle& p : sameSizePuzzles(path, pattern, ipuzOut))
            for (const core::IpuzWord& w : core::wordsOf(p))
                if (w.length >= 4) out.insert(w.answer);
    } else if (isIpuz(path)) {
        for (const core::IpuzWord& w : core::wordsOf(core::loadIpuz(path))) out.insert(w.answer);
    } else {
        for (std::string& w : words::loadPlainList(path)) out.insert(std::move(w));
    }
}

// Answers of three letters or more that are not articles, pronouns or prepositions: the ones whose
// lemma may stand in at most two puzzles of a size.
bool countsForSize(const std::string& word, const words::Morphology& m) {
    if (word.size() < 3) return false;
    // One Function reading is enough to free a word, whatever else it can be. A word with no
    // reading counts.
    for (const words::Reading& r : m.readings(word))
        if (r.kind == words::Reading::Kind::Function) return false;
    return true;
}

// Every word of the lexicon whose lemma two puzzles of the folders already use.
void addFullLemmas(const std::vector<std::string>& dirs, const filler::Pattern& pattern, const std::string& ipuzOut,
                   const filler::LoadedWords& loaded, std::unordered_set<std::string>& out) {
    // Returns before the morphology check, so the lexicons are required only when --size-lemmas is
    // used.
    if (dirs.empty()) return;
    if (!loaded.morphology) throw std::runtime_error("--size-lemmas needs the lexicons (see --lexicon)");
    const words::Morphology& m = *loaded.morphology;
    std::unordered_map<std::string, int> uses;  // lemma -> puzzles
    for (const std::string& dir : dirs) {
        if (!std::filesystem::is_directory(dir)) throw std::runtime_error("--size-lemmas " + dir + ": not a folder");
        for (const core::IpuzPuzzle& p : sameSizePuzzles(dir, pattern, ipuzOut)) {
            // Starts empty for each puzzle, so a lemma counts once however many of its forms are
            // there: VADO and ANDREI in one grid add 1, not 2.
            std::unordered_set<std::string> seen;
            for (const core::IpuzWord& w : core::wordsOf(p))
                if (countsForSize(w.answer, m) && seen.insert(m.lemma(w.answer)).second) ++uses[m.lemma(w.answer)];
        }
    }
    for (const auto& [word, weight] : loaded.lexicon.all()) {
        if (!countsForSize(word, m)) continue;
        const auto u = uses.find(m.lemma(word));
        // One earlier use leaves room for this fill to be the second. At two, each counted form of
        // the lemma in the lexicon is barred, since the search excludes by word and not by lemma.
        if (u != uses.end() && u->second >= 2) out.insert(word);
    }
}

}  // namespace

// Reads the options, loads the pattern and words, fills, then prints. The grid and word lists go
// to standard output, while warnings, errors and figures go to standard error, so the fill can be
// redirected to a file without them.
int main(int argc, char** argv) {
    filler::WordSources sources;
    sources.dictionary = INCROCI_DICTIONARY;
    sources.extras = INCROCI_EXTRAS;
    // First in a list that --prefer only adds to, so it is used whatever the options say.
    sources.prefer.push_back(INCROCI_COMMON_WORDS);
    sources.lexicon = INCROCI_LEXICON_DIR;
    sources.literary = INCROCI_LITERARY;
    std::vector<std::string> excludes, sizeLemmaDirs;
    std::string patternPath, ipuzOut;
    filler::FillOptions options;
    options.seconds = 10;
    options.tries = 30;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value, so the loop does not read it as an option or as the pattern.
        // Whatever follows is taken, even if it starts with a dash.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usageError(arg + " needs a value");
            return argv[++i];
        };
        // The option's value read by `parse` (std::stoi and the like); anything else is a usage error.
        auto number = [&](auto parse) {
            // The result type is that of parse, so one helper serves unsigned, double, long and
            // int. value() exits by itself when nothing follows, so the catch is for failed
            // conversions.
            const std::string v = value();
            try {
                return parse(v);
            } catch (const std::exception&) {
                usageError(arg + " \"" + v + "\" is not a number");
            }
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--dict") {
            sources.dictionary = value();
        } else if (arg == "--extra") {
            sources.extras = value();
        } else if (arg == "--everyday") {
            sources.minWeight = filler::kEverydayMinWeight;
        } else if (arg == "--lexicon") {
            sources.lexicon = value();
        } else if (arg == "--prefer") {
            sources.prefer.push_back(value());
        } else if (arg == "--exclude") {
            excludes.push_back(value());
        } else if (arg == "--size-lemmas") {
            sizeLemmaDirs.push_back(value());
        } else if (arg == "--pin") {
            options.pins.push_back(parsePin(value()));
        } else if (arg == "--seed") {
            // The lambda is needed because std::stoull is overloaded for string and wstring, so
            // its bare name cannot be deduced as an auto argument.
            options.seed = number([](const std::string& v) { return std::stoull(v); });
        } else if (arg == "--seconds") {
            options.seconds = number([](const std::string& v) { return std::stod(v); });
            if (options.seconds <= 0) usageError("--seconds must be more than 0");
        } else if (arg == "--nodes") {
            options.nodeLimit = number([](const std::string& v) { return std::stol(v); });
            if (options.nodeLimit < 1) usageError("--nodes must be at least 1");
        } else if (arg == "--tries") {
            options.tries = number([](const std::string& v) { return std::stoi(v); });
            if (options.tries < 1) usageError("--tries must be at least 1");
        } else if (arg == "--ipuz") {
            ipuzOut = value();
        } else if (!arg.empty() && arg[0] == '-') {
            // Reached only after the known options. A pattern whose name starts with a dash has to
            // be given with a folder, as ./-name.
            usageError("unknown option " + arg);
        } else if (patternPath.empty()) {
            patternPath = arg;
        } else {
            usageError("one pattern at a time (got " + patternPath + " and " + arg + ")");
        }
    }
    if (patternPath.empty()) usageError("no pattern file");

    filler::Pattern pattern;
    filler::LoadedWords loaded;
    try {
        // Comes first because the folder exclusions below compare puzzle sizes with it.
        pattern = filler::loadPattern(patternPath);
        // A missing extras file at the default place just means there are none yet.
        if (sources.extras == INCROCI_EXTRAS && !std::filesystem::exists(sources.extras)) sources.extras.clear();
        loaded = filler::loadWords(sources);
        for (const std::string& path : excludes) addExcluded(path, pattern, ipuzOut, options.exclude);
        // Needs the lexicon and its morphology, so it must follow loadWords(). It adds to the same
        // set as --exclude.
        addFullLemmas(sizeLemmaDirs, pattern, ipuzOut, loaded, options.exclude);
        // The same twins validate-puzzles refuses, so a fill it proposes passes that check.
        validator::StemExceptions exceptions;
        if (std::filesystem::exists(INCROCI_STEM_EXCEPTIONS)) exceptions = validator::loadStemExceptions(INCROCI_STEM_EXCEPTIONS);
        // And, with the lexicons, no two answers of one lemma (VADO and ANDREI, DA and DAL).
        // The lemma of every word of the lexicon, looked up once: the search asks all the time.
        auto lemmas = std::make_shared<std::unordered_map<std::string, std::string>>();
        // Without lexicons the map stays empty, and the twins test relies on the exceptions object
        // alone.
        if (loaded.morphology)
            for (const auto& [word, weight] : loaded.lexicon.all()) lemmas->emplace(word, loaded.morphology->lemma(word));
        // Tells whether two answers may not stand in one fill. The map is held through a
        // shared_ptr, so copies of this function share it and it lives on after the try block.
        options.twins = [exceptions = std::move(exceptions), lemmas](const std::string& a, const std::string& b) {
            if (exceptions.twins(a, b)) return true;
            // An empty map means no lemmas to compare. Equal words are one word used twice, not
            // two forms of it, and are not judged here.
            if (lemmas->empty() || a == b) return false;
            const auto x = lemmas->find(a), y = lemmas->find(b);
            // Both words need a known lemma, or two missing ones would match by comparing end
            // iterators. Pinned words added further down come after the map was made, so only
            // exceptions.twins() judges them. A pair the exceptions allow may share a lemma.
            return x != lemmas->end() && y != lemmas->end() && x->second == y->second && !exceptions.allows(a, b);
        };
    } catch (const std::exception& e) {
        std::cerr << "fill-grid: " << e.what() << "\n";
        return 2;
    }
    for (const std::string& w : loaded.warnings) std::cerr << "fill-grid: warning: " << w << "\n";
    // Has to run before the Index is built from the lexicon, or a pinned word in no list would be
    // missing from it.
    for (const filler::Pin& pin : options.pins)
        if (!loaded.lexicon.contains(pin.word)) {
            std::cerr << "fill-grid: warning: pinned word " << pin.word
                      << " is in no word list; validate-puzzles will reject it until it is added to the extras\n";
            loaded.lexicon.add(pin.word, 1.0);
        }

    const filler::Index index(loaded.lexicon);
    const filler::FillResult result = filler::fill(index, pattern, options);
    using Status = filler::FillResult::Status;
    // The status picks the exit code: 2 for bad input, 1 when proved impossible, 3 when time or
    // nodes ran out. These returns come before the printing, so no partial grid is shown.
    if (result.status == Status::BadInput) {
        std::cerr << "fill-grid: " << patternPath << ": " << result.message << "\n";
        return 2;
    }
    if (result.status == Status::Impossible) {
        std::cerr << "fill-grid: " << patternPath << " cannot be filled: " << result.message << "\n";
        return 1;
    }
    if (result.status == Status::OutOfTime) {
        // Not a proof: say so, and how to try harder.
        std::cerr << "fill-grid: " << patternPath << ": " << result.message << " (" << result.nodes << " nodes in "
                  << result.seconds << " s); the pattern may still be fillable: try more --seconds"
                  << (options.nodeLimit > 0 ? " or --nodes" : "") << ", another --seed, or fewer long words\n";
        return 3;
    }

    std::cout << filler::gridText(pattern, result.grid) << "\n";
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        std::cout << (across ? "Orizzontali\n" : "Verticali\n");
        std::vector<std::pair<int, std::string>> list;
        // slots and words run in parallel: words[s] is the answer in slots[s]. The number goes
        // first in the pair so that the sort puts the list in clue order.
        for (std::size_t s = 0; s < result.slots.size(); ++s)
            if (result.slots[s].across == across) list.emplace_back(result.slots[s].number, result.words[s]);
        std::sort(list.begin(), list.end());
        for (const auto& [number, word] : list) {
            std::cout << "  " << number << " " << word;
            if (loaded.extras.count(word)) std::cout << "  (parole-extra)";
            std::cout << "\n";
        }
    }
    // The fill's weakest word by everyday use: what an editor looks at first.
    std::string rarest;
    // Rank 0 means not in the everyday list, and a larger rank means less common, so 0 has to be
    // treated as rarer than any number.
    int rarestRank = 0, unranked = 0;
    for (const std::string& w : result.words) {
        // Its own rank, or else its lemma's (ANSIE by ANSIA), as validate-puzzles --table counts.
        int r = loaded.frequency.everydayRank(w);
        if (!r && loaded.morphology) r = loaded.frequency.everydayRank(loaded.morphology->lemma(w));
        if (!r) ++unranked;
        // With ranks 120, 4000, 0, 9000 the choice moves to 4000, then to 0, and stays there: once
        // rarestRank is 0 no condition holds, so the first unlisted word is kept.
        if (rarest.empty() || (r == 0 && rarestRank != 0) || (r != 0 && rarestRank != 0 && r > rarestRank)) {
            rarest = w;
            rarestRank = r;
        }
    }
    // With no everyday list loaded, the rank and the count of unlisted words would tell nothing.
    if (loaded.frequency.everydaySize() > 0)
        std::cerr << "fill-grid: rarest word " << rarest << " ("
                  << (rarestRank ? "everyday rank " + std::to_string(rarestRank) : std::string("not in the everyday list"))
                  << "); " << unranked << " of " << result.words.size() << " words not in the everyday list, nor their lemma\n";
    std::cerr << "fill-grid: filled in " << result.seconds << " s (" << result.nodes << " nodes, " << result.restarts
              << " restarts)\n";

    if (!ipuzOut.empty()) {
        // Binary mode writes the text as skeletonIpuz() made it, with no change of line ends. An
        // existing file is replaced.
        std::ofstream out(ipuzOut, std::ios::binary);
        out << filler::skeletonIpuz(pattern, result);
        // Catches a failed open too, since that leaves the stream in a failed state. The grid is
        // already printed by now, so status 2 here does not mean that there was no fill.
        if (!out) {
            std::cerr << "fill-grid: " << ipuzOut << ": cannot be written\n";
            return 2;
        }
        std::cerr << "fill-grid: wrote " << ipuzOut << "; fill in title, author and the clues\n";
    }
    return 0;
}
