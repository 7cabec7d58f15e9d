/*
 * Turns UTF-8 word lists and free text into grid words made of the letters A-Z. The loaders read a
 * whole file into memory, hand it line by line to a callback, and trim what they get. Dictionary
 * and plain-list entries are then folded, while extras must already be in A-Z and are checked
 * field by field. Folding and token splitting share one decoder and one letter mapping, in which 0
 * means "not a letter". An unreadable file throws, but a bad line is skipped or recorded as an
 * error.
 */
#include "tools/words/Words.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace words {

namespace {

// The plain letter of a Latin-1 accented letter (U+00C0..U+00FF), upper case, or 0.
char plainOf(unsigned codepoint) {
    // Indexed by codepoint - 0xC0, so each half must keep 32 entries, with \0 holding the place of
    // characters that have no plain letter. For é, 0xE9 - 0xC0 = 41, the second E of the lower
    // half.
    static const char* const table =
        // C0..DF: ÀÁÂÃÄÅÆÇ ÈÉÊË ÌÍÎÏ ÐÑÒÓÔÕÖ× ØÙÚÛÜÝÞß
        "AAAAAA\0C" "EEEE" "IIII" "\0NOOOOO\0" "\0UUUUY\0\0"
        // E0..FF: àáâãäåæç èéêë ìíîï ðñòóôõö÷ øùúûüýþÿ
        "AAAAAA\0C" "EEEE" "IIII" "\0NOOOOO\0" "\0UUUUY\0Y";
    if (codepoint < 0xC0 || codepoint > 0xFF) return 0;
    return table[codepoint - 0xC0];
}

// Reads one code point; on malformed input consumes a byte and returns 0xFFFD.
unsigned nextCodepoint(std::string_view s, std::size_t& i) {
    // The caller must ensure i < s.size(); every path advances i by at least one, so loops over a
    // string end.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
    // A stray continuation byte or a sequence cut off by the end of the text lands here. Only one
    // byte is consumed, so decoding resumes at the very next one.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra
    // bytes. For à (C3 A0) this gives 3, then (3 << 6) | 0x20 = 0xE0.
    unsigned cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// The upper-case plain letter of a code point, or 0 when it is not a letter we can write in a grid.
char letterOf(unsigned cp) {
    if (cp >= 'a' && cp <= 'z') return static_cast<char>(cp - 'a' + 'A');
    if (cp >= 'A' && cp <= 'Z') return static_cast<char>(cp);
    return plainOf(cp);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be opened");
    std::stringstream buffer;
    // An empty file makes this insertion set failbit on buffer, yet str() still returns an empty
    // string, so it reads as a text without lines.
    buffer << in.rdbuf();
    return buffer.str();
}

std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

template <class F>
void forEachLine(std::string_view text, F f) {
    int number = 0;
    std::size_t start = 0;
    // With <=, a last line without a newline is still visited; start then becomes size + 1 and
    // ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++number;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Drops the empty piece after a final newline. Blank lines elsewhere are passed on, so
        // numbers match the file.
        if (!(end == text.size() && line.empty())) f(line, number);
        start = end + 1;
    }
}

}  // namespace

std::string fold(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char l = letterOf(nextCodepoint(s, i));
        // One non-letter rejects the whole entry, malformed UTF-8 included, since 0xFFFD has no
        // plain letter.
        if (!l) return {};
        out += l;
    }
    return out;
}

