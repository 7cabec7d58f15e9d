// On any label: turns "---" into line breaks when the scene starts.
#pragma once

#include "engine/Behaviour.hpp"

namespace board {

class VaiACapoText : public engine::Behaviour {
    INCROCI_BEHAVIOUR(VaiACapoText)

public:
    void Start() override;
};

}  // namespace board
