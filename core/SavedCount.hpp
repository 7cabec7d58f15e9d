// Star balances, bonus counts, completion counters and clock seconds as saved whole numbers with
// limits: they never wrap, and a stored value the game could not have written reads as the key's
// first-run value.
#pragma once

#include "engine/Scene.hpp"

#include <limits>
#include <string>

namespace core {

inline constexpr int kMaxCount = std::numeric_limits<int>::max();
// The clock counts seconds in a float, which holds whole numbers exactly up to 2^24 (194 days).
inline constexpr int kMaxClockSeconds = (1 << 24) - 1;
inline constexpr int kFirstRunStars = 30;

// What the first run writes under a count's key: 30 for "stelle", 1 for the classic "dafare"
// pointers, 0 for every other count (those it writes as 0 and those it leaves unwritten).
int firstRunCount(const std::string& key);

// The count under key. A value below 0 or above `most` (a damaged or edited store) reads as the
// key's first-run value, which is written back with a log line naming the key, so it is told once.
int readCount(engine::Store& store, engine::Log* log, const std::string& key, int most = kMaxCount);
// Adds delta (negative to spend) to the count read as above, held within 0..most; returns the result.
int addToCount(engine::Store& store, engine::Log* log, const std::string& key, int delta, int most = kMaxCount);
// The same on a scene's store and log.
inline int readCount(engine::Scene& scene, const std::string& key, int most = kMaxCount) {
    return readCount(scene.store(), scene.services().log, key, most);
}
inline int addToCount(engine::Scene& scene, const std::string& key, int delta, int most = kMaxCount) {
    return addToCount(scene.store(), scene.services().log, key, delta, most);
}

// The star balance, "stelle".
int readStars(engine::Scene& scene);
int addStars(engine::Scene& scene, int delta);

// a + b, held within the range of int (for counters the game lets go below 0).
int saturatingAdd(int a, int b);
// Whole seconds of a clock, held within 0..kMaxClockSeconds so that they convert to int exactly.
float heldClockSeconds(double seconds);

}  // namespace core
