/*
 * Keeps three help counters in the store, under keys made from the puzzle's number, the mode and
 * the size. Start zeroes them for a puzzle whose clock reads 0, the Conta operations raise them by
 * one, and registra copies them into a history record and then zeroes them. The record is also
 * kept in ultima_ for later readers in the same scene.
 */
#include "board/RegistroPartita.hpp"

#include "board/Game.hpp"
#include "core/Keys.hpp"
#include "engine/Scene.hpp"

namespace board {

namespace ks = core::chiaviStorico;

const engine::ClassInfo& RegistroPartita::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<RegistroPartita>()
                                              .field("titolo", &RegistroPartita::titolo)
                                              .field("dimensione", &RegistroPartita::dimensione)
                                              .field("schema", &RegistroPartita::schema)
                                              .op("ContaControlla", &RegistroPartita::ContaControlla)
                                              .op("ContaSegnaErrori", &RegistroPartita::ContaSegnaErrori)
                                              .op("ContaRivelata", &RegistroPartita::ContaRivelata)
                                              .build();
    return info;
}

std::string RegistroPartita::nCruciverba() const {
    const Game* game = scene().find<Game>();
    return game ? game->GetNCruciverba() : "";
}
std::string RegistroPartita::mode() const { return scene().store().getText(core::keys::modalita); }
// This size from the store goes into the keys; the field dimensione goes into the record.
std::string RegistroPartita::size() const { return scene().store().getText(core::keys::dimensioneGriglia); }

// Without the composer's word, the size is read off the board: the cells of the first row in the puzzle.
std::string RegistroPartita::sizeOfGrid() const {
    // The composer deactivates only the cells outside the puzzle, so black cells count towards the
    // width. A width of 7 gives "10x10".
    const Game* game = scene().find<Game>();
    int width = 0;
    for (int col = 0; game && col < core::kBoardSize; ++col)
        if (game->B[col] && game->B[col]->active) ++width;
    return width <= 5 ? "5x5" : width <= 10 ? "10x10" : "15x15";
}

// A puzzle whose clock reads 0 is new (never played, solved, or cleared): its counts start over.
void RegistroPartita::Start() {
    engine::Store& store = scene().store();
    const std::string n = nCruciverba(), m = mode(), s = size();
    // A clock that is not 0 means the puzzle is being resumed, so its counts must survive this
    // Start.
    if (store.getInt(core::keys::clockKey(n, m, s)) != 0) return;
    for (const std::string& key : {ks::controlla(n, m, s), ks::segnaErrori(n, m, s), ks::rivelate(n, m, s)})
        if (store.getInt(key) != 0) store.setInt(key, 0);
}

// Shared by the three operations; the count lives only in the store, so it carries over when the
// scene is left.
void RegistroPartita::conta(const std::string& key) {
    engine::Store& store = scene().store();
    store.setInt(key, store.getInt(key) + 1);
}

void RegistroPartita::ContaControlla() { conta(ks::controlla(nCruciverba(), mode(), size())); }
void RegistroPartita::ContaSegnaErrori() { conta(ks::segnaErrori(nCruciverba(), mode(), size())); }
void RegistroPartita::ContaRivelata() { conta(ks::rivelate(nCruciverba(), mode(), size())); }

void RegistroPartita::registra(int secondi, int stelle) {
    engine::Store& store = scene().store();
    const std::string n = nCruciverba(), m = mode(), s = size();
    core::VoceStorico v;
    const engine::Calendar* calendar = services().calendar;
    // Without a calendar service the record still gets a day, that of a default Day.
    v.giorno = calendar ? calendar->today().iso() : engine::Day{}.iso();
    v.scena = scene().name();
    v.titolo = titolo;
    v.dimensione = dimensione.empty() ? sizeOfGrid() : dimensione;
    // Any mode other than the adventure is recorded as classic.
    v.modalita = m == core::keys::modeAvventura ? core::keys::modeAvventura : core::keys::modeClassica;
    v.secondi = secondi;
    // The counts must be read before the loop below zeroes them, and under the same n, m and s
    // that the Conta operations use, or the record would miss the helps.
    v.controlla = store.getInt(ks::controlla(n, m, s));
    v.segnaErrori = store.getInt(ks::segnaErrori(n, m, s));
    v.rivelate = store.getInt(ks::rivelate(n, m, s));
    v.stelle = stelle;
    store.appendRecord(v.testo());
    for (const std::string& key : {ks::controlla(n, m, s), ks::segnaErrori(n, m, s), ks::rivelate(n, m, s)})
        if (store.getInt(key) != 0) store.setInt(key, 0);
    ultima_ = v;
}

}  // namespace board
