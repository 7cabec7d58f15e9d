// The command line of the game.
#pragma once

#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string script;  // "-" reads standard input
    std::string store;   // empty: the default location
    std::string scene;   // empty: the opening scene
    std::string dataDir;
    std::string puzzlesDir;  // empty: dataDir/puzzles
    int checkpointEveryMs = 0;  // 0: the store's own schedule; scripts/kill-sweep folds more often
};

// Null, with the reason in error, when the arguments make no sense.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usage();

}  // namespace app
