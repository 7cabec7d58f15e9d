/*
 * Draws scenes into a surface in memory and saves it as a PNG. The constructor makes the surface,
 * then an SDL renderer on it, then the Renderer, each needing the one before; the first failure
 * leaves renderer_ null and its reason in error_. From then on the drawing methods do nothing, and
 * ready() and save() hand out that reason.
 */
#include "platform/sdl/Offscreen.hpp"

#include <SDL_image.h>

namespace sdl {

bool savePng(SDL_Surface* surface, const std::string& file, std::string& error) {
    if (!surface) {
        error = "nothing has been drawn";
        return false;
    }
    // SDL_image returns 0 for success here, the opposite of a bool.
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        error = std::string("cannot write ") + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

OffscreenCanvas::OffscreenCanvas(std::string dataDir, engine::Log* log, int width, int height)
    : viewport_(Viewport::fit(width, height)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a drawing surface: ") + SDL_GetError();
        return;
    }
    // This renderer draws straight into surface_, which must therefore outlive it; the destructor
    // frees them in the reverse order.
    sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        error_ = std::string("cannot make the software renderer: ") + SDL_GetError();
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, std::move(dataDir), log);
}

OffscreenCanvas::~OffscreenCanvas() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenCanvas::ready(std::string& error) const {
    // On success error keeps whatever it held, so callers should look at it after false alone.
    if (renderer_) return true;
    error = error_;
    return false;
}

void OffscreenCanvas::draw(const engine::Scene& scene, unsigned generation, const DrawState& state) {
    if (!renderer_) return;
    renderer_->draw(scene, generation, viewport_, state);
    SDL_RenderPresent(sdlRenderer_);  // the software renderer writes its queued drawing to the surface
}

void OffscreenCanvas::drawArea(const engine::Scene& scene, const engine::Rect& area, const DrawState& state) {
    if (!renderer_) return;
    // The area comes in scene units and is turned into output pixels here, while drawPixels()
    // takes pixels as they are.
    renderer_->drawArea(scene, viewport_, state, viewport_.toPixels(area));
    SDL_RenderPresent(sdlRenderer_);
}

void OffscreenCanvas::drawPixels(const engine::Scene& scene, const PixelRect& area, const DrawState& state) {
    if (!renderer_) return;
    renderer_->drawArea(scene, viewport_, state, area);
    SDL_RenderPresent(sdlRenderer_);
}

void OffscreenCanvas::drawOver(const engine::Scene& layer) {
    if (!renderer_) return;
    renderer_->drawOver(layer, viewport_);
    SDL_RenderPresent(sdlRenderer_);
}

bool OffscreenCanvas::save(const std::string& file, std::string& error) const {
    if (!ready(error)) return false;
    return savePng(surface_, file, error);
}

}  // namespace sdl
