// Through the public runner: star counters facing a balance the game never writes, and the numbers
// a script may not pass (a frame of 1e30 seconds, infinite or negative ones, integers past int).
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::TestGame;

// The script writes -5 after Avvio has run and before the scene under test starts, so that scene's
// counter meets the bad balance as it opens. The label and the stored key must then agree on 30.
TEST(StoredNumbers, ANegativeBalanceReadsAsTheFirstRunThirtyOnEveryCounter) {
    struct Case {
        const char* scene;
        const char* label;
    };
    const Case cases[] = {{"Menu", "numeroStelle"}, {"Avventura", "nStelleT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        TestGame game(true, INCROCI_FIXTURE_PUZZLES);
        std::string out, err;
        const int status = game.script(std::string("start Avvio\nframe\nset int stelle -5\nset int mappaincorso 1\n") +
                                           "start " + c.scene + "\nframes 3\nlabel " + c.label + "\nget int stelle\nlog\n",
                                       &out, &err);
        EXPECT_EQ(status, 0) << err;
        // The label command and the get command print one line each, "30\n30\n", which is exactly
        // the six characters compared.
        EXPECT_EQ(out.substr(0, 6), "30\n30\n") << out;
        EXPECT_NE(out.find("log: saved-state key stelle held -5"), std::string::npos) << out;
        // The second search begins one character past the first match, so npos means the message
        // was logged a single time.
        EXPECT_EQ(out.find("held -5", out.find("held -5") + 1), std::string::npos) << "told once: " << out;
    }
}

// With -3 stored as the puzzle to play, asking for a 5x5 classica level must open number 1, and
// the key must read 1 afterwards.
TEST(StoredNumbers, ANegativePuzzlePointerStartsTheFirstPuzzle) {
    TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    std::string out, err;
    // The grid size is chosen before the level is asked for, and two frames run before the scene's
    // name is printed.
    const int status = game.script(
        "start Avvio\nframe\nset int classica5x5dafare -3\nstart Menu\nframe\ncall Menu.SetDimensioneGriglia 5x5\n"
        "call Menu.GetLivello classica\nframes 2\nscene\nget int classica5x5dafare\n",
        &out, &err);
    EXPECT_EQ(status, 0) << err;
    // The whole output is compared, so any additional printed line would fail too.
    EXPECT_EQ(out, "1classica5x5\n1\n");
}

TEST(StoredNumbers, TheRunnerRefusesNumbersNoFrameOrKeyCanHold) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The values sit just past a limit or far beyond it: 2147483648 is one more than the largest
    // int, 99999999999999999999 does not fit in 64 bits, and 4294967296 is 2^32, which would
    // become 0 if cut to 32 bits. A nan compares false with every bound, so a check written as
    // "below 0 or above 3600" would let it through.
    const Case cases[] = {
        {"frame 1e30", "the frame duration must be a number of seconds from 0 to 3600"},
        {"frame inf", "the frame duration must be a number of seconds from 0 to 3600"},
        {"frame -inf", "the frame duration must be a number of seconds from 0 to 3600"},
        {"frame nan", "the frame duration must be a number of seconds from 0 to 3600"},
        {"frame 3600.5", "the frame duration must be a number of seconds from 0 to 3600"},
        {"frames 2 1e30", "the frame duration must be a number of seconds from 0 to 3600"},
        {"frames -5", "frames needs a count from 0 to 2147483647"},
        {"frames 2147483648", "frames needs a count from 0 to 2147483647"},
        {"set int stelle 2147483648", "set int needs an integer from -2147483648 to 2147483647"},
        {"set int stelle -2147483649", "set int needs an integer from -2147483648 to 2147483647"},
        {"set int stelle 99999999999999999999", "set int needs an integer from -2147483648 to 2147483647"},
        {"call Avventura.AddStelle 4294967296", "Avventura.AddStelle takes an integer from -2147483648 to 2147483647"},
        {"ad delay 1e30", "ad delay needs a number of seconds from 0 to 3600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TestGame game(true, INCROCI_FIXTURE_PUZZLES);
        std::string out, err;
        EXPECT_EQ(game.script(std::string("start Avventura\nframe\n") + c.line + "\nget int stelle\n", &out, &err), 2);
        EXPECT_NE(err.find(std::string("line 3: ") + c.message), std::string::npos) << err;
    }
    // The limits themselves are accepted: frames of 3600 and 0 seconds, a count of 0, and the
    // largest int, which must come back unchanged.
    TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    std::string out, err;
    EXPECT_EQ(game.script("start Menu\nframe 3600\nframe 0\nframes 0\nset int stelle 2147483647\nget int stelle\n", &out, &err), 0)
        << err;
    EXPECT_EQ(out, "2147483647\n");
}

}  // namespace
