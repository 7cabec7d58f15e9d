// The adventure folder's behaviour classes, for the scene loader.
#pragma once

#include "engine/Reflection.hpp"

namespace adventure {

void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace adventure
