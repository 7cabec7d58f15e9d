/*
 * Passes an address to the launch function only if engine::isWebAddress accepts it; a refusal or
 * failed launch returns false, with a warning if there is a log.
 */
#include "platform/sdl/WebOpener.hpp"

#include "engine/WebAddress.hpp"

#include <SDL.h>

namespace sdl {

BrowserOpener::BrowserOpener(engine::Log* log, Launch launch) : log_(log), launch_(std::move(launch)) {
    // Calling an empty std::function throws, so filling it here lets open() call launch_
    // unchecked.
    if (!launch_) launch_ = [](const char* url) { return SDL_OpenURL(url); };
}

bool BrowserOpener::open(const std::string& url) {
    if (!engine::isWebAddress(url)) {
        if (log_)
            log_->warning("platform/sdl/WebOpener.cpp: refused to open '" + url +
                          "': only http and https addresses go to the browser");
        return false;
    }
    if (launch_(url.c_str()) != 0) {
        if (log_)
            log_->warning("platform/sdl/WebOpener.cpp: the browser did not open '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace sdl
