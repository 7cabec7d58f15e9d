/*
 * Draws the objects of a scene through an SDL renderer in list order, later ones on top, each
 * placed by a viewport that turns scene units into pixels. draw() clears the output and paints the
 * scene, drawArea() repaints one rectangle of it, and drawOver() adds another tree on top; all
 * three end in drawObject(). Text, pictures and corner circles are kept as textures between draws,
 * with text and circles in white so that a colour can be laid on at each draw. Text textures are
 * found by the address of their object, so a replaced scene must come to draw() with a new
 * generation.
 */
#include "platform/sdl/Renderer.hpp"

#include "platform/common/TextLayout.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sdl {

namespace {

// Clamping first keeps a value outside 0 to 1 from wrapping round; 0.5 gives 127.5, which rounds
// to 128.
Uint8 byte(float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }

const engine::Colour kBars{0.11f, 0.12f, 0.14f, 1};         // around a letterboxed scene
const engine::Colour kPlaceholder{0.55f, 0.56f, 0.6f, 1};   // an empty text field's hint
const engine::Colour kFieldInk{0.1f, 0.1f, 0.12f, 1};
constexpr float kDisabledFade = 0.4f;  // a button that cannot be tapped now
constexpr float kPressedShade = 0.18f;  // black laid over a button while a finger is on it
constexpr float kFieldPadding = 14;     // scene units between a field's edge and its text
constexpr float kCaptionPadding = 10;   // scene units between a button's edge and its caption

SDL_Rect sdlRect(const PixelRect& r) { return {r.x0, r.y0, r.w(), r.h()}; }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, std::string dataDir, engine::Log* log)
    : renderer_(renderer), dataDir_(std::move(dataDir)), log_(log), fonts_(log) {}

// The textures belong to the SDL renderer, so this object must be destroyed before that renderer
// is.
Renderer::~Renderer() {
    forget();
    for (auto& [r, t] : circles_) SDL_DestroyTexture(t);
    for (auto& [f, t] : pictures_)
        if (t) SDL_DestroyTexture(t);
}

// Drops the text textures alone: circles depend on a radius and pictures on a file name, so both
// stay good for the next scene.
void Renderer::forget() {
    for (auto* cache : {&labels_, &fields_})
        for (auto& [o, t] : *cache)
            if (t.texture) SDL_DestroyTexture(t.texture);
    labels_.clear();
    fields_.clear();
}

void Renderer::draw(const engine::Scene& scene, unsigned generation, const Viewport& v, const DrawState& state) {
    // A new object may land at the address of an old one, whose cached label could then pass for
    // its own. anyScene_ makes the first draw count as a change whatever its number.
    if (!anyScene_ || generation != generation_) {
        forget();  // the objects the textures belonged to are gone with their scene
        generation_ = generation;
        anyScene_ = true;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(kBars.r), byte(kBars.g), byte(kBars.b), 255);
    // SDL clears the whole output whatever the clip, so the bars around the scene are painted too.
    SDL_RenderClear(renderer_);
    drawObjects(scene, v, state, nullptr);
}

// Does not look at the generation, so a new scene has to go through draw() first. An area wholly
// outside the scene draws nothing.
void Renderer::drawArea(const engine::Scene& scene, const Viewport& v, const DrawState& state, const PixelRect& area) {
    SDL_Rect part = sdlRect(area);
    const SDL_Rect whole = sdlRect(v.sceneArea());
    if (!SDL_IntersectRect(&part, &whole, &part)) return;
    SDL_RenderSetClipRect(renderer_, &part);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(kBars.r), byte(kBars.g), byte(kBars.b), 255);
    // The ground is laid again first, or translucent objects would blend over their own earlier
    // drawing and come out denser.
    SDL_RenderFillRect(renderer_, &part);
    const PixelRect cut{part.x, part.y, part.x + part.w, part.y + part.h};
    drawObjects(scene, v, state, &cut);
}

