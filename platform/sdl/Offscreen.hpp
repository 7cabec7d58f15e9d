// Drawing without a window: the software renderer on a 720x1280 surface, for headless screenshots
// and the drawing benchmark. Needs no video device.
#pragma once

#include "platform/sdl/Renderer.hpp"

#include <SDL.h>

#include <memory>
#include <string>

namespace sdl {

// Writes a surface to a PNG file; false with the reason when it cannot.
bool savePng(SDL_Surface* surface, const std::string& file, std::string& error);

class OffscreenCanvas {
public:
    OffscreenCanvas(std::string dataDir, engine::Log* log, int width = 720, int height = 1280);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False, with the reason, when the surface or the renderer could not be made.
    bool ready(std::string& error) const;
    void draw(const engine::Scene& scene, unsigned generation, const DrawState& state = {});
    // Draws again only what lies in an area of the scene, over what draw() left.
    void drawArea(const engine::Scene& scene, const engine::Rect& area, const DrawState& state = {});
    // Draws again only an area of the output (a zoomed object shows where the zoom puts it).
    void drawPixels(const engine::Scene& scene, const PixelRect& area, const DrawState& state = {});
    // The zoomed area the next draws show through its own viewport.
    void setLens(const common::ZoomLens& lens) {
        if (renderer_) renderer_->setLens(lens);
    }
    // Draws the shown objects of another tree over what draw() left (the notices).
    void drawOver(const engine::Scene& layer);
    bool save(const std::string& file, std::string& error) const;

    SDL_Surface* surface() const { return surface_; }
    Renderer& renderer() { return *renderer_; }
    const Viewport& viewport() const { return viewport_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Viewport viewport_;
    std::string error_;
};

}  // namespace sdl
