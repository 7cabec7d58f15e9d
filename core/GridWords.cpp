/*
 * Finds the runs of a grid and numbers their first cells. Both functions use one test: a run
 * starts at a white cell whose predecessor is not white, and a cell outside the grid is never
 * white, so edges need no separate case.
 */
#include "core/GridWords.hpp"

#include <cstddef>

namespace core {

namespace {

// White and inside the grid: the cells beyond an edge count as blocks.
struct Grid {
    int width, height;
    const IsWhite& isWhite;
    bool white(int c, int r) const { return c >= 0 && r >= 0 && c < width && r < height && isWhite(c, r); }
};

}  // namespace

std::vector<GridRun> gridRuns(int width, int height, const IsWhite& isWhite) {
    const Grid g{width, height, isWhite};
    std::vector<GridRun> runs;
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        const int dc = across ? 1 : 0, dr = across ? 0 : 1;
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                if (!g.white(c, r) || g.white(c - dc, r - dr)) continue;
                int length = 0;
                while (g.white(c + dc * length, r + dr * length)) ++length;
                // A lone white cell is no word: in a row white, white, block, white only the run
                // of length 2 at column 0 is kept.
                if (length >= 2) runs.push_back({across, c, r, length});
            }
    }
    return runs;
}

std::vector<int> gridNumbers(int width, int height, const IsWhite& isWhite) {
    const Grid g{width, height, isWhite};
    std::vector<int> numbers(static_cast<std::size_t>(width) * height, 0);
    int next = 1;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (!g.white(c, r)) continue;
            const bool startsAcross = !g.white(c - 1, r) && g.white(c + 1, r);
            const bool startsDown = !g.white(c, r - 1) && g.white(c, r + 1);
            // A cell that starts both an across and a down run takes one number, shared by both.
            if (startsAcross || startsDown) numbers[static_cast<std::size_t>(r) * width + c] = next++;
        }
    return numbers;
}

}  // namespace core
