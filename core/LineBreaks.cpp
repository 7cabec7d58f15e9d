/*
 * Copies the text from left to right, turning each "---" into one newline; "a----b" gives "a",
 * newline, "-b".
 */
#include "core/LineBreaks.hpp"

namespace core {

std::string withLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 3, "---") == 0) {
            out += '\n';
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace core
