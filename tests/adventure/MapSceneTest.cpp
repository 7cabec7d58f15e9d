// The shipped travel map as a player meets it: the name card's notice and the page arrows.
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

int play(const std::string& script, std::string* err) {
    testing_support::TestGame game;
    game.store().setInt("nuovoArrivato", 1);
    return game.script(script, nullptr, err);
}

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

}  // namespace
