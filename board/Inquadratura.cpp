/*
 * Polls the selection on each Update and, when the selected cell or the current word has changed,
 * hands the grid's zoom area two rectangles: the box around the word's cells and the selected cell
 * alone.
 */
#include "board/Inquadratura.hpp"

#include "board/Game.hpp"
#include "core/CellGrid.hpp"

#include <algorithm>

namespace board {

const engine::ClassInfo& Inquadratura::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Inquadratura>()
                                              .field("game", &Inquadratura::game)
                                              .field("griglia", &Inquadratura::griglia)
                                              .build();
    return info;
}

namespace {
engine::Rect around(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void Inquadratura::Update() {
    if (!game || !griglia || !griglia->zoom) return;
    const int w = game->currentWord();
    if (game->posizione == lastPosition_ && w == lastWord_) return;
    // Remembered before the cell is checked, so a position without a cell is not tried again until
    // the selection changes.
    lastPosition_ = game->posizione;
    lastWord_ = w;
    const int cell = core::cellIndex(game->posizione);
    if (cell < 0 || !game->B[cell]) return;
    const engine::Rect focus = game->B[cell]->rect;
    // Starts from the selected cell, so with no current word both rectangles are the same.
    engine::Rect whole = focus;
    if (w >= 0)
        for (int c : game->puzzle().words()[w].cells)
            if (game->B[c]) whole = around(whole, game->B[c]->rect);
    griglia->zoom->keepInView(whole, focus);
}

}  // namespace board
