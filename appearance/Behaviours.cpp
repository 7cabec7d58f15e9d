/*
 * Hands the registry the class description of each appearance behaviour; a new behaviour class in
 * this folder needs its own line here.
 */
#include "appearance/Behaviours.hpp"

#include "appearance/CampioneColore.hpp"
#include "appearance/GestioneColoreSfondo.hpp"
#include "appearance/Impostazioni.hpp"
#include "appearance/Leggibilita.hpp"
#include "appearance/Personalizzazione.hpp"

namespace appearance {

void registerBehaviours(engine::BehaviourRegistry& r) {
    r.add(GestioneColoreSfondo::Info());
    r.add(Personalizzazione::Info());
    r.add(CampioneColore::Info());
    r.add(Impostazioni::Info());
    r.add(Leggibilita::Info());
}

}  // namespace appearance
