// Paints a scene's three background areas, once at its start, with the colours the player chose.
#pragma once

#include "engine/Behaviour.hpp"

namespace appearance {

class GestioneColoreSfondo : public engine::Behaviour {
    INCROCI_BEHAVIOUR(GestioneColoreSfondo)

public:
    void Start() override { SetColore(); }
    void SetColore();

    engine::Object* coloreSfondoUp = nullptr;
    engine::Object* coloreSfondoCruciverba = nullptr;
    engine::Object* coloreSfondoDown = nullptr;
};

}  // namespace appearance
