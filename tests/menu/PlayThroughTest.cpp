// The way a player goes, through the public script runner: the opening scene, the menu, a 5x5 solved,
// the victory's next puzzle, and back to the menu on the grid-size panel.
#include "core/Ipuz.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Taps every playing cell of a puzzle and types its solution letter.
std::string solve(const std::string& ipuzFile) {
    const core::IpuzPuzzle p = core::loadIpuz(ipuzFile);
    std::ostringstream s;
    for (int row = 0; row < p.height; ++row)
        for (int col = 0; col < p.width; ++col) {
            if (p.isBlock(col, row)) continue;
            s << "tap B" << col + 1 << "x" << row + 1 << "\nframe\npress BottoneScelta " << p.letter(col, row)
              << "\nframe\n";
        }
    return s.str();
}

TEST(PlayThrough, FromTheOpeningSceneToASolvedGridAndOnToTheNext) {
    testing_support::TestGame game;
    const std::string script =
        "start Avvio\nframes 200\ntap gioca\nframes 2\n"
        "expect scene = Menu\nexpect shown tutorialGO1 = true\n"
        "tap salta1\nframe\nexpect shown menuPrincipale = true\n"
        "tap vaiGioca\nframe\ntap vaiClassica\nframe\nexpect shown menuScegliCategoria = true\n"
        "tap scegli5x5\nframe\n"
        "expect scene = 1classica5x5\n" +
        solve(INCROCI_DATA_DIR "/puzzles/1classica5x5.ipuz") +
        "tap controlla\nframe\nexpect shown vittoria = true\n"
        "expect get int 1classica5x5fatto = 1\nexpect get int classica5x5dafare = 2\n"
        "tap vittoriaProssimo\nframes 2\n"
        "expect scene = 2classica5x5\nexpect get text BoolPartitaincorsoclassica5x5 = 1\n"
        "tap tornaMenu\nframes 2\n"
        "expect scene = Menu\nexpect shown menuScegliCategoria = true\nexpect shown icona5x5 = true\n"
        "expect label numeroStelle = 33\n"
        "tap giocaClassica\nframe\nexpect shown AvvisoLivelloInCorso = true\n"
        "tap continuaPartita\nframes 2\nexpect scene = 2classica5x5\n";
    std::string out, err;
    EXPECT_EQ(game.script(script, &out, &err), 0) << err << out;
}

}  // namespace
