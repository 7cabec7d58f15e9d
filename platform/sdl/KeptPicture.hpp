// Where the window's picture is drawn and how it is shown, kept from one frame to the next so that a
// frame draws again only what changed. With a software GL (it would draw on the processor anyway, and
// whole frames) the picture is the window's own memory, shown a rectangle at a time; otherwise it is
// a texture of the window's size, copied to the window and presented (SDL 2's renderers present whole
// frames, and after a present the window's buffer holds nothing to build on). Without either, every
// frame is drawn whole.
#pragma once

#include "platform/common/Viewport.hpp"

#include <SDL.h>

#include <vector>

namespace sdl {

using common::PixelRect;
using common::Viewport;

class KeptPicture {
public:
    KeptPicture() = default;
    ~KeptPicture() { close(); }
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Makes the renderer for a window made with SDL_WINDOW_OPENGL; null, SDL's error set, when none.
    SDL_Renderer* open(SDL_Window* window);
    void close();
    SDL_Renderer* renderer() const { return renderer_; }
    bool vsync() const { return vsync_; }
    // In the window's memory, which what is drawn over the scene would build up on.
    bool inWindowMemory() const { return inWindow_; }
    // The window changed size: a picture in the window's memory needs a new renderer, and the
    // textures of the old one are gone. True when the renderer was made again.
    bool remade();
    // The renderer's targets were reset: what the kept texture held is gone.
    void lost() { lost_ = true; }

    // A frame: begin (whole is set when nothing is kept to build on), the scene drawn whole or area by
    // area (each area told with drawn), sceneDone before anything is drawn over the scene, then show.
    void begin(const Viewport& v, bool& whole);
    void drawn(const PixelRect& area, const Viewport& v);
    void sceneDone();
    void show(bool whole);

private:
    bool useTexture(const Viewport& v, bool& whole);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool inWindow_ = false;
    bool targets_ = false;  // the renderer can draw into textures
    SDL_Texture* texture_ = nullptr;
    bool inTexture_ = false;  // this frame draws into the texture
    int textureW_ = 0, textureH_ = 0;
    bool lost_ = false;
    std::vector<SDL_Rect> shown_;  // the pixels drawn again in this frame, when not all
};

}  // namespace sdl
