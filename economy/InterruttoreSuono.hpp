// The sound switch: turns every sound of the game off or on, and shows which on its button.
#pragma once

#include "engine/Behaviour.hpp"

namespace economy {

class InterruttoreSuono : public engine::Behaviour {
    INCROCI_BEHAVIOUR(InterruttoreSuono)

public:
    void Update() override;
    // Off when on, on when off; turning off silences what is playing.
    void CambiaSuono();

    engine::Object* icona = nullptr;  // the switch's button: its label and colour follow the setting
};

}  // namespace economy
