// What a screen reader says about the board, kept in step with it in a label of its own: the
// selected cell and its clue, the letter just typed, or the texts of the panel that is up.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace board {

class Game;

class Annunciatore : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Annunciatore)

public:
    void Update() override;
    // The sentence for the board as it is now ("12 orizzontale, 5 lettere, Decolla dalla pista,
    // lettera 2 di 5, vuota"), or the texts of the shown panel.
    std::string frase() const;

    Game* game = nullptr;
    engine::Object* annuncio = nullptr;

private:
    std::string cellText(const std::string& position) const;
    std::string lastPosition_, lastLetter_, prefix_, prefixFor_;
};

}  // namespace board
