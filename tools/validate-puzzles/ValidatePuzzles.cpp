// validate-puzzles: checks the puzzles the game ships. Usage is printed by --help;
// docs/puzzles.md lists the checks.

#include "tools/validator/Validator.hpp"

#include <filesystem>
#include <iostream>

namespace {

// The INCROCI_ names must be macros that expand to string literals, because the defaults are
// joined into the text by literal concatenation.
const char* const kUsage =
    "usage: validate-puzzles [--dict PATH] [--extra PATH] [--stems PATH] [--cross] FILE_OR_DIR...\n"
    "\n"
    "Checks every .ipuz named or found under the directories (test-fixtures/ skipped), and a\n"
    "directory's index.json when it has one. Prints one line per problem.\n"
    "Exit 0 when all is well, 1 when there are problems, 2 on bad usage.\n"
    "\n"
    "  --dict PATH    Italian word list (default " INCROCI_DICTIONARY ")\n"
    "  --extra PATH   extra words with tag and reason (default " INCROCI_EXTRAS ")\n"
    "  --stems PATH   pairs of answers that look like one word in two forms but are not\n"
    "                 (default " INCROCI_STEM_EXCEPTIONS ")\n"
    "  --cross        also check that no two puzzles of the same size share more than three\n"
    "                 answers of four letters or more, and that no clue is used twice\n";

// Ends the process with status 2, keeping bad usage distinct from the 1 that means problems were
// found. Since it never returns, callers need no fallback after it.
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
    bool extrasGiven = false, stemsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current option. It advances the loop's own i, captured by
        // reference, so the value is not read again as an option or a path. With argc 2 and i 1
        // nothing follows, and the run ends as bad usage. A value starting with a dash is taken as
        // it stands.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usageError(arg + " needs a value");
            return argv[++i];
        };
        // Acts as soon as it is reached: later arguments are not looked at, but a bad one before
        // it has already ended the run.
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
        } else if (!arg.empty() && arg[0] == '-') {
            // A path that begins with a dash lands here too; written with a leading ./ it is taken
            // as a path.
            usageError("unknown option " + arg);
        } else {
            options.paths.push_back(arg);
        }
    }
    if (options.paths.empty()) usageError("no puzzle file or directory");
    // No extras file at the default place just means there are no extras yet.
    if (!extrasGiven && !std::filesystem::exists(options.extras)) options.extras.clear();
    // Only the default is dropped when absent. A path given with --stems stays set even if nothing
    // is there, and goes to validate as given.
    if (!stemsGiven && !std::filesystem::exists(options.stemExceptions)) options.stemExceptions.clear();

    validator::Report report;
    try {
        report = validator::validate(options);
    } catch (const std::exception& e) {
        // An exception from validate exits with 2, not 1, after printing its message and the usage
        // text. Code below therefore runs only with a report that validate returned.
        usageError(e.what());
    }
    for (const std::string& e : report.errors) std::cout << e << "\n";
    std::cout << "validate-puzzles: " << report.puzzles << (report.puzzles == 1 ? " puzzle, " : " puzzles, ")
              << report.errors.size() << (report.errors.size() == 1 ? " problem" : " problems") << "\n";
    return report.errors.empty() ? 0 : 1;
}
