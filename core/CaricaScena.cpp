/*
 * Info() publishes three handlers under text names, so that a scene can bind them. Two of them
 * leave text in the scene's store, and one of those then asks for the scene change.
 */
#include "core/CaricaScena.hpp"

#include "core/Keys.hpp"
#include "engine/Scene.hpp"

namespace core {

const engine::ClassInfo& CaricaScena::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<CaricaScena>()
                                              .op("CaricaScenaCS", &CaricaScena::CaricaScenaCS)
                                              .op("SetPosizioneMenu", &CaricaScena::SetPosizioneMenu)
                                              .op("ShowCaricamento", &CaricaScena::ShowCaricamento)
                                              .build();
    return info;
}

void CaricaScena::CaricaScenaCS(const std::string& scena) {
    // Adventure has no grid size, so its mode name fills that key; it is stored before the load is
    // requested.
    if (scena == keys::sceneAvventura) scene().store().setText(keys::dimensioneGriglia, keys::modeAvventura);
    scene().loadScene(scena);
}

void CaricaScena::SetPosizioneMenu(const std::string& pm) { scene().store().setText(keys::posizioneMenu, pm); }

void CaricaScena::ShowCaricamento(engine::Object* car) {
    if (car) car->setActive(true);
}

}  // namespace core
