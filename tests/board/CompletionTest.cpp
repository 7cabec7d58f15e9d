// The clock across visits and pauses, and a solved grid: stars by tier and size, records, wipe.
#include "BoardFixture.hpp"

namespace {

// Solves the open puzzle after the clock has reached the given whole seconds.
void solveAt(Board& t, int seconds) {
    // The elapsed time is the total of earlier visits plus this visit's own count, so the whole
    // target goes into the first and the second restarts at zero. The frames that follow add only
    // fractions of a second, which the floor drops: 300 is still judged as 300 and not as 301.
    t.board().tempoPrecedente = static_cast<float>(seconds);
    t.board().tempo = 0;
    t.game.frame();
    t.fillSolution();
    t.game.tap("controlla");
}

TEST_F(BoardTest, StarsByTierAndSize) {
    struct Case {
        const char* scene;
        const char* size;
        const char* mode;
        int seconds;
        int stars;      // shown
        int paid;
        bool advances;  // "classica" S "dafare" + 1
        const char* badge;
    };
    // The tiers include their upper limits: 300 s still gives three stars and 600 s still gives
    // two. The payout is the stars times 1, 2 or 3 for 5x5, 10x10 and 15x15, so 200 s on a 15x15
    // pays 3 x 3 = 9. The stored size picks the multiplier, not the scene name: 2classica15x15
    // opened as 10x10 pays double. The "dafare" counter moves on only in the three-star rows of a
    // classic size.
    const Case cases[] = {
        {"1classica5x5", "5x5", "classica", 300, 3, 3, true, ""},
        {"1classica5x5", "5x5", "classica", 301, 2, 2, false, ""},
        {"1classica5x5", "5x5", "classica", 600, 2, 2, false, ""},
        {"1classica5x5", "5x5", "classica", 601, 1, 1, false, ""},
        {"2classica15x15", "10x10", "classica", 320, 2, 4, false, "X2"},
        {"2classica15x15", "10x10", "classica", 12, 3, 6, true, "X2"},
        {"2classica15x15", "15x15", "classica", 601, 1, 3, false, "X3"},
        {"2classica15x15", "15x15", "classica", 200, 3, 9, true, "X3"},
        {"Avventura1-3", "Avventura", "Avventura", 599, 2, 2, false, ""},
        {"1classica5x5", "", "classica", 100, 3, 0, false, ""},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.scene) + " " + c.size + " at " + std::to_string(c.seconds);
        // A new board for each row gives it a new store, so stars and counters start from the
        // seeds below and do not add up from row to row.
        Board t;
        t.store().setInt("stelle", 10);
        t.store().setInt("classica5x5dafare", 2);
        t.store().setInt("classica10x10dafare", 2);
        t.store().setInt("classica15x15dafare", 2);
        t.open(c.scene, c.size, c.mode);
        solveAt(t, c.seconds);
        // A failed ASSERT leaves the whole test, so the rows after it are not run.
        ASSERT_TRUE(t.board().vittoriaBool) << what;
        EXPECT_EQ(t.game.object("stella1").shown(), true) << what;
        EXPECT_EQ(t.game.object("stella2").shown(), c.stars >= 2) << what;
        EXPECT_EQ(t.game.object("stella3").shown(), c.stars >= 3) << what;
        EXPECT_EQ(t.store().getInt("stelle"), 10 + c.paid) << what;
        // The singular is used for exactly one star, as in the 601 s row on a 5x5: "+1 stella". A
        // payout of 0 leaves the label empty.
        const std::string earned = c.paid == 0 ? "" : "+" + std::to_string(c.paid) + (c.paid == 1 ? " stella" : " stelle");
        EXPECT_EQ(t.game.object("stelleGuadagnateText").text(), earned) << what;
        EXPECT_EQ(t.game.object("X2").shown(), std::string(c.badge) == "X2") << what;
        EXPECT_EQ(t.game.object("X3").shown(), std::string(c.badge) == "X3") << what;
        const bool classic = std::string(c.size) == "5x5" || std::string(c.size) == "10x10" ||
                             std::string(c.size) == "15x15";
        // Only the three classic sizes have a seeded "dafare" counter; the other rows have no such
        // key to compare.
        if (classic) {
            EXPECT_EQ(t.store().getInt(std::string("classica") + c.size + "dafare"), c.advances ? 3 : 2) << what;
        }
        // The count of completed games follows the payout, not the win: a grid solved for 0 stars
        // is won but not counted. An adventure win that pays raises both counters.
        const bool paysAtAll = c.paid > 0;
        EXPECT_EQ(t.store().getInt("nPartiteCompletate"), paysAtAll ? 1 : 0) << what;
        EXPECT_EQ(t.store().getInt("nPartiteCompletateAvventura"), std::string(c.size) == "Avventura" ? 1 : 0) << what;
    }
}

