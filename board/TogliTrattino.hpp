// On a playing cell's label: turns a restored "-" into an empty cell and saves that.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace board {

class Game;

class TogliTrattino : public engine::Behaviour {
    INCROCI_BEHAVIOUR(TogliTrattino)

public:
    void Update() override;

    std::string posizione;
    bool casellaDiGioco = false;
    Game* game = nullptr;
};

}  // namespace board