void Renderer::drawObjects(const engine::Scene& scene, const Viewport& v, const DrawState& state,
                           const PixelRect* cut) {
    SDL_Rect area = sdlRect(v.sceneArea());
    if (cut) area = sdlRect(*cut);
    SDL_RenderSetClipRect(renderer_, &area);
    // A zoomed area's objects are drawn through its own viewport, cut to its place.
    const common::ZoomLens& lens = lens_;
    SDL_Rect lensArea{0, 0, 0, 0};
    const SDL_Rect lensClip = sdlRect(lens.clip);
    // When the lens is on but its place lies outside the area being drawn, this is false and the
    // zoomed objects are skipped below.
    const bool lensShows = lens.area && SDL_IntersectRect(&area, &lensClip, &lensArea);
    // What lies under an opaque object that covers the whole screen (the opening scene's name
    // panel, say) is not drawn at all.
    const auto& objects = scene.objects();
    size_t from = 0;
    // Going back from the end finds the topmost cover: with ten objects and covers at 2 and 6,
    // drawing starts at 6. Pictures do not count, since they may have clear pixels, nor do zoomed
    // objects, which are cut to the lens. The test comes before the decrement, so the unsigned
    // index ends at 0 without wrapping.
    for (size_t i = objects.size(); i-- > 0;) {
        const engine::Object& o = *objects[i];
        const bool covers = o.image && o.image->picture.empty() && o.colour.a >= 1.0f && o.rect.x <= 0 &&
                            o.rect.y <= 0 && o.rect.x + o.rect.w >= v.sceneWidth &&
                            o.rect.y + o.rect.h >= v.sceneHeight && o.shown() && !(lens.area && lens.holds(o));
        if (covers) {
            from = i;
            break;
        }
    }
    bool inLens = false;
    for (size_t i = from; i < objects.size(); ++i) {
        const engine::Object& o = *objects[i];
        if (!o.shown()) continue;
        const bool zoomed = lens.area && lens.holds(o);
        if (zoomed && !lensShows) continue;
        const Viewport& ov = zoomed ? lens.inner : v;
        if (cut || zoomed) {
            const PixelRect r = ov.toPixels(o.rect);
            const SDL_Rect& c = zoomed ? lensArea : area;
            // The clip would hide these anyway; skipping them saves the work. Edges that merely
            // touch share no pixel, hence <= and >=.
            if (r.x1 <= c.x || r.x0 >= c.x + c.w || r.y1 <= c.y || r.y0 >= c.y + c.h) continue;
        }
        // The clip changes just where the list passes between plain and zoomed objects, so a run
        // of one kind costs one call at most.
        if (zoomed != inLens) {
            SDL_RenderSetClipRect(renderer_, zoomed ? &lensArea : &area);
            inLens = zoomed;
        }
        drawObject(o, ov, state);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Neither clears nor applies the lens: the layer goes through the plain viewport over what is
// already there. Its labels use the same cache as the scene's.
void Renderer::drawOver(const engine::Scene& layer, const Viewport& v, const DrawState& state) {
    const SDL_Rect area = sdlRect(v.sceneArea());
    SDL_RenderSetClipRect(renderer_, &area);
    for (const auto& o : layer.objects())
        if (o->shown()) drawObject(*o, v, state);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::drawObject(const engine::Object& o, const Viewport& v, const DrawState& state) {
    const PixelRect r = v.toPixels(o.rect);
    // Leaving before any text is made means that objects off the output cost no textures.
    if (r.empty() || r.x1 <= 0 || r.y1 <= 0 || r.x0 >= v.width || r.y0 >= v.height) return;
    const float fade = (o.button && !o.button->tappable) ? kDisabledFade : 1.0f;
    const float radius = o.image ? o.image->cornerRadius * v.scale : 0;
    if (o.image) {
        if (!o.image->picture.empty()) drawPicture(o, r, fade);
        else fill(r, radius, o.colour, fade);
    }
    // Laid after the ground and before the caption, so the text is not darkened; the same radius
    // keeps the shade inside rounded corners.
    if (state.pressed == &o) fill(r, radius, {0, 0, 0, kPressedShade}, 1);
    if (o.label && !o.label->text.empty()) {
        // A button's caption keeps off its edges; a long one shrinks instead of touching them.
        // Set to one side, it keeps as far from the edge as a space of its own size.
        float padding = kCaptionPadding;
        if (o.label->align != engine::Align::Center) padding = std::max(padding, o.label->fontSize * 0.4f);
        // At scale 0.5 a left-aligned caption of size 40 gets max(10, 16) = 16 units, so 8 pixels.
        // The cap of a tenth of the width leaves a narrow button room for text: 60 pixels wide
        // allows 6 a side.
        const int pad = o.button ? std::min(static_cast<int>(std::lround(padding * v.scale)), r.w() / 10) : 0;
        drawLabel(o, {r.x0 + pad, r.y0, r.x1 - pad, r.y1}, v, fade);
    }
    if (o.textField) drawField(o, r, v, state.focused == &o, state.caretOn);
}

void Renderer::fill(const PixelRect& r, float radiusPixels, const engine::Colour& c, float fade) {
    const Uint8 a = byte(c.a * fade);
    if (a == 0) return;
    // Corners cannot be larger than half the shorter side: 300 by 84 pixels with a radius of 60
    // gets 42, which makes the ends half circles.
    int radius = std::min({static_cast<int>(std::lround(radiusPixels)), r.w() / 2, r.h() / 2});
    SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), a);
    SDL_Texture* corner = radius > 0 ? circle(radius) : nullptr;
    // Null for square corners, and also when the circle could not be made; either way a plain
    // rectangle is drawn.
    if (!corner) {
        const SDL_Rect whole = sdlRect(r);
        SDL_RenderFillRect(renderer_, &whole);
        return;
    }
    // Four anti-aliased quarter circles and three rectangles that do not overlap, so a translucent
    // colour comes out even.
    const SDL_Rect bands[3] = {{r.x0 + radius, r.y0, r.w() - 2 * radius, radius},
                               {r.x0, r.y0 + radius, r.w(), r.h() - 2 * radius},
                               {r.x0 + radius, r.y1 - radius, r.w() - 2 * radius, radius}};
    // A radius of half the height leaves the middle band empty, and one of half the width the
    // outer two.
    for (const SDL_Rect& b : bands)
        if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
    SDL_SetTextureColorMod(corner, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(corner, a);
    const int x[2] = {r.x0, r.x1 - radius}, y[2] = {r.y0, r.y1 - radius};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            // The circle is two radii wide, so row and col pick one quarter of it, copied pixel
            // for pixel without scaling.
            const SDL_Rect src{col * radius, row * radius, radius, radius};
            const SDL_Rect dst{x[col], y[row], radius, radius};
            SDL_RenderCopy(renderer_, corner, &src, &dst);
        }
}

SDL_Texture* Renderer::circle(int radius) {
    if (auto it = circles_.find(radius); it != circles_.end()) return it->second;
    const int d = 2 * radius;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, d, d, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < d; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < d; ++x) {
            const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            // Measures from the pixel's centre and fades over one pixel across the edge: with
            // radius 10, a centre 9.5 away is fully covered, one at 10 half covered, one at 10.5
            // clear.
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            // White even where clear, with the shape in the alpha alone, so the tint gives the
            // exact colour of the bands beside it.
            row[x] = (Uint32(byte(cover)) << 24) | 0x00ffffffu;
        }
    }
    SDL_UnlockSurface(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // A texture that failed is stored as null and not tried again, while a failed surface returned
    // earlier and is.
    circles_[radius] = t;
    return t;
}

