/*
 * Gathers the behaviour classes of six folders into one registry, returned by value; Session keeps
 * it and hands it to the scene library that looks classes up.
 */
#include "app/Registry.hpp"

#include "adventure/Behaviours.hpp"
#include "appearance/Behaviours.hpp"
#include "board/Behaviours.hpp"
#include "core/Behaviours.hpp"
#include "economy/Behaviours.hpp"
#include "menu/Behaviours.hpp"

namespace app {

engine::BehaviourRegistry gameRegistry() {
    engine::BehaviourRegistry r;
    core::registerBehaviours(r);
    board::registerBehaviours(r);
    economy::registerBehaviours(r);
    appearance::registerBehaviours(r);
    adventure::registerBehaviours(r);
    menu::registerBehaviours(r);
    return r;
}

}  // namespace app
