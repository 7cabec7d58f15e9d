// Numbers at or past their limits on the board: a victory on a full balance, clock keys the game
// never writes, a negative bonus count. Nothing wraps, and nothing shows a negative time.
#include "BoardFixture.hpp"

#include "core/SavedCount.hpp"

#include <limits>

namespace {

// Plants extreme numbers in the store before a puzzle opens, then runs frames or a whole solve and
// reads back labels, stars and keys. The largest int is the telling value, since adding one more
// to it would overflow. Where a stored number is put right, the log is searched for its key as
// well.
constexpr int kMax = std::numeric_limits<int>::max();

// Takes the board as an argument, so it serves the fixture itself and the separate boards made in
// a loop.
bool logged(Board& t, const std::string& key) {
    for (const std::string& line : t.game.log.lines)
        if (line.find(key) != std::string::npos) return true;
    return false;
}

TEST_F(BoardTest, AVictoryOnFullCountsLeavesThemFull) {
    store().setInt("stelle", kMax);
    store().setInt("nPartiteCompletate", kMax);
    store().setInt("classica5x5dafare", kMax);
    open5();
    board().tempoPrecedente = 10;
    game.frame();
    fillSolution();
    game.tap("controlla");
    ASSERT_TRUE(board().vittoriaBool);
    EXPECT_EQ(store().getInt("stelle"), kMax);
    EXPECT_EQ(store().getInt("nPartiteCompletate"), kMax);
    EXPECT_EQ(store().getInt("classica5x5dafare"), kMax);
}

TEST_F(BoardTest, AClockKeyTheGameNeverWritesStartsTheClockAgain) {
    struct Case {
        int stored;
        const char* clock;    // the clock label after one frame
        int tier;             // stars shown for a solve right after
    };
    // 125 s is 2 minutes and 5 seconds, shown as 2:5 without a leading zero. 599 s is 9:59 and
    // earns two stars.
    const Case cases[] = {
        {-100000, "0:0", 3},
        {kMax, "0:0", 3},
        {-1, "0:0", 3},
        {125, "2:5", 3},
        {599, "9:59", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A board of its own for each row, so no store value or log line carries over.
        Board t;
        t.store().setInt("tempo1classica5x5", c.stored);
        t.store().setInt("stelle", 10);
        t.open5();
        EXPECT_EQ(t.game.object("secondiText").text(), c.clock);
        // Only the negative rows and kMax must be logged; 125 and 599 are ordinary times.
        EXPECT_EQ(logged(t, "tempo1classica5x5"), c.stored < 0 || c.stored == kMax);
        t.fillSolution();
        t.game.tap("controlla");
        ASSERT_TRUE(t.board().vittoriaBool);
        EXPECT_EQ(t.game.object("seconditextVittoria").text(), std::string(c.clock) + " minuti");
        // With 10 stars stored, the 125 s row ends at 13 and the 599 s row at 12.
        EXPECT_EQ(t.store().getInt("stelle"), 10 + c.tier);
    }
}

TEST_F(BoardTest, TheClockStopsAtItsLimitInsteadOfWrapping) {
    store().setInt("tempo1classica5x5", core::kMaxClockSeconds - 5);
    open5();
    // Only 5 s are left below the limit, and the stored value must end exactly on it.
    game.frames(3, 3600);
    EXPECT_EQ(store().getInt("tempo1classica5x5"), core::kMaxClockSeconds);
    EXPECT_EQ(game.object("secondiText").text(), std::to_string(core::kMaxClockSeconds / 60) + ":" +
                                                     std::to_string(core::kMaxClockSeconds % 60));
    fillSolution();
    game.tap("controlla");
    EXPECT_TRUE(board().vittoriaBool);
    EXPECT_TRUE(game.object("stella1").shown());
    EXPECT_FALSE(game.object("stella2").shown());
}

TEST_F(BoardTest, ANegativeBonusCountShowsNone) {
    store().setInt("mostracasella", -3);
    open5();
    EXPECT_EQ(game.object("mostraCasellaRimanentiText").text(), "0");
    // The stored -3 itself becomes 0, not just the label.
    EXPECT_EQ(store().getInt("mostracasella"), 0);
    EXPECT_TRUE(logged(*this, "mostracasella"));
}

}  // namespace
