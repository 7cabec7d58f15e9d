#include "board/PuzzleComposer.hpp"

#include <algorithm>

#include "board/Game.hpp"
#include "board/GestoreCaselle.hpp"
#include "board/GestoreFrasi.hpp"
#include "board/RegistroPartita.hpp"
#include "board/TogliTrattino.hpp"
#include "core/CellGrid.hpp"
#include "core/Keys.hpp"
#include "engine/SceneLoader.hpp"

#include <algorithm>
#include <map>

namespace board {

using core::cellPosition;
using core::kBoardSize;

namespace {

// Holds references only, so the scene and the puzzle's file name must outlive it.
struct Composer {
    engine::Scene& scene;
    const std::string& file;

    engine::Object& object(const std::string& name) {
        engine::Object* o = scene.find(name);
        if (!o) throw engine::LoadError(file, name, "", "the board template has no such object");
        return *o;
    }

    // Fails with the object and field named, instead of leaving a cell half set. The value's type
    // must be the one the field's setter expects.
    void set(engine::Object& o, const std::string& cls, const std::string& field, engine::FieldValue v) {
        engine::Behaviour* b = o.behaviour(cls);
        if (!b) throw engine::LoadError(file, o.name, field, "the board template puts no " + cls + " here");
        const engine::FieldInfo* f = b->classInfo().field(field);
        if (!f) throw engine::LoadError(file, o.name, field, cls + " has no such field");
        f->set(*b, v);
    }
};

}  // namespace

// With both words the result is "Orizzontale: X---Verticale: Y", where "---" becomes a line break
// when the clue is shown. A cell in one word gets one part, and a cell in none gets empty text.
std::string cellClue(const std::string& across, const std::string& down) {
    if (!across.empty() && !down.empty()) return "Orizzontale: " + across + "---Verticale: " + down;
    if (!across.empty()) return "Orizzontale: " + across;
    if (!down.empty()) return "Verticale: " + down;
    return "";
}

// The history and the share card know the puzzle by its title, its size and its pattern of blocks.
static void describeForHistory(Composer& c, engine::Object& board, const core::IpuzPuzzle& puzzle) {
    const int span = std::max(puzzle.width, puzzle.height);
    std::vector<std::string> rows;
    for (int r = 0; r < puzzle.height; ++r) {
        std::string row;
        for (int col = 0; col < puzzle.width; ++col) row += puzzle.isBlock(col, r) ? '#' : '.';
        rows.push_back(row);
    }
    const std::string size = span <= 5 ? "5x5" : span <= 10 ? "10x10" : "15x15";
    c.set(board, RegistroPartita::kClassName, "titolo", puzzle.title);
    c.set(board, RegistroPartita::kClassName, "dimensione", size);
    c.set(board, RegistroPartita::kClassName, "schema", rows);
}

std::string puzzleTitle(const core::IpuzPuzzle& puzzle, const core::PuzzleEntry& entry) {
    std::string out;
    if (entry.mode == core::keys::modeAvventura) {
        const std::string prefix = "Avventura1-";  // the level's scene: "Avventura1-" and its number
        out = "Tappa " + (entry.scene.rfind(prefix, 0) == 0 ? entry.scene.substr(prefix.size()) : entry.nCruciverba);
    } else {
        out = "Classica " + std::to_string(puzzle.width) + "x" + std::to_string(puzzle.height) + " · " +
              entry.nCruciverba + " di " + std::to_string(kClassicPuzzlesPerSize);
    }
    if (!puzzle.title.empty()) out += " · " + puzzle.title;
    return out;
}

void composePuzzle(engine::Scene& scene, const core::IpuzPuzzle& puzzle, const core::PuzzleEntry& entry) {
    Composer c{scene, puzzle.file};
    if (puzzle.width > kBoardSize || puzzle.height > kBoardSize || puzzle.width < 1 || puzzle.height < 1)
        throw engine::LoadError(puzzle.file, "", "dimensions", "a puzzle fits in 15 by 15 cells");

    // Clue of each white cell: the words through it.
    std::map<std::pair<int, int>, std::string> acrossOf, downOf;
    for (const core::IpuzWord& w : wordsOf(puzzle)) {
        for (int i = 0; i < w.length; ++i) {
            const int col = w.across ? w.col + i : w.col;
            const int row = w.across ? w.row : w.row + i;
            (w.across ? acrossOf : downOf)[{col, row}] = w.clue;
        }
    }

    const engine::Rect area = c.object("griglia").rect;
    const int span = std::max(puzzle.width, puzzle.height);
    const float cell = area.w / static_cast<float>(span);
    const float line = span >= 15 ? 1.5f : 2.0f;  // the dark line between cells

    std::vector<std::string> nere;
    std::string solution;
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int col = 1; col <= kBoardSize; ++col) {
            const std::string pos = cellPosition(col, row);
            engine::Object& b = c.object("B" + pos);
            engine::Object& o = c.object("C" + pos);
            engine::Object& t = c.object("T" + pos);
            engine::Object& n = c.object("N" + pos);
            const bool inside = col <= puzzle.width && row <= puzzle.height;
            if (!inside) {
                for (engine::Object* x : {&b, &o, &t, &n}) {
                    x->setActive(false);
                    x->rect = {};  // outside the puzzle: nowhere on the board
                }
                nere.push_back(pos);
                continue;
            }
            // One size for every number of the grid, in a corner that holds "88" without shrinking it:
            // on the 15x15 at least 16.5 units, 10 pixels in a 450x800 window.
            const float numberSize = std::max(cell * 0.29f, std::min(cell * 0.36f, 16.5f));
            const engine::Rect r{area.x + (col - 1) * cell + line / 2, area.y + (row - 1) * cell + line / 2,
                                 cell - line, cell - line};
            b.rect = o.rect = r;
            // The letter sits a little low, clear of the clue number in the corner; the number is as
            // large as the corner allows, so the 15x15's can be read on a phone.
            t.rect = {r.x, r.y + cell * 0.16f, r.w, r.h - cell * 0.16f};
            n.rect = {r.x + cell * 0.04f, r.y, cell * 0.62f, cell * 0.5f};
            if (n.label) n.label->fontSize = numberSize;
            if (t.label) t.label->fontSize = cell * 0.54f;
            if (o.label) o.label->fontSize = cell * 0.34f;  // an error's mark, in the corner beside the letter
            const int ci = col - 1, ri = row - 1;
            if (puzzle.isBlock(ci, ri)) {
                nere.push_back(pos);
                b.colour = {0.22f, 0.22f, 0.25f, 1.0f};  // "casellaNera" of styles.json
                t.setActive(false);
                n.setActive(false);
                continue;
            }
            const std::string& letter = puzzle.letter(ci, ri);
            solution += letter;
            c.set(b, GestoreCaselle::kClassName, "casella", letter);
            c.set(b, GestoreFrasi::kClassName, "fraseG", cellClue(acrossOf[{ci, ri}], downOf[{ci, ri}]));
            c.set(t, TogliTrattino::kClassName, "casellaDiGioco", true);
            const int number = puzzle.numbers[ri * puzzle.width + ci];
            n.setText(number > 0 ? std::to_string(number) : "");
        }
    }

    // A front end may zoom the grid where its cells are too small to touch (see board/Inquadratura).
    engine::ZoomArea zoom;
    zoom.unitsAcross = static_cast<float>(span);
    c.object("griglia").zoom = zoom;

    engine::Object& board = c.object("Board");
    if (auto* game = dynamic_cast<Game*>(board.behaviour(Game::kClassName)))
        game->setPuzzle(std::make_shared<const Puzzle>(Puzzle::fromIpuz(puzzle)));
    c.object("titoloCruciverba").setText(puzzleTitle(puzzle, entry));
    c.set(board, Game::kClassName, "nCruciverba", entry.nCruciverba);
    c.set(board, Game::kClassName, "risultatoCorretto", solution);
    c.set(board, Game::kClassName, "caselleNere", nere);
    c.set(board, Game::kClassName, "scenaincorso", entry.scenaincorso);
    c.set(board, Game::kClassName, "modalitaincorso", entry.mode);
    describeForHistory(c, board, puzzle);
}

}  // namespace board
