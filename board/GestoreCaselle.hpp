// On a cell button: the cell's solution letter.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace board {

class GestoreCaselle : public engine::Behaviour {
    INCROCI_BEHAVIOUR(GestoreCaselle)

public:
    std::string GetLetteraCasella() const { return casella; }
    std::string casella;
};

}  // namespace board
