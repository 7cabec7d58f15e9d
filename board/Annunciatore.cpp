/*
 * Turns the state of the board into one spoken sentence and keeps a label filled with it. Update
 * asks frase for the sentence, which comes from the topmost panel that blocks taps or else from
 * the selected cell and its word. It then compares the cell remembered from the last call with
 * what that cell holds now, so a letter typed or erased is announced even though the selection has
 * moved on.
 */
#include "board/Annunciatore.hpp"

#include "board/Game.hpp"
#include "core/CellGrid.hpp"
#include "engine/Scene.hpp"

#include <algorithm>
#include <functional>

namespace board {

const engine::ClassInfo& Annunciatore::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Annunciatore>()
                                              .field("game", &Annunciatore::game)
                                              .field("annuncio", &Annunciatore::annuncio)
                                              .build();
    return info;
}

namespace {
// Every shown text of a panel, in reading order, as one sentence.
std::string panelTexts(const engine::Object& panel) {
    // The walk skips an inactive object with its whole subtree, while a transparent or empty label
    // still lets its children speak.
    std::string out;
    std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
        if (!o.active) return;
        if (o.label && o.label->colour.a > 0 && !o.label->text.empty()) {
            std::string t = o.label->text;
            std::replace(t.begin(), t.end(), '\n', ' ');
            // A text that already ends in a stop gets just a space after it: "Bravo!" and "Tempo"
            // give "Bravo! Tempo", while "Pausa" and "Tempo" give "Pausa. Tempo".
            if (!out.empty()) out += std::string(".!?").find(out.back()) == std::string::npos ? ". " : " ";
            out += t;
        }
        for (const engine::Object* c : o.children) walk(*c);
    };
    walk(panel);
    return out;
}
}  // namespace

std::string Annunciatore::cellText(const std::string& position) const {
    const engine::Object* t = scene().find("T" + position);
    const std::string letter = t ? t->text() : "";
    // A cell with no saved text is loaded as "-", so the dash counts as empty here.
    return letter.empty() || letter == "-" ? "" : letter;
}

std::string Annunciatore::frase() const {
    if (!game) return "";
    // A panel over the board: the topmost shown one speaks.
    const auto& children = game->object().children;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const engine::Object& o = **it;
        if (o.active && o.image && o.image->blocksTaps) return panelTexts(o);
    }
    const int cell = core::cellIndex(game->posizione);
    if (cell < 0) return "Tocca una casella per iniziare.";
    const std::string letter = cellText(game->posizione);
    const std::string state = letter.empty() ? "vuota" : letter;
    const int w = game->currentWord();
    if (w < 0) return "Casella, " + state;
    const Word& word = game->puzzle().words()[w];
    const auto at = std::find(word.cells.begin(), word.cells.end(), cell);
    // The position in the word is counted from 1 for speech: the second of five cells gives
    // "lettera 2 di 5".
    const size_t k = static_cast<size_t>(at - word.cells.begin()) + 1, n = word.cells.size();
    return std::to_string(word.number) + (word.across ? " orizzontale, " : " verticale, ") + std::to_string(n) +
           " lettere, " + word.clue + ", lettera " + std::to_string(k) + " di " + std::to_string(n) + ", " + state;
}

void Annunciatore::Update() {
    if (!annuncio || !game) return;
    const std::string now = frase();
    // The letter just typed (or taken away) in the cell the selection left is said first, for as
    // long as the rest of the sentence stays the same.
    if (!lastPosition_.empty()) {
        const std::string letter = cellText(lastPosition_);
        if (letter != lastLetter_) {
            prefix_ = letter.empty() ? std::string("Cancellata. ") : "Scritta " + letter + ". ";
            prefixFor_ = now;
        }
    }
    if (now != prefixFor_) prefix_.clear();
    lastPosition_ = game->posizione;
    lastLetter_ = core::cellIndex(lastPosition_) < 0 ? "" : cellText(lastPosition_);
    annuncio->setText(prefix_ + now);
}

}  // namespace board
