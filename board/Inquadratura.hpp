// Keeps the word being written in sight on a zoomed grid: whenever the selection moves (a tap, typing
// past the edge, Controlla's jump, a clue picked from the list) it asks the front end, through the
// grid's zoom area, to bring the word into view, and at least its selected cell.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace board {

class Game;

class Inquadratura : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Inquadratura)

public:
    void Update() override;

    Game* game = nullptr;
    engine::Object* griglia = nullptr;

private:
    std::string lastPosition_;
    int lastWord_ = -2;
};

}  // namespace board
