/*
 * Reads saved counts through a range check and writes changes back clamped. addToCount() goes
 * through readCount(), so a value out of range is first replaced by its first-run value and the
 * delta applies to that: a stored -5 stars plus 10 gives 40.
 */
#include "core/SavedCount.hpp"

#include "core/Keys.hpp"

#include <algorithm>
#include <cmath>

namespace core {

int firstRunCount(const std::string& key) {
    if (key == keys::stelle) return kFirstRunStars;
    for (const std::string& size : keys::classicSizes)
        if (key == keys::classicaDafare(size)) return 1;
    return 0;
}

int readCount(engine::Store& store, engine::Log* log, const std::string& key, int most) {
    const int value = store.getInt(key);
    if (value >= 0 && value <= most) return value;
    const int firstRun = firstRunCount(key);
    store.setInt(key, firstRun);
    if (log)
        log->warning("saved-state key " + key + " held " + std::to_string(value) +
                     ", which the game never writes (it counts from 0 to " + std::to_string(most) +
                     "); it now reads as its first-run value " + std::to_string(firstRun));
    return firstRun;
}

int addToCount(engine::Store& store, engine::Log* log, const std::string& key, int delta, int most) {
    // saturatingAdd() comes first because kMaxCount + 1 would overflow before the clamp could act;
    // 30 stars less 50 gives -20, held at 0.
    const int next = std::clamp(saturatingAdd(readCount(store, log, key, most), delta), 0, most);
    store.setInt(key, next);
    return next;
}

int readStars(engine::Scene& scene) { return readCount(scene, keys::stelle); }
int addStars(engine::Scene& scene, int delta) { return addToCount(scene, keys::stelle, delta); }

int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow needs two operands of the same sign, so b alone tells which end was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

float heldClockSeconds(double seconds) {
    if (!(seconds > 0)) return 0;  // also NaN
    return static_cast<float>(std::min(std::floor(seconds), static_cast<double>(kMaxClockSeconds)));
}

}  // namespace core
