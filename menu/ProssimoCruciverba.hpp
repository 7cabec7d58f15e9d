// On the board's victory panel: asks the menu to start the next classic puzzle as soon as it opens.
#pragma once

#include "engine/Behaviour.hpp"

namespace menu {

class ProssimoCruciverba : public engine::Behaviour {
    INCROCI_BEHAVIOUR(ProssimoCruciverba)

public:
    // Bound before the scene change to "Menu"; the menu's start honours it once.
    void Prenota();
};

}  // namespace menu
