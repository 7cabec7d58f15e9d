// Registers the board's behaviour classes with the scene loader.
#pragma once

#include "engine/Reflection.hpp"

namespace board {
void registerBehaviours(engine::BehaviourRegistry& registry);
}