std::vector<std::string> tokens(std::string_view s) {
    std::vector<std::string> out;
    std::string current;
    for (std::size_t i = 0; i < s.size();) {
        char l = letterOf(nextCodepoint(s, i));
        if (l) {
            current += l;
        } else if (!current.empty()) {
            out.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next word.
            current.clear();
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

std::vector<std::string> loadDictionary(const std::string& path) {
    const std::string text = readFile(path);
    std::vector<std::string> out;
    forEachLine(text, [&](std::string_view line, int) {
        std::string entry = trim(line);
        if (entry.empty()) return;
        std::size_t i = 0;
        unsigned first = nextCodepoint(entry, i);
        // Tested on the raw entry because fold makes everything upper case and would hide the
        // difference.
        if ((first >= 'A' && first <= 'Z') || (first >= 0xC0 && first <= 0xDE)) return;  // a name or a sigla
        std::string w = fold(entry);
        if (!w.empty()) out.push_back(std::move(w));
    });
    // unique removes only adjacent repeats, so the sort comes first. Repeats can arise from
    // folding: pero and però both become PERO.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const std::vector<std::string>& extraTags() {
    // The error texts in parseExtras spell out these same tags, so a change here must be made
    // there too.
    static const std::vector<std::string> tags = {"sigla", "nome proprio", "straniero", "troncamento", "uso comune"};
    return tags;
}

ExtraList parseExtras(std::string_view text, const std::string& file) {
    ExtraList list;
    std::map<std::string, int> seen;
    forEachLine(text, [&](std::string_view raw, int number) {
        // Trimming also removes outer tabs, so an empty last field vanishes and a line ending
        // after its tag is reported as having no reason.
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') return;
        auto error = [&](const std::string& cause) {
            list.errors.push_back(file + ":" + std::to_string(number) + ": " + cause);
        };
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            std::size_t tab = line.find('\t', start);
            fields.push_back(trim(std::string_view(line).substr(start, tab == std::string::npos ? std::string::npos
                                                                                               : tab - start)));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        Extra e;
        e.line = number;
        e.word = fields[0];
        // The word is not folded here: lower case or accents are an error. Checks run in order and
        // stop at the first failure, giving one error per line.
        if (e.word.empty() || !std::all_of(e.word.begin(), e.word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            error("\"" + e.word + "\" is not a word in upper-case A-Z letters");
            return;
        }
        if (fields.size() < 2 || fields[1].empty()) {
            error(e.word + " has no tag (one of sigla, nome proprio, straniero, troncamento, uso comune)");
            return;
        }
        e.tag = fields[1];
        const auto& tags = extraTags();
        if (std::find(tags.begin(), tags.end(), e.tag) == tags.end()) {
            error(e.word + " has tag \"" + e.tag + "\", expected one of sigla, nome proprio, straniero, troncamento, uso comune");
            return;
        }
        if (fields.size() < 3 || fields[2].empty()) {
            error(e.word + " has no reason why it belongs in a puzzle");
            return;
        }
        if (fields.size() > 3) {
            error(e.word + " has more than three tab-separated fields");
            return;
        }
        e.why = fields[2];
        // Only accepted lines enter seen, so a rejected line does not block a later correct one
        // for the same word. Among valid repeats the first wins.
        if (auto it = seen.find(e.word); it != seen.end()) {
            error(e.word + " is already listed at line " + std::to_string(it->second));
            return;
        }
        // Must precede the move below, which takes e.word away.
        seen.emplace(e.word, number);
        list.entries.push_back(std::move(e));
    });
    return list;
}

ExtraList loadExtras(const std::string& path) { return parseExtras(readFile(path), path); }

std::vector<std::string> loadPlainList(const std::string& path) {
    const std::string text = readFile(path);
    std::vector<std::string> out;
    forEachLine(text, [&](std::string_view line, int) {
        // The comment is cut before trimming, and trimming precedes the column cut, as leading
        // blanks would otherwise leave an empty first column. Unlike in the extras, '#' may appear
        // anywhere in the line.
        std::string entry = trim(line.substr(0, line.find('#')));
        // Only the first column counts, so a list with extra columns works as it is.
        entry = entry.substr(0, entry.find_first_of(" \t"));
        if (entry.empty()) return;
        std::string w = fold(entry);
        // File order and repeats are kept, and capitalised entries are accepted, unlike in
        // loadDictionary.
        if (!w.empty()) out.push_back(std::move(w));
    });
    return out;
}

}  // namespace words
