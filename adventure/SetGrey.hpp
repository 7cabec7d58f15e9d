// A level icon wears a dark red tint while its level is still to be done.
#pragma once

#include "engine/Behaviour.hpp"

namespace adventure {

class SetGrey : public engine::Behaviour {
    INCROCI_BEHAVIOUR(SetGrey)

public:
    void Update() override;

    int livello = 0;
};

}  // namespace adventure
