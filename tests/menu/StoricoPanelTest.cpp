// The history panel of the shipped menu: opened from the profile and closed back to it, the latest
// solves first ten at a time, the figures, the empty panel, and records it cannot read.
#include "core/CellGrid.hpp"
#include "core/Ipuz.hpp"
#include "core/VoceStorico.hpp"
#include "menu/Storico.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::TestGame;

// Runs the history panel inside the whole game: records are appended to the store as text or
// produced by real solves, the menu is started on the profile, and the labels are read back. The
// test calendar supplies "today", so streaks can be moved across days without waiting. Records
// made here differ by their number: odd ones are 10x10 and even ones 5x5, the time is 60 + n
// seconds, and n % 3 letters were revealed.
core::VoceStorico voce(int n, const std::string& giorno) {
    core::VoceStorico v;
    v.giorno = giorno;
    v.scena = std::to_string(n % 4 + 1) + "classica5x5";
    v.titolo = "Cruciverba " + std::to_string(n);
    v.dimensione = n % 2 ? "10x10" : "5x5";
    v.modalita = "classica";
    v.secondi = 60 + n;
    v.stelle = 3;
    v.rivelate = n % 3;
    return v;
}

// The keys must be set before the start: they bring the menu up on the profile, where the
// history's button can be tapped. Records have to be in the store by then too.
void openStorico(TestGame& game) {
    game.store().setInt("tutorial", 0);
    game.store().setText("posizioneMenu", "profilo");
    game.start("Menu");
    game.tap("vaiStorico");
}

TEST(StoricoPanel, WithNoRecordSaysSoAndClosesBackToTheProfile) {
    TestGame game;
    openStorico(game);
    EXPECT_TRUE(game.object("storico").shown());
    EXPECT_TRUE(game.object("storicoVuoto").shown());
    EXPECT_EQ(game.object("storicoVuoto").text(), "Nessun cruciverba completato");
    EXPECT_FALSE(game.object("storicoRiga1").shown());
    EXPECT_FALSE(game.object("storicoPiuVecchi").shown());
    EXPECT_EQ(game.object("serieGiorni").text(), "0");
    // An average over no solves shows a dash, unlike the streak, which shows 0.
    EXPECT_EQ(game.object("mediaTempo5x5").text(), "—");
    game.frames(3);
    EXPECT_TRUE(game.object("storico").shown()) << "the menu's per-frame panel keeps it over the profile";
    // Opening the history leaves the menu's own key on the profile, which is why closing it has
    // the profile to fall back to.
    EXPECT_EQ(game.store().getText("posizioneMenu"), "profilo");
    game.tap("storicoIndietro");
    EXPECT_FALSE(game.object("storico").shown());
    EXPECT_TRUE(game.object("profilo").shown());
}

TEST(StoricoPanel, ShowsTheLatestFirstTenAtATimeWithTheFigures) {
    TestGame game;
    game.devices.calendar.set(*engine::Day::parse("2027-01-26"));
    // Serial 20819 is 2027-01-01, so record 1 falls on 2 January and record 25 on the 26th, the
    // calendar's today: 25 days running.
    for (int n = 1; n <= 25; ++n) game.store().appendRecord(voce(n, engine::Day::fromSerial(20819 + n).iso()).testo());
    // Appended last, this would be the latest entry; being unreadable, it must take no row and not
    // count in the total.
    game.store().appendRecord("scritto da un altro programma");
    openStorico(game);
    // Record 25 took 60 + 25 = 85 seconds, shown as 1:25, and 25 % 3 = 1 letter gives the singular
    // wording.
    EXPECT_EQ(game.object("storicoRiga1").text(), "Cruciverba 25  ★★★\n26 gen 2027 · 1:25 minuti · 1 lettera rivelata");
    EXPECT_EQ(game.object("storicoRiga10").text().rfind("Cruciverba 16  ", 0), 0u);
    EXPECT_EQ(game.object("serieGiorni").text(), "25");
    EXPECT_EQ(game.object("serieRecord").text(), "25");
    EXPECT_EQ(game.object("risolti5x5").text(), "12");
    // The fastest 5x5 is record 2 with 62 seconds; the seconds are not padded, so it reads 1:2.
    EXPECT_EQ(game.object("migliorTempo5x5").text(), "1:2");
    EXPECT_EQ(game.object("mediaTempo5x5").text(), "1:13");   // 62, 64 .. 84: 73
    EXPECT_EQ(game.object("mediaTempo10x10").text(), "1:13");  // 61 .. 85: 73
    EXPECT_EQ(game.object("mediaTempo15x15").text(), "—");
    EXPECT_EQ(game.object("storicoPagina").text(), "1–10 di 25");
    EXPECT_FALSE(game.object("storicoPiuRecenti").shown());
    const auto lines = game.log.takeNew();
    // Stops the test here if the count is wrong, because the next line indexes the first entry.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("skipped 1 of 26 history records"), std::string::npos) << lines[0];

    game.tap("storicoPiuVecchi");
    game.tap("storicoPiuVecchi");
    // Two pages of ten skip records 25 to 6, leaving 5 to 1 on the third.
    EXPECT_EQ(game.object("storicoRiga1").text().rfind("Cruciverba 5  ", 0), 0u);
    EXPECT_TRUE(game.object("storicoRiga5").shown());
    EXPECT_FALSE(game.object("storicoRiga6").shown());
    EXPECT_FALSE(game.object("storicoPiuVecchi").shown()) << "nothing older";
    EXPECT_EQ(game.object("storicoPagina").text(), "21–25 di 25");
    game.tap("storicoPiuRecenti");
    EXPECT_EQ(game.object("storicoRiga1").text().rfind("Cruciverba 15  ", 0), 0u);

    // A day without a solve goes by: the streak ends, its record stays; reopening starts at the latest.
    game.devices.calendar.set(*engine::Day::parse("2027-01-28"));
    game.tap("storicoIndietro");
    game.tap("vaiStorico");
    // The last solve was on the 26th and today is the 28th, so the 27th was missed.
    EXPECT_EQ(game.object("serieGiorni").text(), "0");
    EXPECT_EQ(game.object("serieRecord").text(), "25");
    EXPECT_EQ(game.object("storicoRiga1").text().rfind("Cruciverba 25  ", 0), 0u);
}

