// The shipped travel map as a player meets it: the name card's notice and the page arrows.
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

// Runs the script in a game of its own and returns the runner's exit status, with its messages in
// err. The game dies with the call, so nothing one test stores reaches the next.
int play(const std::string& script, std::string* err) {
    testing_support::TestGame game;
    // The opening scene writes the first-run values a new player starts from.
    return game.script("start Avvio\nframe\n" + script, nullptr, err);
}

// The tap on nomeTroppoLungoOk is itself a check: the runner reports an error when a button is
// hidden or covered, so the notice has to lie on top of the card.
TEST(MapScene, TheTooLongNameNoticeShowsOverTheNameCard) {
    std::string err;
    EXPECT_EQ(play("start Avventura\nframes 2\npress InserisciNome\nframe\n"
                   "type nomeText Giuseppina\nframe\ntap confermaNome\nframe\n"
                   "tap nomeTroppoLungoOk\nframe\nexpect shown nomeTroppoLungo = false\n"
                   "expect shown inserisciNome = true\n",
                   &err),
              0)
        << err;
}

TEST(MapScene, ThePageArrowsLeadThereAndBackAgain) {
    std::string script = "set int intro 1\nstart Avventura\nframes 2\n";
    for (int n = 1; n <= 4; ++n) script += "tap paginaDopo" + std::to_string(n) + "\nframe\n";
    for (int n = 5; n >= 2; --n) {
        // Going back from page n has to leave map n - 1 as the one shown: with n = 5, paginaPrima5
        // must show mappa4 and hide 1, 2, 3 and 5.
        script += "tap paginaPrima" + std::to_string(n) + "\nframe\n";
        for (int m = 1; m <= 5; ++m)
            script += "expect shown mappa" + std::to_string(m) + " = " + (m == n - 1 ? "true" : "false") + "\n";
    }
    std::string err;
    EXPECT_EQ(play(script, &err), 0) << err;
}

TEST(MapScene, TheContestStoryOffersItsTrialNotADeadGioca) {
    std::string script = "set int intro 1\nset int mappaincorso 3\n";
    // Levels 1 to 8 are marked with 1, the value a win stores under its level, before level 9 is
    // tapped.
    for (int l = 1; l <= 8; ++l) script += "set text livello1-" + std::to_string(l) + " 1\n";
    script += "start Avventura\nframes 2\ntap iconaLivello9\nframe\nexpect shown iconaTestoLivello9 = true\n"
              "expect shown giocaLivello9 = false\ntap iconaTestoTest1Tasto\nframe\nexpect shown iconaTestoTest1 = true\n";
    std::string err;
    EXPECT_EQ(play(script, &err), 0) << err;
}

}  // namespace
