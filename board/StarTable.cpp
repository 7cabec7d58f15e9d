/*
 * Turns a solving time into a tier and a size into a multiplier.
 */
#include "board/StarTable.hpp"

#include "core/Keys.hpp"

namespace board {

namespace {

struct TierRow {
    int upToSeconds;
    int tier;
};
// Scanned in order, so the limits must ascend: 300 gives 3, 301 gives 2, 601 matches no row and
// gives 1.
constexpr TierRow kTiers[] = {{300, 3}, {600, 2}};

}  // namespace

int starTier(int seconds) {
    for (const TierRow& row : kTiers)
        if (seconds <= row.upToSeconds) return row.tier;
    return 1;
}

int starMultiplier(const std::string& size) {
    if (size == "5x5" || size == core::keys::modeAvventura) return 1;
    if (size == "10x10") return 2;
    if (size == "15x15") return 3;
    return 0;
}

}  // namespace board
