// Registers the economy's behaviour classes.
#pragma once

#include "engine/Reflection.hpp"

namespace economy {
void registerBehaviours(engine::BehaviourRegistry& registry);
}
