// The check against the solution, and the red marks with their 50-second penalty.
#include "BoardFixture.hpp"

namespace {

TEST_F(BoardTest, OneEmptyCellIsAMismatchAndTheOnlyRedMark) {
    open5();
    // Filling works only after the first frame has cleared the dashes from the playing cells,
    // because it skips labels that still hold "-".
    fillSolution();
    game.object("T4x2").setText("");
    game.tap("controlla");
    EXPECT_TRUE(game.object("avvisoRisultatoFinale").shown());
    EXPECT_EQ(game.object("fraseText").text(), "Ci sono errori!");
    EXPECT_TRUE(board().casellaRossaAttiva);
    game.tap("erroriSegna");  // the notice covers the controls row: its own button marks the errors
    EXPECT_FALSE(game.object("avvisoRisultatoFinale").shown());
    EXPECT_EQ(shownOverlays(), (Cells{"4x2"}));
    EXPECT_EQ(game.object("C4x2").colour, (engine::Colour{1, 0, 0, 1}));
}

TEST_F(BoardTest, CaseMattersAndDashesUseNoSolutionCharacter) {
    open5();
    fillSolution();
    // Nine letters, "MAREAMORE", come before 1x3 because the black 5x1 takes none. If black cells
    // used up a character, the later cells would be compared one letter off and more than two
    // marks would show.
    game.object("T1x3").setText("r");  // "R" in the solution, right after the black 3x3 on row 3
    game.object("T4x3").setText("X");  // "T"
    game.tap("controlla");
    EXPECT_TRUE(board().casellaRossaAttiva);
    game.call("Game", "CasellaRossa");
    EXPECT_EQ(shownOverlays(), (Cells{"1x3", "4x3"}));
}

TEST_F(BoardTest, MarkingChargesFiftySecondsEvenWhenAllIsRight) {
    open5();
    fillSolution();
    const float dt = 1.0f / 60.0f;
    game.call("Game", "CasellaRossa");  // the clock also ticks in this frame
    EXPECT_TRUE(shownOverlays().empty());
    // Three frames of 1/60 s plus the charge make 50.05, and the floor drops the fraction to 50. A
    // second call brings the total to 100, shown as 1:40.
    EXPECT_EQ(board().secondi, std::floor(2 * dt + 50.0f + dt));
    EXPECT_EQ(store().getInt("tempo1classica5x5"), 50);
    EXPECT_EQ(game.object("secondiText").text(), "0:50");
    game.call("Game", "CasellaRossa");
    EXPECT_EQ(store().getInt("tempo1classica5x5"), 100);
    EXPECT_EQ(game.object("secondiText").text(), "1:40");
}

TEST_F(BoardTest, AfterAMismatchTheClockWaitsForTheNextSelection) {
    open5();
    game.frames(60);
    game.tap("controlla");
    const float held = board().tempo;
    game.tap("erroriChiudi");
    game.frames(120);
    // The tap on 1x1 below is what lets time run again. Its 60 frames add about one second, and
    // the 0.9 margin absorbs float rounding.
    EXPECT_FLOAT_EQ(board().tempo, held) << "closing the notice does not restart the clock";
    tapCell("1x1");
    game.frames(60);
    EXPECT_GT(board().tempo, held + 0.9f);
}

TEST_F(BoardTest, JudgingWithoutReadingTheGridIsAMismatch) {
    open5();
    fillSolution();
    // The grid is full and right, but the labels are read in an earlier step that this direct call
    // skips, so there is nothing matching to judge.
    game.call("Game", "GetRisultatoFinale");
    EXPECT_TRUE(game.object("avvisoRisultatoFinale").shown());
    EXPECT_FALSE(board().vittoriaBool);
}

TEST_F(BoardTest, AShortSolutionStopsMarkingWhereItEnds) {
    open5();
    // This must follow the opening, which loads the full 23 letters. The grid is empty, so each
    // compared cell is wrong, and the marks stop after three instead of reading past the end of
    // the string.
    board().risultatoCorretto = "MAR";
    game.call("Game", "CasellaRossa");
    EXPECT_EQ(shownOverlays(), (Cells{"1x1", "2x1", "3x1"}));
}

}  // namespace
