// What a store's write-ahead log left by an unclean end holds, read from its frame headers and
// checksums (SQLite's documented WAL and wal-index formats) before SQLite opens the store: whether
// opening will replay every committed change in it, or silently drop some.
#pragma once

#include <cstdint>
#include <string>

namespace core {

struct WalReading {
    // Committed changes are in the log that opening will not replay (a changed byte, a cut, garbage).
    bool damaged = false;
    std::string why;               // for the maintainer, when damaged
    std::int64_t frames = 0;       // whole frames in the file
    std::int64_t replayable = 0;   // frames up to the last commit that opening replays
};

// log: the bytes of "<store>-wal"; index: those of "<store>-shm" (empty when missing), whose header
// says how far the log was committed when the game ended. A kill in the middle of a commit leaves an
// unfinished tail, which is not damage: that commit had not ended, so nothing had been acknowledged.
WalReading judgeWal(const std::string& log, const std::string& index);

// How many frames of log the wal-index says are committed (after an open, how many SQLite replayed);
// -1 when the index is missing, torn or of another generation of the log.
std::int64_t framesInIndex(const std::string& index, const std::string& log);

}  // namespace core
