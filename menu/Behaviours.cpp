/*
 * Hands the registry each menu behaviour's class description; a new behaviour class needs its own
 * line here.
 */
#include "menu/Behaviours.hpp"

#include "menu/Menu.hpp"
#include "menu/ProssimoCruciverba.hpp"
#include "menu/Storico.hpp"

namespace menu {

void registerBehaviours(engine::BehaviourRegistry& r) {
    r.add(Menu::Info());
    r.add(ProssimoCruciverba::Info());
    r.add(Storico::Info());
}

}  // namespace menu
