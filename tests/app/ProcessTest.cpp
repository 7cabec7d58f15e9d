// The executables as processes: state survives between runs, a store has one owner at a time,
// and the developer keys act only in the development build.
#include "core/SqliteStore.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using testing_support::runProgram;
using testing_support::TempDir;

const std::string kGame = std::string(INCROCI_BINARY_DIR) + "/incroci";
const std::string kDevGame = std::string(INCROCI_BINARY_DIR) + "/incroci-dev";

// Reads in binary so that two snapshots can be compared byte for byte. A file that cannot be
// opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(Process, ASecondRunSeesTheFirstRunsState) {
    TempDir dir;
    // The script arrives on standard input (--script -). Both runs share these arguments, and with
    // them the store file, which is the sole link between the two processes.
    const std::string args = " --headless --store " + dir.file("s.db") + " --puzzles " INCROCI_FIXTURE_PUZZLES " --script -";
    std::string out;
    // ASSERT, because the second run has nothing to find if the first one failed.
    ASSERT_EQ(runProgram(kGame + args,
                         "start Avvio\nframe\nset int stelle 7\nset text nome Chiara\nstart 1classica5x5\nframe\n"
                         "tap B1x1\npress BottoneScelta Q\nframe\n",
                         &out),
              0)
        << out;
    // A typed letter is stored under the scene name followed by the cell, so Q in cell 1x1 of
    // 1classica5x5 is found under 1classica5x51x1.
    ASSERT_EQ(runProgram(kGame + args,
                         "start Avvio\nframe\nexpect get int stelle = 7\nexpect get text nome = Chiara\n"
                         "expect get text 1classica5x51x1 = Q\nexpect get text posizioneMenu = MenuPrincipale\n",
                         &out),
              0)
        << out;
}

TEST(Process, ASecondInstanceIsRefusedWithoutTouchingTheFile) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    // The owner stays open while the second process runs, so the store is held at that moment. The
    // snapshot is taken after the checkpoint, with nothing written between it and the comparison.
    core::SqliteStore owner(path, nullptr);
    owner.setInt("stelle", 5);
    owner.checkpoint();
    const std::string before = slurp(path);
    std::string out;
    // Status 3 is the answer for a store in use, distinct from 1 (an expectation failed) and 2
    // (the run could not be carried out).
    EXPECT_EQ(runProgram(kGame + " --headless --store " + path + " --script -", "start Avvio\nframe\nset int stelle 1\n", &out), 3);
    EXPECT_NE(out.find(path), std::string::npos) << out;
    EXPECT_EQ(slurp(path), before);
    EXPECT_EQ(owner.getInt("stelle"), 5);
}

TEST(Process, DeveloperKeysActOnlyInTheDevelopmentBuild) {
    const std::string script =
        "set text modalita classica\nset text dimensioneGriglia 5x5\nstart 1classica5x5\nframe\n"
        "tap B2x2\nframe\nkey p\nframe\nexpect field Game.posizione = \n";
    // Tapping B2x2 sets posizione, and the key p has to empty it again. The development build
    // therefore passes with 0, while the plain build runs to the last line and ends with 1, the
    // status of a failed expectation.
    for (const auto& [exe, status] : {std::pair{kDevGame, 0}, std::pair{kGame, 1}}) {
        TempDir dir;
        std::string out;
        EXPECT_EQ(runProgram(exe + " --headless --store " + dir.file("s.db") + " --puzzles " INCROCI_FIXTURE_PUZZLES
                                 " --script -",
                             script, &out),
                  status)
            << exe << ": " << out;
    }
}

// A scene started from the command line plays under its own mode and size, on any store.
TEST(Process, SceneWritesItsModeAndSizeAndAFreshStoreGetsTheFirstRunValues) {
    struct Case {
        const char* scene;
        bool freshStore;  // otherwise a player's 5x5 store with 12 stars
        const char* expected;
    };
    // The second row starts from a stored size of 5x5 and needs it replaced by 10x10. The typed Q
    // shows the effect: it must land under 1classica10x101x1 and leave no key for the 5x5 board.
    const Case cases[] = {
        {"1classica10x10", true,
         "expect get text modalita = classica\nexpect get text dimensioneGriglia = 10x10\n"
         "expect get int stelle = 30\nexpect get int nuovoArrivato = 1\n"},
        {"1classica10x10", false,
         "expect get text dimensioneGriglia = 10x10\nexpect get int stelle = 12\ntap B1x1\ntap tastoQ\nframe\n"
         "expect get text 1classica10x101x1 = Q\nexpect has 1classica5x51x1 = false\n"},
        {"Avventura1-3", false, "expect get text modalita = Avventura\nexpect get text dimensioneGriglia = Avventura\n"},
        {"Menu", true, "expect shown menuPrincipale = true\nexpect get int classica5x5dafare = 1\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("s.db");
        // A fresh store means that no file exists yet. Otherwise the block creates one and closes
        // it at its end; a store still open here would make the program refuse with status 3.
        if (!c.freshStore) {
            core::SqliteStore player(path, nullptr);
            for (const char* key : {"nuovoArrivato", "tutorial"}) player.setInt(key, 1);
            player.setInt("stelle", 12);
            player.setText("modalita", "classica");
            player.setText("dimensioneGriglia", "5x5");
            player.checkpoint();
        }
        // There is no start command in the script because --scene has already chosen the scene;
        // the frame lets it run once before the expectations are read.
        const std::string script = std::string("frame\n") + c.expected;
        std::string out;
        EXPECT_EQ(runProgram(kGame + " --headless --store " + path + " --puzzles " INCROCI_FIXTURE_PUZZLES " --scene " +
                                 c.scene + " --script -",
                             script, &out),
                  0)
            << c.scene << (c.freshStore ? " fresh: " : ": ") << out;
    }
}

// Without a display the window build says so in one line and fails, instead of playing unseen;
// the off-screen driver runs only when it is asked for.
TEST(Process, WithoutADisplayTheWindowBuildSaysSoAndFails) {
    TempDir dir;
    // With the display variables and any preset SDL driver removed, SDL has no display to find,
    // even on a developer's desktop. The timeout in the next string ends a program that hangs, and
    // its own status then fails the comparison.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER INCROCI_QUIT_AFTER_FIRST_FRAME=1";
    const std::string game = " timeout 20 " + kGame + " --store " + dir.file("s.db");
    std::string out;
    EXPECT_EQ(runProgram(noDisplay + game, "", &out), 2) << out;
    // One newline in the whole output means one line of message.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    for (const char* words : {"no display", "--headless", "xvfb-run"}) EXPECT_NE(out.find(words), std::string::npos) << out;
    // The assignments follow the -u options on the env command line, so SDL_VIDEODRIVER is set
    // again after being removed.
    EXPECT_EQ(runProgram(noDisplay + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy" + game, "", &out), 0) << out;
}

TEST(Process, BadCommandLinesAreRefused) {
    std::string out;
    // Both mistakes give 2, but the messages differ: headless without a script names the option it
    // needs, while an unknown option gets the usage text.
    EXPECT_EQ(runProgram(kGame + " --headless", "", &out), 2);
    EXPECT_NE(out.find("--script"), std::string::npos);
    EXPECT_EQ(runProgram(kGame + " --volare", "", &out), 2);
    EXPECT_NE(out.find("usage"), std::string::npos);
}

}  // namespace
