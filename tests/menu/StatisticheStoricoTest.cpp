// The history's figures: per size counts, best and average; the streak of days and its record,
// with days missed, days solved twice and a clock set back.
#include "menu/StatisticheStorico.hpp"

#include <gtest/gtest.h>

namespace {

// Feeds hand-made solve records and a chosen "today" to calcolaStatistiche and checks the figures
// it returns, with no scene or store involved. The records go in the order the solves came, which
// matters because a day earlier than one already seen means the clock was set back. The defaults
// let the streak cases vary the day alone, while the size figures pass size and seconds as well.
core::VoceStorico voce(const std::string& giorno, const std::string& dimensione = "5x5", int secondi = 100) {
    core::VoceStorico v;
    v.giorno = giorno;
    v.dimensione = dimensione;
    v.secondi = secondi;
    v.stelle = 3;
    return v;
}

// The parsed day is dereferenced unchecked, so pass well-formed, existing dates only.
engine::Day day(const char* iso) { return *engine::Day::parse(iso); }

TEST(StatisticheStorico, StreaksByTheDaysOfTheSolves) {
    struct Case {
        const char* what;
        std::vector<const char*> days;  // in the order the solves came
        const char* oggi;
        int serie, record;
    };
    // A streak is still alive if its last day is today, yesterday or later than today. In the
    // set-back case, 4, 5 and 6 January would make a run of three if they counted; the expected 2
    // comes from 9 and 10 January alone, and a later solve on the 11th makes it 3.
    const Case cases[] = {
        {"nothing solved", {}, "2027-01-10", 0, 0},
        {"solved today", {"2027-01-10"}, "2027-01-10", 1, 1},
        {"three days running, twice on one", {"2027-01-08", "2027-01-09", "2027-01-09", "2027-01-10"}, "2027-01-10", 3, 3},
        {"today not solved yet: yesterday's streak lives", {"2027-01-08", "2027-01-09"}, "2027-01-10", 2, 2},
        {"a whole day without a solve ends it", {"2027-01-08", "2027-01-09"}, "2027-01-11", 0, 2},
        {"a gap starts a new one; the record stays", {"2027-01-01", "2027-01-02", "2027-01-03", "2027-01-05", "2027-01-06"},
         "2027-01-06", 2, 3},
        {"across the end of the year", {"2026-12-30", "2026-12-31", "2027-01-01"}, "2027-01-01", 3, 3},
        {"clock set back before the last solve: today breaks nothing", {"2027-01-09", "2027-01-10"}, "2027-01-03", 2, 2},
        {"solves on days the clock set back to neither break nor lengthen",
         {"2027-01-09", "2027-01-10", "2027-01-04", "2027-01-05", "2027-01-06"}, "2027-01-06", 2, 2},
        {"the clock put right again continues the streak", {"2027-01-09", "2027-01-10", "2027-01-04", "2027-01-11"},
         "2027-01-11", 3, 3},
    };
    for (const Case& c : cases) {
        std::vector<core::VoceStorico> voci;
        for (const char* d : c.days) voci.push_back(voce(d));
        const menu::StatisticheStorico s = menu::calcolaStatistiche(voci, day(c.oggi));
        EXPECT_EQ(s.serieGiorni, c.serie) << c.what;
        EXPECT_EQ(s.serieRecord, c.record) << c.what;
    }
}

TEST(StatisticheStorico, CountsBestAndRoundedAverageBySize) {
    // The best 5x5 time, 51, is neither the first nor the last of its size, so taking either end
    // of the list would show.
    const std::vector<core::VoceStorico> voci = {voce("2027-01-01", "5x5", 100), voce("2027-01-01", "5x5", 51),
                                                 voce("2027-01-02", "15x15", 1800), voce("2027-01-02", "5x5", 200)};
    const menu::StatisticheStorico s = menu::calcolaStatistiche(voci, day("2027-01-02"));
    // The sizes are indexed 0 for 5x5, 1 for 10x10 and 2 for 15x15; a size with no solves reports
    // zeros.
    EXPECT_EQ(s.taglie[0].risolti, 3);
    EXPECT_EQ(s.taglie[0].migliore, 51);
    EXPECT_EQ(s.taglie[0].media, 117);  // 351 / 3
    EXPECT_EQ(s.taglie[1].risolti, 0);
    EXPECT_EQ(s.taglie[1].migliore, 0);
    EXPECT_EQ(s.taglie[2].risolti, 1);
    EXPECT_EQ(s.taglie[2].media, 1800);
    const std::vector<core::VoceStorico> half = {voce("2027-01-01", "10x10", 10), voce("2027-01-01", "10x10", 11)};
    EXPECT_EQ(menu::calcolaStatistiche(half, day("2027-01-01")).taglie[1].media, 11) << "10.5 rounds up";
}

}  // namespace
