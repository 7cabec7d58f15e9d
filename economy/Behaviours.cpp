#include "economy/Behaviours.hpp"

#include "economy/Shop.hpp"
#include "economy/SoundsGame.hpp"

namespace economy {

void registerBehaviours(engine::BehaviourRegistry& r) { r.add(Shop::Info()); r.add(SoundsGame::Info()); }

}  // namespace economy
