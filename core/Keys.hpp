// Every saved-state key of the game, and the builders of composite keys. No other file spells a key.
#pragma once

#include <array>
#include <string>

namespace core::keys {

// Global keys.
inline const std::string nuovoArrivato = "nuovoArrivato";
inline const std::string stelle = "stelle";
inline const std::string mostracasella = "mostracasella";
inline const std::string nPartiteCompletate = "nPartiteCompletate";
inline const std::string nPartiteCompletateAvventura = "nPartiteCompletateAvventura";
inline const std::string tempoSvoltoRecord = "TempoSvoltoRecord";
inline const std::string recensione = "recensione";
inline const std::string tutorial = "tutorial";
inline const std::string posizioneMenu = "posizioneMenu";
inline const std::string modalita = "modalita";
inline const std::string dimensioneGriglia = "dimensioneGriglia";
inline const std::string dimensioneGriglia2 = "dimensioneGriglia2";
inline const std::string ads = "ads";

// Adventure keys without a number.
inline const std::string mappaincorso = "mappaincorso";
inline const std::string intro = "intro";
inline const std::string nome = "nome";
inline const std::string pubblicita = "pubblicita";
inline const std::string pubblicita2 = "pubblicita2";

// Appearance bands.
inline const std::string coloreSfondoUp = "coloreSfondoUp";
inline const std::string coloreSfondoCruciverba = "coloreSfondoCruciverba";
inline const std::string coloreSfondoDown = "coloreSfondoDown";

// Values the keys take.
inline const std::string modeClassica = "classica";
inline const std::string modeAvventura = "Avventura";
inline const std::array<std::string, 3> classicSizes = {"5x5", "10x10", "15x15"};

// Classic progression keys of size S.
inline std::string classicaDafare(const std::string& size) { return "classica" + size + "dafare"; }
inline std::string classicaFatto(int n, const std::string& size) { return std::to_string(n) + "classica" + size + "fatto"; }
inline std::string boolPartitaincorso(const std::string& mode, const std::string& size) {
    return "BoolPartitaincorso" + mode + size;
}
inline std::string nPartitaincorso(const std::string& mode, const std::string& size) {
    return "NPartitaincorso" + mode + size;
}
inline std::string partitaincorso(const std::string& mode, const std::string& size) {
    return "partitaincorso" + mode + size;
}

// Board keys: the parts are joined with no separator.
inline std::string cellKey(const std::string& nCruciverba, const std::string& mode, const std::string& size,
                           const std::string& position) {
    return nCruciverba + mode + size + position;
}
inline std::string clockKey(const std::string& nCruciverba, const std::string& mode, const std::string& size) {
    return "tempo" + nCruciverba + mode + size;
}
inline std::string fattoFlag(const std::string& number, const std::string& mode, const std::string& size) {
    return number + mode + size + "fatto";
}

// Scene-tag keys.
inline std::string tempoSvolto(const std::string& tag) { return "TempoSvolto" + tag; }
inline std::string tempoSvoltoFatto(const std::string& tag) { return "TempoSvolto" + tag + "fatto"; }

// Adventure keys with a number.
inline std::string livello(int n) { return "livello1-" + std::to_string(n); }
inline std::string tempoSvoltoLivello(int n) { return tempoSvolto(livello(n)); }
inline std::string tempoSvoltoLivelloFatto(int n) { return tempoSvoltoFatto(livello(n)); }
inline std::string stellaSegreta(int n) { return "stellaSegreta" + std::to_string(n); }
inline std::string pub(int n) { return "pub" + std::to_string(n); }

// Appearance keys with a name or a number.
inline std::string coloreOwned(const std::string& band, const std::string& colour) { return band + colour; }
inline std::string costo(int n) { return "costo" + std::to_string(n); }

// The project's own settings, outside the game's catalogue of saved state.
// 1: every sound is off; absent or 0 (the first run): sounds are on.
inline const std::string suonoSpento = "incrociSuonoSpento";
// 1 when the victory panel asked the menu to start the next classic puzzle of the size last played.
inline const std::string prossimoCruciverba = "incrociProssimoCruciverba";
// 1 while a rewarded video asked for outside the adventure plays: its end pays it, whichever scene
// is up by then; 0 or absent: no video is owed anything.
inline const std::string videoDaPagare = "incrociVideoDaPagare";
// The pencilled cells of one puzzle, their positions joined by commas ("3x5,4x5").
inline std::string matita(const std::string& nCruciverba, const std::string& mode, const std::string& size) {
    return "incrociMatita" + nCruciverba + mode + size;
}

// Scene names the game builds itself.
inline const std::string sceneMenu = "Menu";
inline const std::string sceneAvventura = "Avventura";
inline std::string sceneClassica(int n, const std::string& size) { return std::to_string(n) + "classica" + size; }
inline std::string sceneAvventuraLivello(int n) { return "Avventura1-" + std::to_string(n); }

}  // namespace core::keys
