// A level icon wears a dark red tint while its level is still to be done.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace adventure {

class SetGrey : public engine::Behaviour {
    INCROCI_BEHAVIOUR(SetGrey)

public:
    void Start() override;
    void Update() override;

    int livello = 0;

private:
    std::string chiave;  // the level's key, spelt once rather than every frame
};

}  // namespace adventure