TEST_F(BoardTest, AdventureCompletionWritesTheLevelKeys) {
    open("Avventura1-3", "Avventura", "Avventura");
    // The level keys take "1-3" from the scene name. The "fatto" key joins the final 3, the mode
    // and the size, and since both of those are "Avventura" here the word appears twice.
    solveAt(*this, 599);
    EXPECT_EQ(store().getText("livello1-3"), "1");
    EXPECT_EQ(store().getInt("TempoSvoltolivello1-3"), 599);
    EXPECT_EQ(store().getInt("TempoSvoltolivello1-3fatto"), 1);
    EXPECT_EQ(store().getInt("3AvventuraAvventurafatto"), 1);
    EXPECT_EQ(store().getText("BoolPartitaincorsoAvventuraAvventura"), "0");
}

TEST_F(BoardTest, ClassicCompletionRecordsTimesFlagsAndWipesTheLetters) {
    store().setText("BoolPartitaincorsoclassica5x5", "1");
    open5();
    tapCell("1x1");
    // The filling in solveAt writes labels only, so this typed letter is what puts a real letter
    // in the store for the wipe to replace.
    type("M");
    solveAt(*this, 245);
    EXPECT_TRUE(game.object("vittoria").shown());
    // 245 s is 4 minutes and 5 seconds, and the seconds are not padded with a zero.
    EXPECT_EQ(game.object("seconditextVittoria").text(), "4:5 minuti");
    EXPECT_EQ(store().getInt("TempoSvoltoRecord"), 245);
    EXPECT_EQ(store().getInt("TempoSvolto1classica5x5"), 245);
    EXPECT_EQ(store().getInt("TempoSvolto1classica5x5fatto"), 1);
    EXPECT_EQ(store().getText("1classica5x5"), "1");
    EXPECT_EQ(store().getInt("1classica5x5fatto"), 1);
    EXPECT_EQ(store().getText("BoolPartitaincorsoclassica5x5"), "0");
    EXPECT_EQ(store().getInt("tempo1classica5x5"), 0);
    // The three samples are a playing cell, a black cell and a cell outside the 5x5: the wipe
    // covers the full 15x15 range of keys, whatever the puzzle's size.
    for (const char* pos : {"1x1", "5x1", "15x15"}) EXPECT_EQ(store().getText(std::string("1classica5x5") + pos), "-");
    const std::string shown = game.object("secondiText").text();
    game.frames(120);
    EXPECT_EQ(game.object("secondiText").text(), shown) << "the clock stops for good";
    // A clock still running would write its time over the zero that the completion stored, and the
    // next visit would start from it.
    EXPECT_EQ(store().getInt("tempo1classica5x5"), 0);
}

TEST_F(BoardTest, TheRecordKeepsTheFastestTime) {
    // A stored 0 means no record yet, so 400 is written although it is larger. After that only a
    // lower time replaces the record: 250 stays, 500 becomes 400.
    const std::pair<int, int> cases[] = {{0, 400}, {250, 250}, {500, 400}};
    for (auto [stored, expected] : cases) {
        Board t;
        t.store().setInt("TempoSvoltoRecord", stored);
        t.open5();
        solveAt(t, 400);
        EXPECT_EQ(t.store().getInt("TempoSvoltoRecord"), expected) << stored;
    }
}

