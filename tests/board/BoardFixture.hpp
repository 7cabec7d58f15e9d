// A puzzle scene composed from the test puzzles, played through its real buttons.
#pragma once

#include "board/Game.hpp"
#include "core/CellGrid.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The 15x15 test puzzle: black cells 5x1, 3x3, 8x8, 13x13, 11x15, 15x10; the letter of column c,
// row r is 'A' + ((r-1)*15 + (c-1)) mod 26. The 5x5 one: black cells 5x1 and 3x3. The 10x10 one
// (1classica10x10): black cells 4x1, 1x4, 10x7, 2x9 among others.
struct Board {
    testing_support::TestGame game{true, INCROCI_FIXTURE_PUZZLES};

    board::Game& board() { return game.behaviour<board::Game>(); }
    engine::Store& store() { return game.store(); }

    void open(const std::string& scene, const std::string& size, const std::string& mode = "classica") {
        store().setText("modalita", mode);
        store().setText("dimensioneGriglia", size);
        game.start(scene);
    }
    void open15() { open("2classica15x15", "15x15"); }
    void open10() { open("1classica10x10", "10x10"); }
    void open5() { open("1classica5x5", "5x5"); }

    void tapCell(const std::string& pos) { game.tap("B" + pos); }
    void type(const std::string& letters) {
        for (char c : letters) game.tap(std::string("tasto") + c);
    }
    void back() { game.tap("tastoCancella"); }

    std::vector<std::string> shownOverlays() {
        std::vector<std::string> out;
        for (int i = 0; i < core::kCells; ++i)
            if (game.object("C" + core::positionOf(i)).active) out.push_back(core::positionOf(i));
        return out;
    }
    std::string cell(const std::string& pos) { return game.object("T" + pos).text(); }
    static char solution15(int col, int row) { return char('A' + ((row - 1) * 15 + (col - 1)) % 26); }

    // Types the solution of every playing cell straight into the labels, as a finished grid.
    void fillSolution() {
        const board::Game& g = board();
        size_t k = 0;
        for (int i = 0; i < core::kCells; ++i) {
            engine::Object* t = g.T[i];
            if (t->text() != "-") t->setText(std::string(1, g.risultatoCorretto[k++]));
        }
    }
};

struct BoardTest : testing::Test, Board {};

using Cells = std::vector<std::string>;
