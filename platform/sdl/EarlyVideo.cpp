#include "platform/sdl/EarlyVideo.hpp"

#include <SDL.h>

namespace sdl {

EarlyVideo::EarlyVideo() : started_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}

EarlyVideo::~EarlyVideo() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace sdl