TEST_F(BoardTest, TheClockCountsOnAcrossVisits) {
    open5();
    // 260 frames of 0.25 s make 65 s, and 0.25 is exact in binary, so the sum gathers no rounding
    // error. The reopened scene starts from the stored whole 65, shows 1:5 after a quarter second,
    // and four more frames bring it to 66.
    game.frames(65 * 4, 0.25f);
    EXPECT_EQ(store().getInt("tempo1classica5x5"), 65);
    game.call("CaricaScena", "CaricaScenaCS", engine::Argument::ofText("1classica5x5"));
    game.frame(0.25f);
    EXPECT_EQ(game.object("secondiText").text(), "1:5");
    game.frames(4, 0.25f);
    EXPECT_EQ(store().getInt("tempo1classica5x5"), 66);
    EXPECT_EQ(board::clockText(62), "1:2");
    EXPECT_EQ(board::clockText(600), "10:0");
}

TEST_F(BoardTest, AnHourOfFramesReadsAnHour) {
    open15();
    // A plain float sum would miss this. Above 2048 s a float moves in steps of 1/4096 s, so
    // adding 1/60, about 68.27 steps, is rounded to 68, and the clock would end seconds away from
    // 3600.
    game.frames(216000);  // 1/60 s each
    EXPECT_EQ(store().getInt("tempo2classica15x15"), 3600);
    EXPECT_EQ(game.object("secondiText").text(), "60:0");
    EXPECT_EQ(board().secondi, 3600.0f);
}

TEST_F(BoardTest, TheShopPausesTheClockButNotTheBonusCount) {
    open5();
    game.frames(30);
    game.tap("apriShop");
    EXPECT_FALSE(game.object("gameob").shown());
    // Half a second has been played, so the stored time is still 0; the 180 frames below would
    // bring it to 3 if the clock ran. The bonus count is changed while the shop is open to show
    // that its label still follows the store.
    const int stored = store().getInt("tempo1classica5x5");
    const std::string shown = game.object("secondiText").text();
    store().setInt("mostracasella", 7);
    game.frames(180);
    EXPECT_EQ(store().getInt("tempo1classica5x5"), stored);
    EXPECT_EQ(game.object("secondiText").text(), shown);
    EXPECT_EQ(game.object("mostraCasellaRimanentiText").text(), "7");
    game.tap("chiudiShop");
    EXPECT_TRUE(game.object("gameob").shown());
    game.frames(120);
    EXPECT_GT(store().getInt("tempo1classica5x5"), stored);
}

TEST_F(BoardTest, TheBoardWipeTouchesOnlyItsOwnPuzzle) {
    store().setText("1classica10x101x1", "K");
    store().setText("2classica5x51x1", "K");
    open5();
    tapCell("1x1");
    type("M");
    // One and a half seconds are enough to store a time of 1, so the check for a nonzero clock
    // below means something.
    game.frames(90);
    game.call("Game", "CancellaDatiSingoloPuzzleIncorso");
    // Keys join number, mode, size and cell without separators: "1classica5x5" + "1x1". The two
    // seeded neighbours differ only in size or only in number, so a wipe with too loose a prefix
    // would hit one of them.
    EXPECT_EQ(store().getText("1classica5x51x1"), "-");
    EXPECT_EQ(store().getText("1classica5x515x15"), "-");
    EXPECT_EQ(store().getText("1classica10x101x1"), "K");
    EXPECT_EQ(store().getText("2classica5x51x1"), "K");
    EXPECT_NE(store().getInt("tempo1classica5x5"), 0) << "the board's wipe leaves the clock to the completion";
    EXPECT_EQ(cell("2x1"), "") << "labels on screen are not touched";
}

}  // namespace
