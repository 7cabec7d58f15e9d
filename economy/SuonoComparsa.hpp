// Plays a sound effect each time its object comes on screen (the victory panel's chime).
#pragma once

#include "economy/SoundsGame.hpp"
#include "engine/Behaviour.hpp"

namespace economy {

class SuonoComparsa : public engine::Behaviour {
    INCROCI_BEHAVIOUR(SuonoComparsa)

public:
    void Update() override;

    std::string suono;            // a name GetSoundEffects knows
    SoundsGame* suoni = nullptr;  // the scene's sound player
    bool visibile = false;        // shown on the last frame
};

}  // namespace economy
