/*
 * Hands the class descriptions of MenuIniziale and CaricaScena to the given registry.
 */
#include "core/Behaviours.hpp"

#include "core/CaricaScena.hpp"
#include "core/MenuIniziale.hpp"

namespace core {

void registerBehaviours(engine::BehaviourRegistry& r) {
    r.add(MenuIniziale::Info());
    r.add(CaricaScena::Info());
}

}  // namespace core
