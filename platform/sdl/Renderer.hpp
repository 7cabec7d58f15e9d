// Draws a scene with an SDL renderer: every shown object in tree order, its image or colour first,
// then its label or text field. The same code draws the window and the off-screen screenshots.
#pragma once

#include "engine/Scene.hpp"
#include "platform/sdl/Fonts.hpp"
#include "platform/common/DrawState.hpp"
#include "platform/common/Viewport.hpp"
#include "platform/common/ZoomLens.hpp"

#include <SDL.h>

#include <map>
#include <string>
#include <unordered_map>

namespace sdl {

using common::DrawState;
using common::PixelRect;
using common::Viewport;

class Renderer {
public:
    Renderer(SDL_Renderer* renderer, std::string dataDir, engine::Log* log);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // generation: the engine's scene generation; a new scene drops the textures of the old one.
    void draw(const engine::Scene& scene, unsigned generation, const Viewport& viewport, const DrawState& state = {});
    // Draws again only what lies in an area of the output, over the picture draw() left there (the
    // same scene, a few objects changed): the objects that reach into it, in order, cut to it.
    void drawArea(const engine::Scene& scene, const Viewport& viewport, const DrawState& state, const PixelRect& area);
    // Draws the shown objects of another tree over what draw() left (an overlay, the notices).
    void drawOver(const engine::Scene& layer, const Viewport& viewport, const DrawState& state = {});

    // The zoomed area the next draws show through its own viewport (none by default).
    void setLens(const common::ZoomLens& lens) { lens_ = lens; }

    // How many label textures were made so far: a label's texture is made again only when its
    // text, size or rectangle changes (colour and fading are applied when drawing).
    unsigned labelTexturesMade() const { return made_; }

private:
    struct TextTexture {
        unsigned revision = 0;
        std::string text;  // text fields have no revision: their text is compared
        float fontSize = 0;
        bool bold = false;
        engine::Align align = engine::Align::Center;
        int boxW = 0, boxH = 0;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool fits = true;
        bool ready = false;  // laid out at least once
        int caretX = 0, caretH = 0;  // end of the last line, for a text field's caret
    };

    void drawObject(const engine::Object& o, const Viewport& v, const DrawState& state);
    // Clears the clip area and draws every shown object reaching into it (all: null area).
    void drawObjects(const engine::Scene& scene, const Viewport& v, const DrawState& state, const PixelRect* area);
    void fill(const PixelRect& r, float radius, const engine::Colour& c, float fade);
    void drawPicture(const engine::Object& o, const PixelRect& r, float fade);
    void drawLabel(const engine::Object& o, const PixelRect& r, const Viewport& v, float fade);
    void drawField(const engine::Object& o, const PixelRect& r, const Viewport& v, bool focused, bool caretOn);
    // Lays out and renders text into a texture fitting the box; null texture when there is nothing to draw.
    void makeText(TextTexture& t, const std::string& text, int pixels, bool bold, engine::Align align, int boxW,
                  int boxH);
    void blit(const TextTexture& t, const PixelRect& box, engine::Align align, const engine::Colour& c, float fade);
    SDL_Texture* circle(int radius);
    SDL_Texture* picture(const std::string& file);
    void forget();

    SDL_Renderer* renderer_;
    std::string dataDir_;
    engine::Log* log_;
    Fonts fonts_;
    unsigned generation_ = 0;
    bool anyScene_ = false;
    unsigned made_ = 0;
    std::unordered_map<const engine::Object*, TextTexture> labels_;
    std::unordered_map<const engine::Object*, TextTexture> fields_;
    common::ZoomLens lens_;
    std::map<int, SDL_Texture*> circles_;
    std::map<std::string, SDL_Texture*> pictures_;  // null: the file could not be read (said once)
};

}  // namespace sdl