SDL_Texture* Renderer::picture(const std::string& file) {
    if (auto it = pictures_.find(file); it != pictures_.end()) return it->second;
    const std::string path = dataDir_ + "/" + file;
    SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
    if (!t && log_)
        log_->warning("platform/sdl/Renderer.cpp: cannot read the picture " + path + ": " + IMG_GetError() +
                      "; its colour is drawn instead");
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Null is stored as well, so a picture that cannot be read is tried and logged once, not at
    // each draw.
    pictures_[file] = t;
    return t;
}

void Renderer::drawPicture(const engine::Object& o, const PixelRect& r, float fade) {
    SDL_Texture* t = picture(o.image->picture);
    if (!t) {
        fill(r, 0, o.colour, fade);
        return;
    }
    // The object's colour multiplies the picture's: white leaves it as it is.
    SDL_SetTextureColorMod(t, byte(o.colour.r), byte(o.colour.g), byte(o.colour.b));
    SDL_SetTextureAlphaMod(t, byte(o.colour.a * fade));
    const SDL_Rect dst = sdlRect(r);
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

// Replaces the texture in t and its measures; the caller then records what it was made from, which
// its next staleness test needs.
void Renderer::makeText(TextTexture& t, const std::string& text, int pixels, bool bold, engine::Align align,
                        int boxW, int boxH) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
    t.w = t.h = t.caretX = 0;
    t.caretH = 0;
    t.fits = true;
    // Set before the early returns, so text that yields no texture is not laid out again at each
    // draw.
    t.ready = true;
    if (pixels < 1 || boxW < 1 || boxH < 1) return;
    common::TextMetrics m;
    // The fitting tries several sizes, so each measure fetches the font for the size it is asked
    // about. Without a font the width is 0 and the heights fall back to the size.
    m.width = [&](int size, const std::string& s) {
        int w = 0, h = 0;
        TTF_Font* f = fonts_.get(bold, size);
        if (f && !s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    };
    m.lineSkip = [&](int size) {
        TTF_Font* f = fonts_.get(bold, size);
        return f ? TTF_FontLineSkip(f) : size;
    };
    m.lineHeight = [&](int size) {
        TTF_Font* f = fonts_.get(bold, size);
        return f ? TTF_FontHeight(f) : size;
    };
    // Long clues shrink until they fit; below a third of the size (or 7 pixels) they are cut instead.
    const common::FittedText fitted = common::fitText(text, pixels, std::max(7, pixels / 3), boxW, boxH, m);
    TTF_Font* font = fonts_.get(bold, fitted.size);
    if (!font) return;
    t.fits = fitted.fits;
    const int skip = TTF_FontLineSkip(font), height = TTF_FontHeight(font);
    std::vector<SDL_Surface*> rendered;
    int widest = 0;
    for (const auto& line : fitted.lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
        // An empty line is kept as null, so that the index still gives the line's place further
        // down.
        rendered.push_back(s);
        if (s) widest = std::max(widest, s->w);
    }
    const int n = static_cast<int>(fitted.lines.size());
    t.caretH = height;
    // The last line counts its height and not the skip: three lines with skip 30 and height 28
    // take 2 * 30 + 28 = 88 pixels.
    t.h = (n - 1) * skip + height;
    t.w = widest;
    const SDL_Surface* last = rendered.empty() ? nullptr : rendered.back();
    if (widest > 0) {
        SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (all) {
            SDL_FillRect(all, nullptr, 0x00ffffffu);
            for (int i = 0; i < n; ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                int x = 0;
                if (align == engine::Align::Center) x = (t.w - s->w) / 2;
                if (align == engine::Align::Right) x = t.w - s->w;
                // Copies the alpha of the glyph edges as it is; blending happens later, when the
                // texture is drawn.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, i * skip, s->w, s->h};
                SDL_BlitSurface(s, nullptr, all, &dst);
            }
            t.texture = SDL_CreateTextureFromSurface(renderer_, all);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(all);
            ++made_;
        }
    }
    // The width of the last line, where drawField() puts the caret.
    t.caretX = last ? last->w : 0;
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
}

void Renderer::blit(const TextTexture& t, const PixelRect& box, engine::Align align, const engine::Colour& c,
                    float fade) {
    if (!t.texture || c.a * fade <= 0.0f) return;  // a clear label is laid out, never seen
    int x = box.x0 + (box.w() - t.w) / 2;
    if (align == engine::Align::Left) x = box.x0;
    if (align == engine::Align::Right) x = box.x1 - t.w;
    // Centred in height whatever the alignment; text taller than the box sticks out equally at
    // both ends, so 120 in a box of 100 starts 10 above it.
    const int y = box.y0 + (box.h() - t.h) / 2;
    SDL_SetTextureColorMod(t.texture, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(t.texture, byte(c.a * fade));
    const SDL_Rect dst{x, y, t.w, t.h};
    if (!t.fits) {
        // Even the smallest size overflows: what does not fit the rectangle is cut off.
        SDL_Rect prev;
        // The clip in force may be the lens or a repainted area. Intersecting with it keeps cut
        // text from spilling out of either, and it is put back afterwards, an empty one meaning
        // that no clip was set.
        SDL_RenderGetClipRect(renderer_, &prev);
        SDL_Rect clip = sdlRect(box);
        if (prev.w > 0 && prev.h > 0) SDL_IntersectRect(&clip, &prev, &clip);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
        SDL_RenderSetClipRect(renderer_, prev.w > 0 ? &prev : nullptr);
        return;
    }
    SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
}

void Renderer::drawLabel(const engine::Object& o, const PixelRect& r, const Viewport& v, float fade) {
    const engine::Label& l = *o.label;
    TextTexture& t = labels_[&o];
    // The text is not compared, its revision stands for it: a change that left the revision alone
    // would keep showing the old texture. The box is in pixels, so a resized label is laid out
    // again.
    const bool stale = !t.ready || t.revision != l.revision || t.fontSize != l.fontSize || t.bold != l.bold ||
                       t.align != l.align || t.boxW != r.w() || t.boxH != r.h();
    if (stale) {
        // Only the label's own state decides: the texture is white, tinted with the colour at each draw.
        makeText(t, l.text, static_cast<int>(std::lround(l.fontSize * v.scale)), l.bold, l.align, r.w(), r.h());
        t.revision = l.revision;
        t.fontSize = l.fontSize;
        t.bold = l.bold;
        t.align = l.align;
        t.boxW = r.w();
        t.boxH = r.h();
    }
    blit(t, r, l.align, l.colour, fade);
}

void Renderer::drawField(const engine::Object& o, const PixelRect& r, const Viewport& v, bool focused,
                         bool caretOn) {
    const engine::TextField& f = *o.textField;
    const bool hint = f.text.empty();
    const std::string& shownText = hint ? f.placeholder : f.text;
    // Without a label to give a size, the text takes 45% of the field's height: 80 units high
    // gives 36.
    const float size = o.label ? o.label->fontSize : o.rect.h * 0.45f;
    const int pad = static_cast<int>(std::lround(kFieldPadding * v.scale));
    const PixelRect box{r.x0 + pad, r.y0, r.x1 - pad, r.y1};
    TextTexture& t = fields_[&o];
    // Unlike labels, fields compare the text itself. Hint and typed text share one texture slot,
    // and their colours are chosen at the draw below.
    if (!t.ready || t.text != shownText || t.fontSize != size || t.boxW != box.w() || t.boxH != box.h()) {
        makeText(t, shownText, static_cast<int>(std::lround(size * v.scale)), false, engine::Align::Left, box.w(),
                 box.h());
        t.text = shownText;
        t.fontSize = size;
        t.boxW = box.w();
        t.boxH = box.h();
    }
    blit(t, box, engine::Align::Left, hint ? kPlaceholder : kFieldInk, 1);
    if (focused && caretOn) {
        const int h = t.caretH > 0 ? t.caretH : static_cast<int>(std::lround(size * v.scale));
        // Over a hint the caret stands at the start, where the first typed letter will go.
        const int x = box.x0 + (hint ? 0 : t.caretX) + 1;
        // At least 2 pixels wide, so it stays visible on a small output: scale 0.5 gives 2, scale
        // 2 gives 6.
        const PixelRect caret{x, r.y0 + (r.h() - h) / 2, x + std::max(2, static_cast<int>(std::lround(v.scale * 3))),
                              r.y0 + (r.h() + h) / 2};
        fill(caret, 0, kFieldInk, 1);
    }
}

}  // namespace sdl
