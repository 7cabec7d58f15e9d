// Registers the menu's behaviour classes.
#pragma once

#include "engine/Reflection.hpp"

namespace menu {
void registerBehaviours(engine::BehaviourRegistry& registry);
}
