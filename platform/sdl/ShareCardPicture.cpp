/*
 * Paints a share card from the top down into a surface in memory, and can encode that surface as
 * PNG bytes. A running y passes from the title through the grid to the lines, so each part starts
 * below the one before; the footer is placed from the bottom edge instead. drawShareCard() hands
 * its surface to the caller, while shareCardPng() frees the one it gets.
 */
#include "platform/sdl/ShareCardPicture.hpp"

#include "platform/sdl/Fonts.hpp"
#include "platform/common/TextLayout.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace sdl {

namespace {

constexpr SDL_Colour kInk{26, 26, 31, 255};
constexpr SDL_Colour kMuted{90, 94, 104, 255};
constexpr int kMargin = 60;

// SDL_FillRect overwrites without blending and cuts the rectangle to the surface.
void fill(SDL_Surface* s, int x, int y, int w, int h, SDL_Colour c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

// Writes the text centred on the card at y, wrapped to the card's width; returns the y below it.
int write(SDL_Surface* card, Fonts& fonts, const std::string& text, bool bold, int size, SDL_Colour colour, int y) {
    TTF_Font* font = fonts.get(bold, size);
    // Without a font or text nothing is drawn and y stays put, though the caller still adds its
    // gap.
    if (!font || text.empty()) return y;
    auto width = [font](const std::string& t) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, t.c_str(), &w, &h);
        return w;
    };
    // Lines are measured in the font that draws them, against 720 - 2 * 60 = 600 pixels.
    for (const std::string& line : common::wrapText(text, card->w - 2 * kMargin, width)) {
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), colour)) {
            SDL_Rect at{(card->w - glyphs->w) / 2, y, glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, card, &at);
            SDL_FreeSurface(glyphs);
        }
        // Moves down even when a line gave no glyphs, so it still keeps its height.
        y += TTF_FontLineSkip(font);
    }
    return y;
}

}  // namespace

SDL_Surface* drawShareCard(const engine::ShareCard& card, engine::Log* log, std::string& error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kShareCardWidth, kShareCardHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = std::string("cannot make the card's surface: ") + SDL_GetError();
        return nullptr;
    }
    fill(s, 0, 0, s->w, s->h, {255, 255, 255, 255});
    Fonts fonts(log);

    int y = write(s, fonts, card.title, true, 48, kInk, 40) + 20;

    // The grid: a dark frame, each cell light or dark with a thin line between them. No letters.
    const int rows = static_cast<int>(card.pattern.size());
    int cols = 0;
    // Rows may differ in length: the longest sets the number of columns.
    for (const auto& row : card.pattern) cols = std::max(cols, static_cast<int>(row.size()));
    if (rows > 0 && cols > 0) {
        const int side = 540;
        // The longer side decides, so cells stay square and the grid fits in 540 pixels. Division
        // rounds down: 13 by 13 gives cells of 41 and a grid of 533, starting at x = 93.
        const int cell = side / std::max(rows, cols);
        const int gridW = cell * cols, gridH = cell * rows;
        const int x0 = (s->w - gridW) / 2;
        // The frame is one dark block under the whole grid. Each cell is then painted one pixel
        // smaller on every side, which leaves lines of two pixels between neighbours.
        fill(s, x0 - 4, y - 4, gridW + 8, gridH + 8, kInk);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                // Places past the end of a short row count as dark. The length is tested first, so
                // the row is not read beyond its end.
                const bool dark = c >= static_cast<int>(card.pattern[r].size()) || card.pattern[r][c] == '#';
                fill(s, x0 + c * cell + 1, y + r * cell + 1, cell - 2, cell - 2, dark ? kInk : SDL_Colour{255, 255, 255, 255});
            }
        y += gridH + 40;
    }

    for (size_t i = 0; i < card.lines.size(); ++i)
        y = write(s, fonts, card.lines[i], i == 0, i == 0 ? 44 : 34, i == 0 ? SDL_Colour{250, 184, 13, 255} : kInk, y) + 6;
    // Starts at 1040 - 70 = 970, however far the lines above reached.
    write(s, fonts, card.footer, true, 30, kMuted, s->h - 70);
    return s;
}

std::vector<unsigned char> shareCardPng(const engine::ShareCard& card, engine::Log* log, std::string& error) {
    std::vector<unsigned char> bytes;
    SDL_Surface* s = drawShareCard(card, log, error);
    if (!s) return bytes;
    // A growing memory buffer: SDL has none of its own, so the PNG goes through a small RWops.
    struct Buffer {
        // The stream only takes bytes in order: it has no known size, cannot seek and gives
        // nothing to read.
        static Sint64 size(SDL_RWops*) { return -1; }
        static Sint64 seek(SDL_RWops*, Sint64, int) { return -1; }
        static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
        static size_t writeTo(SDL_RWops* ops, const void* data, size_t size, size_t n) {
            auto* v = static_cast<std::vector<unsigned char>*>(ops->hidden.unknown.data1);
            const auto* p = static_cast<const unsigned char*>(data);
            v->insert(v->end(), p, p + size * n);
            // SDL counts written objects here, not bytes, hence n and not size * n.
            return n;
        }
        static int close(SDL_RWops* ops) {
            // Frees only the stream; the bytes belong to shareCardPng().
            SDL_FreeRW(ops);
            return 0;
        }
    };
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) {
        error = std::string("cannot make a memory stream: ") + SDL_GetError();
        SDL_FreeSurface(s);
        return bytes;
    }
    ops->size = Buffer::size;
    ops->seek = Buffer::seek;
    ops->read = Buffer::read;
    ops->write = Buffer::writeTo;
    ops->close = Buffer::close;
    ops->type = SDL_RWOPS_UNKNOWN;
    // The stream writes straight into the vector that is returned, so it must be closed before
    // this function ends.
    ops->hidden.unknown.data1 = &bytes;
    // The 1 has SDL_image close the stream, which frees ops: it must not be used after this call.
    if (IMG_SavePNG_RW(s, ops, 1) != 0) {
        error = std::string("cannot encode the card as PNG: ") + IMG_GetError();
        // Part of the PNG may already be written; clearing it keeps empty as the sign of failure.
        bytes.clear();
    }
    SDL_FreeSurface(s);
    return bytes;
}

}  // namespace sdl
