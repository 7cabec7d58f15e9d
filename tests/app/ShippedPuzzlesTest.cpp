// Every puzzle the game ships opens as a scene and can be solved by typing its answers.
#include "board/Game.hpp"
#include "core/Ipuz.hpp"
#include "core/SceneLibrary.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::TestGame;

// "3classica10x10" -> "10x10"; an adventure level plays in the size "Avventura".
std::string sizeOf(const core::PuzzleEntry& e) {
    return e.mode == "Avventura" ? "Avventura" : e.scene.substr(e.scene.find("classica") + 8);
}

TEST(ShippedPuzzles, EachOneIsSolvedByTypingItsAnswers) {
    engine::BehaviourRegistry none;
    core::SceneLibrary library(INCROCI_DATA_DIR, none, nullptr);
    ASSERT_FALSE(library.puzzles().empty());
    for (const auto& [scene, entry] : library.puzzles()) {
        SCOPED_TRACE(scene);
        const core::IpuzPuzzle puzzle = core::loadIpuz(std::string(INCROCI_DATA_DIR) + "/puzzles/" + entry.file);
        TestGame game;
        game.store().setInt("stelle", 0);
        game.store().setText("modalita", entry.mode);
        game.store().setText("dimensioneGriglia", sizeOf(entry));
        game.start(scene);
        const auto& board = game.behaviour<board::Game>();
        EXPECT_EQ(board.nCruciverba, entry.nCruciverba);
        // Type every answer from its first cell in its direction; the cursor runs along the word.
        for (const core::IpuzWord& w : core::wordsOf(puzzle)) {
            const std::string first = "B" + std::to_string(w.col + 1) + "x" + std::to_string(w.row + 1);
            game.tap(first);
            if (board.orizzontale != w.across) game.tap(first);
            ASSERT_EQ(board.orizzontale, w.across);
            for (char c : w.answer) game.tap(std::string("tasto") + c);
            EXPECT_FALSE(w.clue.empty());
        }
        game.tap("controlla");
        EXPECT_TRUE(board.vittoriaBool);
        EXPECT_TRUE(game.object("vittoria").shown());
        EXPECT_GT(game.store().getInt("stelle"), 0);
        if (entry.mode == "Avventura") {
            EXPECT_EQ(game.store().getText(entry.scenaincorso), "1");
        }
    }
}

}  // namespace
