// On a cell button: the cell's clue, "---" marking a line break.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace board {

class GestoreFrasi : public engine::Behaviour {
    INCROCI_BEHAVIOUR(GestoreFrasi)

public:
    std::string GetFrase() const { return fraseG; }
    std::string fraseG;
};

}  // namespace board
