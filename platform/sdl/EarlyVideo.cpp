#include "platform/sdl/EarlyVideo.hpp"

#include "platform/sdl/QuietStandardError.hpp"

#include <SDL.h>

namespace sdl {

namespace {

bool startVideo() {
    QuietStandardError quiet;  // Wayland complains on its own when there is no session to join
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

EarlyVideo::EarlyVideo() : started_(startVideo()) {}

EarlyVideo::~EarlyVideo() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace sdl
