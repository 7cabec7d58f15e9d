// Button handlers any scene can bind: load a scene, remember a menu panel, show a loading sign.
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"

#include <string>

namespace core {

class CaricaScena : public engine::Behaviour {
    INCROCI_BEHAVIOUR(CaricaScena)

public:
    void CaricaScenaCS(const std::string& scena);
    void SetPosizioneMenu(const std::string& pm);
    void ShowCaricamento(engine::Object* car);
};

}  // namespace core
