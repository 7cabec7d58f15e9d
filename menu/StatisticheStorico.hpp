// The figures of the player's history: per grid size the puzzles solved, the best and the average
// time; the streak of days with a solve and the longest one.
#pragma once

#include "core/VoceStorico.hpp"
#include "engine/Calendar.hpp"

#include <array>
#include <vector>

namespace menu {

struct CifreTaglia {
    int risolti = 0;
    int migliore = 0;  // seconds; 0 with nothing solved
    int media = 0;     // seconds, rounded to the nearest
};

struct StatisticheStorico {
    std::array<CifreTaglia, 3> taglie;  // 5x5, 10x10, 15x15
    int serieGiorni = 0;
    int serieRecord = 0;
};

// voci in the order they were recorded (oldest first). A day counts once whatever its solves; a
// streak lives until a whole day has gone by without a solve, so today without one yet ends
// nothing. Days are taken in the order the solves came: a solve dated before the latest day seen
// (the clock was set back) neither breaks the streak nor lengthens it, and neither does a today
// that lies before that day.
StatisticheStorico calcolaStatistiche(const std::vector<core::VoceStorico>& voci, const engine::Day& oggi);

// 0, 1 and 2 for "5x5", "10x10" and "15x15"; -1 for anything else.
int indiceTaglia(const std::string& dimensione);

}  // namespace menu
