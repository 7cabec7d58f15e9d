// The public script runner: commands, printed values, exit statuses and line-numbered errors.
#include "support/TestGame.hpp"
#include "support/WriteLock.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::TestGame;

TEST(ScriptRunner, DrivesAPuzzleAndPrintsWhatItQueries) {
    TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    std::string out, err;
    // The raw string passes \n to the runner as a backslash and an n, not as a line break. The
    // last expect has nothing after its equals sign, so it asks for an empty text.
    const int status = game.script(R"(# a comment line
set text modalita classica
set text dimensioneGriglia 5x5
start 1classica5x5
frame
tap B1x1
press BottoneScelta M
frames 2 0.5
label T1x1
get text 1classica5x51x1
field Game.posizione
field Board:Game.orizzontale
field Game.caselleNere
shown C2x1
active avvisoRisultatoFinale
tappable tastoA
colour C2x1
label fraseText
has nuovoArrivato
get int tempo1classica5x5
scene
set text nome Anna dei Mille\nseconda riga
get text nome
expect label T1x1 = M
expect label fraseText =
)",
                                   &out, &err);
    EXPECT_EQ(status, 0) << err;
    // M is typed at 1x1, so the label and the stored letter both read M, the position has moved on
    // to 2x1, and the direction across is true. Only the start of the output is compared, because
    // the list of black cells comes next.
    const std::string expected = "M\nM\n2x1\ntrue\n";
    EXPECT_EQ(out.substr(0, expected.size()), expected);
    EXPECT_NE(out.find("6x1,7x1"), std::string::npos) << "lists print joined by commas";
    // In order: C2x1 shown, the result panel not active, tastoA tappable, the colour of C2x1, an
    // empty fraseText as a blank line, nuovoArrivato not stored, the time, and the scene. The time
    // of 1 agrees with two frames of 0.5.
    EXPECT_NE(out.find("true\nfalse\ntrue\n1.000 0.922 0.016 1.000\n\nfalse\n1\n1classica5x5\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Anna dei Mille\\nseconda riga"), std::string::npos) << "line breaks print as \\n";
}

TEST(ScriptRunner, ExitStatusesAndMessages) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"start Avvio\nframe\nexpect get int stelle = 30\n", 0, ""},
        {"start Avvio\nframe\nexpect get int stelle = 31\n", 1, "line 3: expect get int stelle: expected '31', got '30'"},
        {"start Nessuna\n", 2, "line 1: cannot start scene"},
        {"start Avvio\nballa\n", 2, "line 2: unknown command 'balla'"},
        {"start Avvio\ntap nessuno\n", 2, "line 2: no object named 'nessuno'"},
        {"start Avvio\nframe\nframes 300\ntap gioca\ntap myName\n", 2, "line 5: 'myName' is not a button"},
        {"start Avvio\ncall Nessuno.Fai\n", 2, "line 2: no behaviour Nessuno"},
        {"start Avvio\ncall CaricaScena.Vola\n", 2, "line 2: CaricaScena has no operation Vola"},
        {"start Avvio\nfield MenuIniziale.nope\n", 2, "line 2: MenuIniziale has no field nope"},
        {"start Avvio\npress CaricaScenaCS Avventura\n", 2, "line 2: no shown, tappable button"},
        {"frame\n", 2, "line 1: no scene is running"},
        {"start Avvio\nshot x.png\n", 2, "line 2: screenshots need"},
    };
    for (const Case& c : cases) {
        // A new game for each row, so no stored value or running scene reaches the next one.
        TestGame game;
        std::string out, err;
        EXPECT_EQ(game.script(c.script, &out, &err), c.status) << c.script;
        // An empty message is found in any text, so for the row with status 0 this checks nothing.
        EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " gave: " << err;
    }
}

TEST(ScriptRunner, HiddenButtonsCannotBeTappedAndLogLinesAreTaken) {
    TestGame game;
    std::string out, err;
    // A scene that cannot be loaded during play does not stop the script: the status stays 0, the
    // game stays on Menu and the reason goes to the log.
    EXPECT_EQ(game.script("start Avvio\nframes 200\ntap gioca\nframe\nscene\ncall CaricaScena.CaricaScenaCS Nessuna\n"
                          "frame\nlog\nlog\n", &out, &err), 0) << err;
    // The first log prints the line and removes it, so the second prints just an empty line.
    EXPECT_EQ(out, "Menu\nlog: cannot load scene 'Nessuna': it is not a scene of the game; staying on Menu\n\n");
    TestGame again;
    EXPECT_EQ(again.script("start Avvio\nframe\nset int x 1\nexpect has x = true\n"), 0);
    EXPECT_EQ(again.script("start templates/board\n"), 2) << "the board template is no scene of its own";
}

