// Hands http and https addresses to the system's browser; anything else is refused and logged.
#pragma once

#include "engine/Services.hpp"

#include <functional>
#include <string>

namespace sdl {

class BrowserOpener : public engine::WebOpener {
public:
    // launch opens an address and returns 0 on success, like SDL_OpenURL (the default).
    using Launch = std::function<int(const char* url)>;
    explicit BrowserOpener(engine::Log* log, Launch launch = {});
    bool open(const std::string& url) override;

private:
    engine::Log* log_;
    Launch launch_;
};

}  // namespace sdl
