/*
 * Turns a history entry into one line of tab-separated text and back. testo writes the version and
 * ten fields; leggi splits them by position, checks them and gives an entry only if every check
 * passes. The two must change together, since the fields carry no names.
 */
#include "core/VoceStorico.hpp"

#include "engine/Calendar.hpp"

#include <charconv>
#include <string_view>

namespace core {

namespace {

constexpr const char* kVersione = "s1";

// Tabs and line breaks would split the record: a title keeps them as spaces.
std::string clean(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

bool number(std::string_view text, int& out) {
    // Nine digits at most, so the largest value, 999999999, fits a 32-bit int.
    if (text.empty() || text.size() > 9) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses "12x", where from_chars stops early; it also accepts a minus sign, so
    // "-5" is refused by the last test.
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

std::string VoceStorico::testo() const {
    std::string t = kVersione;
    // This order fixes the indexes in leggi: giorno is f[1], titolo f[10].
    for (const std::string& field : {giorno, scena, dimensione, modalita, std::to_string(secondi),
                                     std::to_string(controlla), std::to_string(segnaErrori), std::to_string(rivelate),
                                     std::to_string(stelle), titolo})
        t += '\t' + clean(field);
    return t;
}

std::optional<VoceStorico> VoceStorico::leggi(const std::string& testo) {
    // Split in place: a long history is read whole each time its panel opens.
    std::string_view f[11];
    std::string_view rest = testo;
    for (int i = 0; i < 11; ++i) {
        const size_t tab = rest.find('\t');
        // The first ten passes must find a tab and the last must not, so an extra tab is refused
        // rather than joined to the title.
        if ((tab == std::string_view::npos) != (i == 10)) return std::nullopt;  // 11 fields, no more, no fewer
        f[i] = rest.substr(0, tab);
        if (i < 10) rest.remove_prefix(tab + 1);
    }
    if (f[0] != kVersione) return std::nullopt;
    VoceStorico v;
    v.dimensione = f[3];
    if (v.dimensione != "5x5" && v.dimensione != "10x10" && v.dimensione != "15x15") return std::nullopt;
    v.giorno = f[1];
    v.scena = f[2];
    if (!engine::Day::parse(v.giorno) || v.scena.empty()) return std::nullopt;
    if (!number(f[5], v.secondi) || !number(f[6], v.controlla) || !number(f[7], v.segnaErrori) ||
        !number(f[8], v.rivelate) || !number(f[9], v.stelle) || v.stelle < 1 || v.stelle > 3)
        return std::nullopt;
    // Mode and title are taken unchecked, so either may be empty.
    v.modalita = f[4];
    v.titolo = f[10];
    return v;
}

namespace chiaviStorico {
// The parts are joined without separators: "3", "classica" and "10x10" give
// "storicoControlla3classica10x10".
std::string controlla(const std::string& n, const std::string& mode, const std::string& size) {
    return "storicoControlla" + n + mode + size;
}
std::string segnaErrori(const std::string& n, const std::string& mode, const std::string& size) {
    return "storicoSegnaErrori" + n + mode + size;
}
std::string rivelate(const std::string& n, const std::string& mode, const std::string& size) {
    return "storicoRivelate" + n + mode + size;
}
}  // namespace chiaviStorico

}  // namespace core
