/*
 * Builds a card from the last recorded solve, hands it to the sharing service and shows the
 * outcome on a label. Condividi reads the solve from RegistroPartita, and the service answers
 * through a callback that leads to esito. That answer may come after the behaviour is gone, so the
 * callback checks a shared flag first.
 */
#include "board/CondividiRisultato.hpp"

#include "board/Game.hpp"
#include "board/RegistroPartita.hpp"
#include "engine/Scene.hpp"

namespace board {

const engine::ClassInfo& CondividiRisultato::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<CondividiRisultato>()
                                              .field("esitoCondivisione", &CondividiRisultato::esitoCondivisione)
                                              .op("Condividi", &CondividiRisultato::Condividi)
                                              .build();
    return info;
}

CondividiRisultato::~CondividiRisultato() { *vivo_ = false; }

engine::ShareCard schedaCondivisione(const std::string& titolo, const std::vector<std::string>& schema, int secondi,
                                     int stelle, int rivelate, const std::string& scena) {
    engine::ShareCard card;
    card.title = titolo.empty() ? "Cruciverba" : titolo;
    card.pattern = schema;
    std::string stars;
    // Three stars are drawn each time, the earned ones filled: stelle 2 gives "★★☆".
    for (int i = 1; i <= 3; ++i) stars += i <= stelle ? "★" : "☆";
    // The time goes through clockText, so 754 seconds read "Tempo: 12:34 minuti".
    card.lines = {stars, "Tempo: " + clockText(secondi) + " minuti",
                  rivelate == 0 ? "Nessuna lettera rivelata"
                                : rivelate == 1 ? "1 lettera rivelata" : std::to_string(rivelate) + " lettere rivelate"};
    card.footer = "Incroci";
    card.fileStem = "incroci-" + scena;
    return card;
}

// Where nothing can share, the button does not show.
void CondividiRisultato::Start() {
    if (!services().sharer) show(&object(), false);
    setLabel(esitoCondivisione, "");
}

void CondividiRisultato::Condividi() {
    engine::Sharer* sharer = services().sharer;
    const RegistroPartita* registro = scene().find<RegistroPartita>();
    if (!sharer || !registro || !registro->ultima()) return;  // nothing solved here yet
    const core::VoceStorico& v = *registro->ultima();
    const engine::ShareCard card = schedaCondivisione(v.titolo, registro->schema, v.secondi, v.stelle, v.rivelate,
                                                      v.scena + "-" + v.giorno);
    // Emptied before the call to share: if the service answered at once, clearing afterwards would
    // wipe its message.
    setLabel(esitoCondivisione, "");
    // The callback holds its own pointer to the flag. Reading vivo_ through this would touch the
    // destroyed object in the very case the flag is for.
    std::shared_ptr<bool> vivo = vivo_;
    sharer->share(card, [this, vivo](const engine::ShareOutcome& outcome) {
        if (*vivo) esito(outcome);
    });
}

void CondividiRisultato::esito(const engine::ShareOutcome& outcome) {
    switch (outcome.result) {
        case engine::ShareResult::Saved: {
            // The folder on one line, the file's name on the next: both stay readable.
            const size_t slash = outcome.where.rfind('/');
            // Cut after the last slash: "Immagini/carta.png" becomes "Immagini/" and "carta.png".
            // Without a slash the text stays whole.
            const std::string where = slash == std::string::npos
                                          ? outcome.where
                                          : outcome.where.substr(0, slash + 1) + "\n" + outcome.where.substr(slash + 1);
            setLabel(esitoCondivisione, "Immagine salvata in " + where);
            break;
        }
        case engine::ShareResult::Shared: setLabel(esitoCondivisione, "Immagine condivisa"); break;
        case engine::ShareResult::Downloaded: setLabel(esitoCondivisione, "Immagine scaricata: " + outcome.where); break;
        case engine::ShareResult::Cancelled: setLabel(esitoCondivisione, ""); break;
        // The player sees a general message, and the reason goes to the log.
        case engine::ShareResult::Failed:
            setLabel(esitoCondivisione, "Non è stato possibile salvare l'immagine.");
            scene().log().warning("board/CondividiRisultato: the share card was not shared: " + outcome.reason);
            break;
    }
}

}  // namespace board
