#include "core/KeyCatalogue.hpp"

#include "core/Keys.hpp"

#include <regex>
#include <set>

namespace core {

namespace {

const std::set<std::string>& fixedKeys() {
    static const std::set<std::string> names = {
        keys::nuovoArrivato, keys::stelle, keys::mostracasella, keys::nPartiteCompletate,
        keys::nPartiteCompletateAvventura, keys::tempoSvoltoRecord, keys::recensione, keys::tutorial,
        keys::posizioneMenu, keys::modalita, keys::dimensioneGriglia, keys::dimensioneGriglia2, keys::ads,
        keys::mappaincorso, keys::intro, keys::nome, keys::pubblicita, keys::pubblicita2,
        keys::coloreSfondoUp, keys::coloreSfondoCruciverba, keys::coloreSfondoDown,
        keys::suonoSpento, keys::prossimoCruciverba,
    };
    return names;
}

// The composite keys, by the rules of the builders in core/Keys.hpp: a puzzle number, the mode and
// the grid size ("Avventura" in adventure, empty while the review prompt is up), then the rest.
const std::regex& compositeKeys() {
    static const std::regex pattern(
        R"((?:)"
        R"(classica(?:5x5|10x10|15x15)dafare)"                                        // classicaDafare
        R"(|(?:Bool|N)?[Pp]artitaincorso(?:classica|Avventura)(?:5x5|10x10|15x15|Avventura)?)"
        R"(|[1-9][0-9]{0,2}(?:classica|Avventura)(?:5x5|10x10|15x15|Avventura)?)"     // number, mode, size ...
        R"((?:fatto|(?:1[0-5]|[1-9])x(?:1[0-5]|[1-9]))?)"                          // ... fatto flag or cell
        R"(|tempo[1-9][0-9]{0,2}(?:classica|Avventura)(?:5x5|10x10|15x15|Avventura)?)"  // clockKey
        R"(|(?:TempoSvolto)?(?:livello1-[1-9][0-9]?|[1-9][0-9]{0,2}classica(?:5x5|10x10|15x15))(?:fatto)?)"  // scene tags
        R"(|(?:stellaSegreta|pub|costo)[1-9][0-9]?)"
        R"(|coloreSfondo(?:Up|Cruciverba|Down)[A-Za-z]+)"                            // coloreOwned
        R"())");
    return pattern;
}

}  // namespace

bool isGameKey(const std::string& key) {
    return fixedKeys().count(key) != 0 || std::regex_match(key, compositeKeys());
}

}  // namespace core
