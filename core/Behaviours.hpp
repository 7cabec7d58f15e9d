// Registers the start-up and scene-switching behaviour classes.
#pragma once

#include "engine/Reflection.hpp"

namespace core {
void registerBehaviours(engine::BehaviourRegistry& registry);
}
