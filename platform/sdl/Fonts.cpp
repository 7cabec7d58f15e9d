/*
 * Picks the font files for the two faces and hands out opened SDL_ttf fonts, cached by weight and
 * pixel size. The constructor only records the paths; a file is opened at the first get() for its
 * size and stays open until the destructor closes it.
 */
#include "platform/sdl/Fonts.hpp"

#include "engine/Services.hpp"

#include <SDL.h>

#include <filesystem>

namespace sdl {

// The copy installed beside the game comes first; the system's DejaVu found when the game was built
// is the fallback.
std::string defaultFont(bool bold) {
    const char* systemFont = bold ? INCROCI_FONT_BOLD : INCROCI_FONT;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside =
            std::filesystem::path(base) / "fonts" / std::filesystem::path(systemFont).filename();
        SDL_free(base);
        // With an error code passed in, a lookup that fails counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::exists(beside, ec)) return beside.string();
    }
    return systemFont;
}

Fonts::Fonts(engine::Log* log, std::string regular, std::string bold) : log_(log) {
    paths_[0] = std::move(regular);
    paths_[1] = std::move(bold);
    TTF_Init();  // counted: each Fonts holds one reference
}

Fonts::~Fonts() {
    // Fonts have to be closed while SDL_ttf is still running, so before TTF_Quit.
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Fonts::get(bool bold, int pixels) {
    auto key = std::make_pair(bold, pixels);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(paths_[bold].c_str(), pixels);
    if (!font) {
        // A failure is not cached: each call tries again, but only the first is logged.
        if (log_ && !reported_[bold])
            log_->error("platform/sdl/Fonts.cpp: cannot open the font " + paths_[bold] + ": " + TTF_GetError() +
                        "; texts in that face are not drawn");
        reported_[bold] = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_[key] = font;
    return font;
}

}  // namespace sdl
