#include "economy/Behaviours.hpp"

#include "economy/Shop.hpp"

namespace economy {

void registerBehaviours(engine::BehaviourRegistry& r) { r.add(Shop::Info()); }

}  // namespace economy
