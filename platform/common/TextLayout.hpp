// Breaking a label's text into lines that fit its rectangle, shrinking the size until they do.
// Kept apart from the fonts, so the rules can be checked with any measure.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace common {

struct TextMetrics {
    // Width in pixels of text set at a pixel size.
    std::function<int(int size, const std::string& text)> width;
    // Distance between baselines, and the height of one line of glyphs, at a pixel size.
    std::function<int(int size)> lineSkip;
    std::function<int(int size)> lineHeight;
};

// Lines of text no wider than maxWidth, breaking at spaces; '\n' always breaks. A word wider than
// maxWidth sits alone on its line (the caller shrinks the size then).
std::vector<std::string> wrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& width);

struct FittedText {
    int size = 0;
    std::vector<std::string> lines;
    bool fits = false;  // false: even minSize overflows, and the lines are those of minSize
};

// The largest size from startSize down to minSize at which the wrapped text fits the box.
FittedText fitText(const std::string& text, int startSize, int minSize, int boxWidth, int boxHeight,
                   const TextMetrics& metrics);

}  // namespace common
