/*
 * Prepares the saved state when the opening scene starts and hides a name panel after three
 * seconds. Start() repairs the classic counters on each run, but writes the full set of first-run
 * values only while the store lacks the nuovoArrivato key; writing them creates that key, so later
 * starts skip the step. Start() and Update() both advance the clock in tempo and secondi, and
 * NextFrameIn() uses it to ask for the one frame in which the panel goes.
 */
#include "core/MenuIniziale.hpp"

#include "core/Keys.hpp"
#include "core/SavedCount.hpp"
#include "engine/Scene.hpp"

namespace core {

const engine::ClassInfo& MenuIniziale::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<MenuIniziale>()
                                              .field("tempo", &MenuIniziale::tempo)
                                              .field("secondi", &MenuIniziale::secondi)
                                              .field("myName", &MenuIniziale::myName)
                                              .build();
    return info;
}

// Overwrites these keys without looking at what they hold, so Start() calls it only when
// nuovoArrivato is absent. A value added here does not reach a store that already has that key.
void writeFirstRunValues(engine::Store& s, const PuzzleCounts& counts) {
    s.setInt(keys::recensione, 0);
    s.setInt(keys::mappaincorso, 1);
    s.setText(keys::ads, "yes");
    for (int n = 1; n <= 3; ++n) s.setText(keys::pub(n), "0");
    for (const auto& band : {keys::coloreSfondoUp, keys::coloreSfondoCruciverba, keys::coloreSfondoDown})
        s.setText(band, "white");
    s.setInt(keys::tutorial, 1);
    s.setInt(keys::nuovoArrivato, 1);
    s.setInt(keys::stelle, kFirstRunStars);
    s.setInt(keys::nPartiteCompletate, 0);
    s.setInt(keys::nPartiteCompletateAvventura, 0);
    s.setInt(keys::tempoSvoltoRecord, 0);
    s.setText(keys::dimensioneGriglia, "5x5");
    for (const auto& size : keys::classicSizes) s.setInt(keys::boolPartitaincorso(keys::modeClassica, size), 0);
    for (const auto& size : keys::classicSizes) {
        s.setInt(keys::nPartitaincorso(keys::modeClassica, size), 1);
        s.setText(keys::partitaincorso(keys::modeClassica, size), "");
    }
    // The first-run values cover the levels before the last; level 3 gets no time key among them.
    for (int n = 1; n < counts.levels; ++n) s.setText(keys::livello(n), "0");
    for (int n = 1; n < counts.levels; ++n)
        if (n != 3) s.setInt(keys::tempoSvoltoLivello(n), 0);
    for (int n : {2, 9, 10, 11}) s.setInt(keys::tempoSvoltoLivelloFatto(n), 0);
    for (int n = 1; n <= 5; ++n) s.setInt(keys::stellaSegreta(n), 0);
    for (const auto& size : keys::classicSizes) s.setInt(keys::classicaDafare(size), 1);
    for (const auto& size : keys::classicSizes)
        for (int n = 1; n <= counts.puzzlesPerSize; ++n) s.setInt(keys::classicaFatto(n, size), 0);
}

void repairClassicCounters(engine::Store& s) {
    for (const auto& size : keys::classicSizes) {
        const std::string key = keys::classicaDafare(size);
        if (!s.has(key) || s.getInt(key) == 0) s.setInt(key, 1);
    }
}

void MenuIniziale::advanceClock() {
    tempo += scene().frameTime();
    // The cast drops the fraction: tempo 2.9 gives secondi 2, so the test secondi > 2 first holds
    // at tempo 3.0.
    secondi = static_cast<int>(tempo);
}

void MenuIniziale::Start() {
    engine::Store& s = scene().store();
    advanceClock();
    if (myName) myName->setActive(true);
    repairClassicCounters(s);
    if (!s.has(keys::nuovoArrivato)) writeFirstRunValues(s, puzzleCounts(scene()));
    s.setText(keys::posizioneMenu, "MenuPrincipale");
    s.setText(keys::modalita, keys::modeClassica);
}

// The name shows for the first seconds: a frame is needed once, when it goes.
double MenuIniziale::NextFrameIn() const {
    if (!myName || !myName->active || secondi > 2) return engine::kNoFrame;
    // secondi is at most 2 here, so tempo is below 3 and the wait is positive: tempo 0.5 gives 2.5
    // seconds.
    return 3.0 - tempo;
}

void MenuIniziale::Update() {
    advanceClock();
    if (secondi > 2 && myName) myName->setActive(false);
}

}  // namespace core
