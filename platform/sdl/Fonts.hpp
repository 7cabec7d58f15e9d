// The game's two faces, DejaVu Sans and DejaVu Sans Bold, opened once per pixel size.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace engine {
class Log;
}

namespace sdl {

// Where fonts-dejavu-core put the faces, as found when the build was configured.
std::string defaultFont(bool bold);

class Fonts {
public:
    explicit Fonts(engine::Log* log, std::string regular = defaultFont(false), std::string bold = defaultFont(true));
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null when the face cannot be opened (logged once per face).
    TTF_Font* get(bool bold, int pixels);

private:
    engine::Log* log_;
    std::string paths_[2];
    bool reported_[2] = {false, false};
    std::map<std::pair<bool, int>, TTF_Font*> open_;
};

}  // namespace sdl
