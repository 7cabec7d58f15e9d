// Runs the game: opens the store, builds the services and the engine, then drives a front end.
#pragma once

#include "app/Options.hpp"

#include <cstddef>

namespace app {

inline constexpr const char* kOpeningScene = "Avvio";
// The window build keeps this many recent diagnostic lines in memory.
inline constexpr size_t kWindowLogLines = 256;
// The advertising service's game identifier when INCROCI_ADS_GAME_ID does not give one.
inline constexpr const char* kAdvertGameIdPlaceholder = "incroci-placeholder";

// Exit status: 0 normal end, 1 failed expectation, 2 script or start error (a store file that cannot be
// opened, or another program's database), 3 store owned by another process, 4 changes that could not be
// saved at quit (disk full, I/O error).
inline constexpr int kExitUnsaved = 4;
int run(const Options& options, bool developerBuild);
int main(int argc, char** argv, bool developerBuild);

}  // namespace app