TEST(ScriptRunner, PressFindsTheOneButtonBoundToAnOperation) {
    TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    std::string out, err;
    EXPECT_EQ(game.script("set text modalita classica\nset text dimensioneGriglia 5x5\nstart 1classica5x5\nframe\n"
                          "press BottoneGriglia 2x2\npress BottoneScelta <-\npress ApriShop\nframe\n"
                          "expect shown Shop = true\npress BottoneGriglia\n",
                          &out, &err),
              2);
    EXPECT_NE(err.find("line 10: no shown, tappable button"), std::string::npos) << err;
}

}  // namespace

namespace {

// The runner's taps meet what a player's would: a shown panel covers the buttons under it.
TEST(ScriptRunner, ATapOnACoveredButtonIsAnErrorButACallStillReachesTheOperation) {
    const std::string opening = "set text modalita classica\nset text dimensioneGriglia 5x5\nstart 1classica5x5\n"
                                "frame\ntap B1x2\ntap controlla\nframe\nexpect shown avvisoRisultatoFinale = true\n";
    struct Case {
        const char* then;
        int status;
        const char* message;
    };
    // With the panel up, tap and press are refused, while call goes straight to the operation and
    // writes A in 1x2, the cell chosen in the opening. Once erroriChiudi has closed the panel, the
    // same tap on tastoA works.
    const Case cases[] = {
        {"tap tastoA\n", 2, "line 9: 'tastoA' is covered by 'avvisoRisultatoFinale'"},
        {"press BottoneScelta A\n", 2, "line 9: the button bound to BottoneScelta A is covered"},
        {"call Game.BottoneScelta A\nframe\nexpect label T1x2 = A\n", 0, ""},
        {"tap erroriChiudi\nframe\ntap tastoA\nframe\nexpect label T1x2 = A\n", 0, ""},
    };
    for (const Case& c : cases) {
        TestGame game(true, INCROCI_FIXTURE_PUZZLES);
        std::string out, err;
        EXPECT_EQ(game.script(opening + c.then, &out, &err), c.status) << c.then << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.then << " gave: " << err;
    }
}

TEST(ScriptRunner, PlayingWritesNoLogLinePerCellOrKey) {
    TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    std::string out, err;
    EXPECT_EQ(game.script("set text modalita classica\nset text dimensioneGriglia 5x5\nstart 1classica5x5\nframe\n"
                          "tap B1x2\ntap tastoA\ntap tastoM\nframe\ntap tastoCancella\ntap B2x2\nframe\nlog\n",
                          &out, &err),
              0)
        << err;
    // A lone line break is what log prints when it holds nothing, so choosing cells, typing and
    // deleting have added no line.
    EXPECT_EQ(out, "\n");
}

}  // namespace

namespace {

// What a query prints after a frame acknowledges that frame, so a frame whose commit failed gets the
// failure printed instead, until a later frame writes it.
TEST(ScriptRunner, PrintsTheFailureInsteadOfTheResultsOfFramesNotSaved) {
    TestGame game(true, INCROCI_FIXTURE_PUZZLES);
    std::string out, err;
    // This frame saves k1 before the lock is taken, so the later failure to read it back cannot
    // come from k1 itself being unsaved.
    ASSERT_EQ(game.script("start Avvio\nframe\nset int k1 1\nframe\n", &out, &err), 0) << err;
    // Held from outside the game until the reset below, so the commits of the frames in between
    // fail.
    auto lock = std::make_unique<testsupport::WriteLock>(game.dir.file("incroci.db"));
    // The scene goes on from the script before, without a start. Both queries get the failure,
    // even the one for k1, and the expectation compares that text with 1, hence status 1.
    EXPECT_EQ(game.script("set int k2 2\nframe\nget int k2\nexpect get int k1 = 1\n", &out, &err), 1);
    EXPECT_EQ(out, "unsaved: database is locked\n");
    EXPECT_NE(err.find("expected '1', got 'unsaved: database is locked'"), std::string::npos) << err;
    lock.reset();
    // The first get comes before any new frame, so it still reports the failure though the lock is
    // gone. The frame then writes k2, which was kept meanwhile, and the second get prints 2.
    EXPECT_EQ(game.script("get int k2\nframe\nget int k2\nscene\n", &out, &err), 0) << err;
    EXPECT_EQ(out, "unsaved: database is locked\n2\nAvvio\n");
}

}  // namespace