TEST(StoricoPanel, ScriptsWalkAStreakAcrossDays) {
    TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    const core::IpuzPuzzle puzzle = core::loadIpuz(INCROCI_FIXTURE_PUZZLES "/prova5x5.ipuz");
    // A solve of the 5x5 test puzzle on a day: its letters written where the board restores them.
    auto solveOn = [&](const std::string& day) {
        std::string s = "date " + day + "\nset text modalita classica\nset text dimensioneGriglia 5x5\n";
        for (int r = 0; r < puzzle.height; ++r)
            for (int c = 0; c < puzzle.width; ++c)
                if (!puzzle.isBlock(c, r))
                    s += "set text 1classica5x5" + core::cellPosition(c + 1, r + 1) + " " + puzzle.letter(c, r) + "\n";
        return s + "start 1classica5x5\nframe\ntap controlla\nframe\nexpect shown vittoria = true\n";
    };
    // Starting the menu again each time rebuilds the figures for the date just set, and the keys
    // are repeated because playing a puzzle in between may change them.
    const std::string panel =
        "set int tutorial 0\nset int recensione 1\nset text posizioneMenu profilo\nstart Menu\nframe\ntap vaiStorico\nframe\n";
    std::string out, err;
    // February 2027 has 28 days, so 27 and 28 February and 1 March make 3 days with 4 solves. The
    // streak holds on 2 March and through the set-back to February, even with a solve on the 21st.
    // On 3 March it is 0, as the 2nd was missed, and that day's solve starts a new one at 1 with
    // the record still 3.
    const int status = game.script(solveOn("2027-02-27") + solveOn("2027-02-28") + solveOn("2027-03-01") +
                                       solveOn("2027-03-01") + panel +
                                       "expect label serieGiorni = 3\nexpect label risolti5x5 = 4\n"
                                       "date 2027-03-02\n" + panel + "expect label serieGiorni = 3\n"
                                       "date 2027-02-20\n" + panel + "expect label serieGiorni = 3\n" +
                                       solveOn("2027-02-21") + panel + "expect label serieGiorni = 3\n"
                                       "date 2027-03-03\n" + panel + "expect label serieGiorni = 0\n" +
                                       solveOn("2027-03-03") + "tap vittoriaCondividi\nframe\n"
                                       "expect shared = Prova | ....# | ..... | ..#.. | ..... | ..... | ★★★ | "
                                       "Tempo: 0:0 minuti | Nessuna lettera rivelata | Incroci\n" + panel +
                                       "expect label serieGiorni = 1\nexpect label serieRecord = 3\n"
                                       "expect label storicoRiga1 = Prova  ★★★\\n3 mar 2027 · 0:0 minuti · "
                                       "0 lettere rivelate\n"
                                       "date 2027-02-30\n",
                                   &out, &err);
    // The script is meant to end on its last line, a day that does not exist. The message check
    // tells that stop from an earlier one, and the calendar must still hold the last valid date.
    EXPECT_EQ(status, 2) << err;
    EXPECT_NE(err.find("date needs a day written YYYY-MM-DD, got '2027-02-30'"), std::string::npos) << err;
    EXPECT_EQ(game.devices.calendar.today().iso(), "2027-03-03");
}

}  // namespace
