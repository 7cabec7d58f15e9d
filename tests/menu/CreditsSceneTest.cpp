// The shipped menu's credits as a player meets them: nothing opens underneath them.
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

// Plays text scripts on the shipped game: tapping a bar button while the credits are up must fail
// as covered, and once they are closed the profile button works again.
TEST(CreditsScene, TheStarBarCannotOpenAPanelUnderTheCredits) {
    const std::string toCredits =
        "start Avvio\nframe\nset int tutorial 0\nstart Menu\nframes 2\ntap vaiCrediti\nframe\n"
        "expect shown crediti = true\n";
    for (const char* bar : {"barraProfilo", "barraShop", "AdsButton", "suonoOnOff"}) {
        testing_support::TestGame game;
        std::string err;
        // The same opening steps pass with 0 in the last script, so the 2 comes from the added
        // tap.
        EXPECT_EQ(game.script(toCredits + "tap " + bar + "\n", nullptr, &err), 2) << bar;
        EXPECT_NE(err.find("covered"), std::string::npos) << bar << ": " << err;
    }
    testing_support::TestGame game;
    std::string err;
    EXPECT_EQ(game.script(toCredits + "tap chiudiCrediti\nframe\nexpect shown crediti = false\ntap barraProfilo\nframe\n"
                                      "expect shown profilo = true\n",
                          nullptr, &err),
              0)
        << err;
}

}  // namespace
