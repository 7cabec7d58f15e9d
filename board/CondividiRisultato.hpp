// On the victory panel's "Condividi" button: a card of the solve (the grid's pattern without a
// letter, the title, the time, the stars, the reveals and the game's name) goes to the front end's
// sharing service, and the panel says where it went.
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"
#include "engine/Share.hpp"

#include <memory>
#include <string>

namespace board {

class CondividiRisultato : public engine::Behaviour {
    INCROCI_BEHAVIOUR(CondividiRisultato)

public:
    ~CondividiRisultato() override;
    void Start() override;
    void Condividi();

    // What became of the card ("Immagine salvata in ...").
    engine::Object* esitoCondivisione = nullptr;

private:
    void esito(const engine::ShareOutcome& outcome);

    // Cleared when the behaviour goes, so a late answer of the service finds nothing to write to.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

// The card of a solve, as the victory panel shares it.
engine::ShareCard schedaCondivisione(const std::string& titolo, const std::vector<std::string>& schema, int secondi,
                                     int stelle, int rivelate, const std::string& scena);

}  // namespace board
