// A completion adds one record to the history, in the commit of the completion's own keys, with the
// helps used over every visit; the victory panel's card shows the grid's pattern and no letter.
#include "BoardFixture.hpp"

#include "board/RegistroPartita.hpp"
#include "core/SqliteStoreTestAccess.hpp"
#include "core/VoceStorico.hpp"

#include <algorithm>

namespace {

void solveAt(Board& t, int seconds) {
    t.board().tempoPrecedente = static_cast<float>(seconds);
    t.board().tempo = 0;
    t.game.frame();
    t.fillSolution();
    t.game.tap("controlla");
}

std::vector<core::VoceStorico> history(Board& t) {
    std::vector<core::VoceStorico> out;
    for (const std::string& text : t.store().records().texts) {
        auto v = core::VoceStorico::leggi(text);
        EXPECT_TRUE(v) << text;
        if (v) out.push_back(*v);
    }
    return out;
}

TEST_F(BoardTest, ACompletionAddsOneRecordWithTheHelpsOfEveryVisit) {
    game.devices.calendar.set(*engine::Day::parse("2027-01-03"));
    store().setInt("mostracasella", 5);
    open5();
    game.frames(3, 0.5f);  // the clock reaches 1: the puzzle is under way
    game.tap("controlla");  // wrong: the error notice, whose own button marks the errors
    game.tap("erroriSegna");
    game.tap("segnaErrori");
    tapCell("1x1");
    game.tap("mostraCasella");
    game.tap("mostraSi");
    EXPECT_TRUE(history(*this).empty());

    // Away and back: the counts live in the store.
    game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText("1classica5x5"));
    game.frame();
    tapCell("2x1");
    game.tap("mostraCasella");
    game.tap("mostraSi");
    solveAt(*this, 245);

    const auto voci = history(*this);
    ASSERT_EQ(voci.size(), 1u);
    const core::VoceStorico& v = voci[0];
    EXPECT_EQ(v.giorno, "2027-01-03");
    EXPECT_EQ(v.scena, "1classica5x5");
    EXPECT_EQ(v.titolo, "Prova");
    EXPECT_EQ(v.dimensione, "5x5");
    EXPECT_EQ(v.modalita, "classica");
    EXPECT_EQ(v.secondi, 245);
    EXPECT_EQ(v.controlla, 2) << "the failed check and the solving one";
    EXPECT_EQ(v.segnaErrori, 2);
    EXPECT_EQ(v.rivelate, 2);
    EXPECT_EQ(v.stelle, 3);

    game.frames(30);
    EXPECT_EQ(history(*this).size(), 1u) << "one record per completion, never another";
    EXPECT_EQ(store().getInt(core::chiaviStorico::controlla("1", "classica", "5x5")), 0) << "the next attempt starts at 0";
}

TEST_F(BoardTest, TheRecordIsCommittedWithTheCompletionsKeys) {
    open5();
    auto& file = dynamic_cast<core::SqliteStore&>(store());
    std::vector<std::string> sql;
    fillSolution();
    game.frame();
    core::SqliteStoreTestAccess::recordStatements(file, sql);
    game.tap("controlla");
    const auto begin = std::find(sql.begin(), sql.end(), "BEGIN");
    const auto commit = std::find(sql.begin(), sql.end(), "COMMIT");
    ASSERT_NE(begin, sql.end());
    ASSERT_NE(commit, sql.end());
    EXPECT_EQ(std::count(sql.begin(), sql.end(), "BEGIN"), 1) << "the completion frame commits once";
    EXPECT_EQ(std::count_if(begin, commit, [](const std::string& s) { return s.rfind("INSERT INTO records", 0) == 0; }), 1);
    EXPECT_GT(std::count_if(begin, commit, [](const std::string& s) { return s.rfind("INSERT INTO kv", 0) == 0; }), 3);
}

TEST_F(BoardTest, AnAdventureLevelAndAnUnfinishedReturnAreRecordedRightly) {
    open("Avventura1-3", "Avventura", "Avventura");
    game.tap("controlla");  // a check on a new puzzle (the clock still reads 0)
    game.tap("erroriChiudi");
    tapCell("1x1");  // a selection lets the clock run again
    solveAt(*this, 700);
    auto voci = history(*this);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].scena, "Avventura1-3");
    EXPECT_EQ(voci[0].modalita, "Avventura");
    EXPECT_EQ(voci[0].dimensione, "5x5") << "the grid's own size, not the mode";
    EXPECT_EQ(voci[0].stelle, 1);
    EXPECT_EQ(voci[0].controlla, 2);

    // Played again from the start, the counts begin at 0.
    game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText("Avventura1-3"));
    game.frame();
    solveAt(*this, 100);
    voci = history(*this);
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[1].controlla, 1);
}

TEST_F(BoardTest, TheShareCardShowsThePatternTitleTimeStarsAndRevealsButNoLetter) {
    store().setInt("mostracasella", 1);
    open5();
    tapCell("1x1");
    game.tap("mostraCasella");
    game.tap("mostraSi");
    solveAt(*this, 330);
    ASSERT_TRUE(game.object("vittoriaCondividi").shown());
    game.tap("vittoriaCondividi");
    ASSERT_TRUE(game.devices.sharer.last);
    const engine::ShareCard& card = *game.devices.sharer.last;
    EXPECT_EQ(card.title, "Prova");
    EXPECT_EQ(card.pattern, (std::vector<std::string>{"....#", ".....", "..#..", ".....", "....."}));
    EXPECT_EQ(card.lines, (std::vector<std::string>{"★★☆", "Tempo: 5:30 minuti", "1 lettera rivelata"}));
    EXPECT_EQ(card.footer, "Incroci");
    for (const std::string& row : card.pattern)
        EXPECT_EQ(row.find_first_not_of("#."), std::string::npos) << "no letter of the solution: " << row;
    EXPECT_EQ(game.object("esitoCondivisione").text().rfind("Immagine salvata in ", 0), 0u);
}

TEST(BoardHistory, WithoutASharingServiceTheButtonDoesNotShow) {
    Board t;
    t.game.services.sharer = nullptr;
    t.open5();
    solveAt(t, 100);
    EXPECT_FALSE(t.game.object("vittoriaCondividi").shown());
}

}  // namespace

namespace {

// Every button of the board that checks, marks errors or reveals a letter also counts it for the
// history: a new button bound to one of those operations without its count fails here.
TEST_F(BoardTest, EveryHelpButtonCountsForTheHistory) {
    open5();
    const std::pair<const char*, const char*> helps[] = {
        {"GetRisultatoFinale", "ContaControlla"}, {"CasellaRossa", "ContaSegnaErrori"},
        {"ConfermaMostraCasellaSi", "ContaRivelata"}, {"MostraLetteraCasella", "ContaRivelata"}};
    int found = 0;
    for (const auto& o : game.scene().objects()) {
        if (!o->button) continue;
        for (const auto& [help, count] : helps) {
            const auto& b = o->button->bindings;
            const auto binds = [&](const char* op) {
                return std::any_of(b.begin(), b.end(), [&](const engine::Binding& x) { return x.operation == op; });
            };
            if (!binds(help)) continue;
            ++found;
            EXPECT_TRUE(binds(count)) << o->name << " runs " << help << " without " << count;
        }
    }
    EXPECT_EQ(found, 4) << "controlla, segnaErrori, erroriSegna, mostraSi";
}

}  // namespace
