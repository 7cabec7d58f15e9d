// validate-puzzles: checks the puzzles the game ships. Usage is printed by --help;
// docs/puzzles.md lists the checks.

#include "tools/validator/Validator.hpp"

#include <filesystem>
#include <iostream>

namespace {

// Turns the command line into one validator::Options, passes it to a single validator::validate
// call and prints the Report that comes back. Options start from built-in defaults, are
// overwritten as the arguments are read from left to right, and are adjusted once more when all
// arguments are known. Results go to standard output; bad usage and exceptions go to standard
// error through usageError. The exit status separates a run with problems (1) from a run that
// could not be done (2).
const char* const kUsage =
    "usage: validate-puzzles [options] FILE_OR_DIR...\n"
    "       validate-puzzles --file PUZZLE --strict [options]\n"
    "\n"
    "Checks every .ipuz named or found under the directories (test-fixtures/ skipped), and a\n"
    "directory's index.json when it has one. Prints one line per problem, each rule's refusals\n"
    "ending with the rule's tag in brackets.\n"
    "Exit 0 when all is well, 1 when there are problems, 2 on bad usage.\n"
    "\n"
    "  --dict PATH    Italian word list (default " INCROCI_DICTIONARY ")\n"
    "  --extra PATH   extra words with tag and reason (default " INCROCI_EXTRAS ")\n"
    "  --stems PATH   pairs of answers that look like one word in two forms but are not\n"
    "                 (default " INCROCI_STEM_EXCEPTIONS ")\n"
    "  --cross        also check that no two puzzles of the same size share more than three\n"
    "                 answers of four letters or more, and that no clue is used twice; with the\n"
    "                 lexicons, also near copies of a clue, lemmas per size, the game's counts\n"
    "  --file PUZZLE  check this puzzle within the whole game (" INCROCI_PUZZLES_DIR " unless\n"
    "                 directories are named), where it replaces the file of the same name; only\n"
    "                 its refusals are printed. Implies --cross\n"
    "  --strict       every refusal fails, the awaiting list too\n"
    "  --awaiting PATH  refusals still awaiting re-fill, printed but not failing\n"
    "                 (default " INCROCI_AWAITING ")\n"
    "  --exceptions PATH  the rules' true exceptions (default " INCROCI_RULE_EXCEPTIONS ")\n"
    "  --lexicon DIR  the npm lexicons (default " INCROCI_LEXICON_DIR ")\n"
    "  --literary PATH  words of poetry and old prose (default " INCROCI_LITERARY ")\n"
    "  --table        also print a Markdown table of every puzzle's measures\n";

// Ends the process from wherever it is called, so callers need no path for carrying on afterwards.
// std::exit does not unwind the stack: locals in main are not destroyed.
[[noreturn]] void usageError(const std::string& message) {
    std::cerr << "validate-puzzles: " << message << "\n\n" << kUsage;
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    validator::Options options;
    options.dictionary = INCROCI_DICTIONARY;
    options.extras = INCROCI_EXTRAS;
    options.stemExceptions = INCROCI_STEM_EXCEPTIONS;
    options.lexicon = INCROCI_LEXICON_DIR;
    options.literary = INCROCI_LITERARY;
    options.ruleExceptions = INCROCI_RULE_EXCEPTIONS;
    options.awaiting = INCROCI_AWAITING;
    // These record which paths the user named. After the loop, a missing default is dropped, while
    // a missing named path stays in the options. The dictionary, lexicon and literary paths have
    // no such flag and are passed on as they are.
    bool extrasGiven = false, stemsGiven = false, exceptionsGiven = false, awaitingGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference and moves it onto the value, so the loop's own ++i then steps
        // past it. With "--dict a.txt b.ipuz", i goes from 1 to 2 here and the loop continues at
        // 3. The value is taken as it stands, even if it begins with a dash.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usageError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--dict") {
            options.dictionary = value();
        } else if (arg == "--extra") {
            options.extras = value();
            extrasGiven = true;
        } else if (arg == "--stems") {
            options.stemExceptions = value();
            stemsGiven = true;
        } else if (arg == "--cross") {
            options.cross = true;
        } else if (arg == "--file") {
            options.only = value();
            options.cross = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--awaiting") {
            options.awaiting = value();
            awaitingGiven = true;
        } else if (arg == "--exceptions") {
            options.ruleExceptions = value();
            exceptionsGiven = true;
        } else if (arg == "--lexicon") {
            options.lexicon = value();
        } else if (arg == "--literary") {
            options.literary = value();
        } else if (arg == "--table") {
            options.measures = true;
        } else if (!arg.empty() && arg[0] == '-') {
            // Must stay below the named options, which begin with a dash too. A lone "-" also ends
            // here, while an empty argument counts as a path.
            usageError("unknown option " + arg);
        } else {
            options.paths.push_back(arg);
        }
    }
    // Has to run before the empty check below, or --file without directories would be refused as
    // bad usage.
    if (options.paths.empty() && !options.only.empty()) options.paths.push_back(INCROCI_PUZZLES_DIR);
    if (options.paths.empty()) usageError("no puzzle file or directory");
    // No extras file at the default place just means there are no extras yet.
    if (!extrasGiven && !std::filesystem::exists(options.extras)) options.extras.clear();
    if (!stemsGiven && !std::filesystem::exists(options.stemExceptions)) options.stemExceptions.clear();
    if (!exceptionsGiven && !std::filesystem::exists(options.ruleExceptions)) options.ruleExceptions.clear();
    if (!awaitingGiven && !std::filesystem::exists(options.awaiting)) options.awaiting.clear();

    validator::Report report;
    try {
        report = validator::validate(options);
    } catch (const std::exception& e) {
        // Leaves with 2 rather than 1, so a script can tell a failed run from puzzles with
        // problems.
        usageError(e.what());
    }
    for (const std::string& e : report.errors) std::cout << e << "\n";
    for (const std::string& e : report.awaiting) std::cout << "awaiting re-fill: " << e << "\n";
    for (const std::string& e : report.notes) std::cout << "note: " << e << "\n";
    if (options.measures) {
        std::cout << "\n" << validator::measuresTable(report.measures) << "\n";
    }
    std::cout << "validate-puzzles: " << report.puzzles << (report.puzzles == 1 ? " puzzle, " : " puzzles, ")
              << report.errors.size() << (report.errors.size() == 1 ? " problem" : " problems");
    if (!report.awaiting.empty()) std::cout << ", " << report.awaiting.size() << " awaiting re-fill";
    // Listed exceptions are only counted, never printed one by one.
    if (!report.excepted.empty()) std::cout << ", " << report.excepted.size() << " listed exceptions";
    std::cout << "\n";
    // Only errors decide the status: 0 errors with 3 awaiting refusals still gives 0.
    return report.errors.empty() ? 0 : 1;
}
