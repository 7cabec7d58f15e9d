#include "menu/StatisticheStorico.hpp"

#include <algorithm>

namespace menu {

int indiceTaglia(const std::string& dimensione) {
    if (dimensione == "5x5") return 0;
    if (dimensione == "10x10") return 1;
    if (dimensione == "15x15") return 2;
    return -1;
}

StatisticheStorico calcolaStatistiche(const std::vector<core::VoceStorico>& voci, const engine::Day& oggi) {
    StatisticheStorico s;
    std::array<long long, 3> somma{};
    bool anyDay = false;
    long last = 0;  // the latest day with a solve seen so far
    int serie = 0;
    for (const core::VoceStorico& v : voci) {
        const int t = indiceTaglia(v.dimensione);
        if (t >= 0) {
            CifreTaglia& c = s.taglie[t];
            ++c.risolti;
            somma[t] += v.secondi;
            if (c.migliore == 0 || v.secondi < c.migliore) c.migliore = v.secondi;
        }
        const auto day = engine::Day::parse(v.giorno);
        if (!day) continue;
        const long d = day->serial();
        if (!anyDay || d > last + 1) serie = 1;  // the first day, or one after a day without a solve
        else if (d == last + 1) ++serie;
        else continue;                          // the same day, or one before it: nothing changes
        anyDay = true;
        last = d;
        s.serieRecord = std::max(s.serieRecord, serie);
    }
    for (int t = 0; t < 3; ++t)
        if (s.taglie[t].risolti > 0)
            s.taglie[t].media = static_cast<int>((somma[t] + s.taglie[t].risolti / 2) / s.taglie[t].risolti);
    // Alive while today is the last day with a solve or the one after it; a today before it is a
    // clock set back, which ends nothing.
    if (anyDay && oggi.serial() <= last + 1) s.serieGiorni = serie;
    return s;
}

}  // namespace menu
