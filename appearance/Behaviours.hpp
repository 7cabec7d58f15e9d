// The appearance folder's behaviour classes, for the scene loader.
#pragma once

#include "engine/Reflection.hpp"

namespace appearance {

void registerBehaviours(engine::BehaviourRegistry& registry);

}  // namespace appearance
