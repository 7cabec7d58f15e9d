/*
 * Keeps frame services by address, unowned, so one destroyed before this list must be removed from
 * it first.
 */
#include "engine/Services.hpp"

#include <algorithm>

namespace engine {

void Services::addFrameService(FrameService& service) {
    if (std::find(frameServices_.begin(), frameServices_.end(), &service) == frameServices_.end())
        frameServices_.push_back(&service);
}

void Services::removeFrameService(FrameService& service) { std::erase(frameServices_, &service); }

}  // namespace engine
