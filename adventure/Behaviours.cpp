/*
 * Makes Avventura and SetGrey known to the registry through their class descriptions.
 */
#include "adventure/Behaviours.hpp"

#include "adventure/Avventura.hpp"
#include "adventure/SetGrey.hpp"

namespace adventure {

void registerBehaviours(engine::BehaviourRegistry& r) {
    r.add(Avventura::Info());
    r.add(SetGrey::Info());
}

}  // namespace adventure
