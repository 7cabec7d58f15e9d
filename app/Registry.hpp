// Every behaviour class of the game, for the scene loader.
#pragma once

#include "engine/Reflection.hpp"

namespace app {
engine::BehaviourRegistry gameRegistry();
}
