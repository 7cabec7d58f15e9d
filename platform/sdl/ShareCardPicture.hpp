// The picture of a share card, drawn in software from its description: the grid's pattern in black
// and white, then the card's lines and its footer. The window and the browser draw it the same way.
#pragma once

#include "engine/Share.hpp"

#include <SDL.h>

#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace sdl {

inline constexpr int kShareCardWidth = 720;
inline constexpr int kShareCardHeight = 1040;

// A new surface the caller frees (SDL_FreeSurface); null, with the reason, when it cannot be made.
SDL_Surface* drawShareCard(const engine::ShareCard& card, engine::Log* log, std::string& error);

// The card as PNG bytes (for a browser's share sheet or download); empty, with the reason, on failure.
std::vector<unsigned char> shareCardPng(const engine::ShareCard& card, engine::Log* log, std::string& error);

}  // namespace sdl
