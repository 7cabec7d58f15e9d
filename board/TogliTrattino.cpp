/*
 * Watches its label on each Update and, when a playing cell shows "-", empties the label, stores
 * the empty text under the cell's key and tells the Game.
 */
#include "board/TogliTrattino.hpp"

#include "board/Game.hpp"
#include "engine/Scene.hpp"

namespace board {

const engine::ClassInfo& TogliTrattino::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<TogliTrattino>()
                                              .field("posizione", &TogliTrattino::posizione)
                                              .field("casellaDiGioco", &TogliTrattino::casellaDiGioco)
                                              .field("game", &TogliTrattino::game)
                                              .build();
    return info;
}

void TogliTrattino::Update() {
    // Once the label is emptied this test stops the next Update, so each dash is handled once.
    if (!casellaDiGioco || object().text() != "-" || !game) return;
    object().setText("");
    scene().store().setText(game->cellKey(posizione), "");
    game->noteCleared(posizione);
}

}  // namespace board
