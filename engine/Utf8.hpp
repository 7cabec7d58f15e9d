// Letters of UTF-8 text: how many bytes the letter a byte starts is written in.
#pragma once

namespace engine {

// 1 to 4, read from the first byte of a letter (a stray continuation byte counts as one).
inline int utf8Length(unsigned char first) {
    if (first >= 0xF0) return 4;
    if (first >= 0xE0) return 3;
    if (first >= 0xC0) return 2;
    return 1;
}

// A byte inside a letter rather than at its start.
inline bool utf8Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace engine
