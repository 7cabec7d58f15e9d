/*
 * Sets a text into lines for a box by trying sizes downwards until one fits. fitText goes over the
 * sizes twice, first breaking at newlines alone, then at spaces too through wrapText. layOut makes
 * one attempt and leaves its lines, size and verdict in the caller's FittedText, so the last
 * attempt can be returned even when it overflows.
 */
#include "platform/common/TextLayout.hpp"

#include <algorithm>

namespace common {

std::vector<std::string> wrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        size_t i = 0;
        while (i <= paragraph.size()) {
            size_t sp = paragraph.find(' ', i);
            if (sp == std::string::npos) sp = paragraph.size();
            const std::string word = paragraph.substr(i, sp - i);
            i = sp + 1;
            if (word.empty()) continue;  // runs of spaces collapse
            if (line.empty()) {
                line = word;
            } else if (width(line + " " + word) <= maxWidth) {
                line += " " + word;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        // Pushed even when empty, so a blank paragraph keeps its line: "a\n\nb" gives three lines
        // and an empty text gives one.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

namespace {

// The lines of the text at a size, and whether they fit the box; wrap: break at spaces too.
bool layOut(const std::string& text, int size, bool wrap, int boxWidth, int boxHeight, const TextMetrics& metrics,
            FittedText& out) {
    auto measure = [&](const std::string& s) { return metrics.width(size, s); };
    std::vector<std::string> lines;
    if (wrap) {
        lines = wrapText(text, boxWidth, measure);
    } else {
        for (size_t start = 0;;) {
            const size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, measure(l));
    const int n = static_cast<int>(lines.size());
    // The last line adds its glyph height instead of a full skip: three lines with skip 24 and
    // height 20 take 68.
    const int height = (n - 1) * metrics.lineSkip(size) + metrics.lineHeight(size);
    out.size = size;
    out.lines = std::move(lines);
    out.fits = widest <= boxWidth && height <= boxHeight;
    return out.fits;
}

// Drops by a twelfth but by at least 1, so loops over sizes come to an end: 48 gives 44, and 10
// gives 9.
int smaller(int size) { return size - std::max(1, size / 12); }

}  // namespace

FittedText fitText(const std::string& text, int startSize, int minSize, int boxWidth, int boxHeight,
                   const TextMetrics& metrics) {
    startSize = std::max(startSize, 1);
    minSize = std::max(1, std::min(minSize, startSize));
    FittedText out;
    // A caption a little too long reads better a little smaller than broken in two.
    const int keepLinesDownTo = std::max(minSize, startSize * 4 / 5);
    // With startSize 40 and a minSize of 32 or less, this tries 40, 37, 34 and 32.
    for (int size = startSize; size >= keepLinesDownTo; size = smaller(size))
        if (layOut(text, size, false, boxWidth, boxHeight, metrics, out)) return out;
    for (int size = startSize;; size = smaller(size)) {
        // A step can jump past minSize, so the size is raised back to it; that attempt is returned
        // whether it fits or not.
        size = std::max(size, minSize);
        if (layOut(text, size, true, boxWidth, boxHeight, metrics, out) || size == minSize) return out;
    }
}

}  // namespace common
