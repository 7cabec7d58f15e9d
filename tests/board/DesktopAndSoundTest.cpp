// The board on a desktop and its sounds: arrow keys, Enter and Tab through the scene's key
// buttons; clicks, the keys' softer click and the victory chime; the sound switch.
#include "BoardFixture.hpp"

#include "engine/Engine.hpp"

namespace {

// Presses the button a physical key declares, as the window does.
bool pressKey(Board& b, const std::string& key) {
    engine::Object* o = engine::buttonForKey(b.game.scene(), key);
    if (!o) return false;
    b.game.scene().press(*o);
    b.game.frame();
    return true;
}

TEST_F(BoardTest, ArrowKeysMoveToTheNextPlayingCell) {
    // The 5x5 test puzzle: black cells 5x1 and 3x3.
    struct Case {
        const char* from;  // "" for nothing selected
        const char* key;
        const char* to;
    } cases[] = {
        {"2x3", "Right", "4x3"},  // over the black cell
        {"4x3", "Left", "2x3"},
        {"3x2", "Down", "3x4"},
        {"4x1", "Right", "4x1"},  // a black cell, then the edge of the puzzle: nothing moves
        {"1x1", "Up", "1x1"},
        {"5x5", "Right", "5x5"},  // beyond the 5x5 is outside the puzzle
        {"5x5", "Down", "5x5"},
        {"", "Down", "1x1"},      // nothing selected: the first playing cell
    };
    for (const Case& c : cases) {
        Board t;
        t.open5();
        if (*c.from) t.tapCell(c.from);
        const bool across = t.board().orizzontale;
        ASSERT_TRUE(pressKey(t, c.key)) << c.key;
        EXPECT_EQ(t.board().posizione, c.to) << c.from << " " << c.key;
        EXPECT_EQ(t.board().orizzontale, across) << "an arrow never turns the direction";
        EXPECT_TRUE(t.game.object("C" + std::string(c.to)).shown()) << c.to;
    }
}

TEST_F(BoardTest, EnterChecksTabTurnsAndNoKeyActsUnderAPanel) {
    open5();
    tapCell("1x2");
    ASSERT_TRUE(pressKey(*this, "Tab"));
    EXPECT_FALSE(board().orizzontale);
    ASSERT_TRUE(pressKey(*this, "Return"));  // an unfinished grid: the error notice
    ASSERT_TRUE(game.object("avvisoRisultatoFinale").shown());
    for (const char* key : {"Return", "Tab", "Left", "A", "Backspace"})
        EXPECT_FALSE(pressKey(*this, key)) << key << " acted under the notice";
}

TEST_F(BoardTest, ButtonsClickKeysClickSofterAndTheVictoryChimes) {
    open5();
    tapCell("1x2");
    type("A");
    game.tap("controlla");
    ASSERT_GE(game.audio.played.size(), 3u);
    EXPECT_EQ(game.audio.played[0].clip, "click");
    EXPECT_EQ(game.audio.played[1].clip, "click2");
    EXPECT_EQ(game.audio.played[2].clip, "click");
    game.tap("erroriChiudi");
    fillSolution();
    game.audio.played.clear();
    game.tap("controlla");
    game.frame();
    std::vector<std::string> clips;
    for (const auto& p : game.audio.played) clips.push_back(p.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"click", "effettoStella"}));
}

TEST_F(BoardTest, TheSoundSwitchSilencesEverySoundAndIsRemembered) {
    open5();
    EXPECT_EQ(game.object("suonoOnOff").text(), "♪") << "sound is on at the first run";
    game.tap("suonoOnOff");
    EXPECT_EQ(store().getInt("incrociSuonoSpento"), 1);
    EXPECT_EQ(game.object("suonoOnOff").text(), "♪ no");
    game.audio.played.clear();
    tapCell("1x2");
    type("AB");
    EXPECT_TRUE(game.audio.played.empty());

    Board again;  // another visit on a store that remembers it
    again.store().setInt("incrociSuonoSpento", 1);
    again.open5();
    again.tapCell("1x2");
    EXPECT_TRUE(again.game.audio.played.empty());
    again.game.tap("suonoOnOff");
    again.tapCell("2x2");
    ASSERT_FALSE(again.game.audio.played.empty());
    EXPECT_EQ(again.game.audio.played.back().clip, "click");
}

}  // namespace
