// Holds a message text on any object.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace board {

class Messaggero : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Messaggero)

public:
    std::string LeggiMessaggio() const { return messaggio; }
    std::string messaggio;
};

}  // namespace board
