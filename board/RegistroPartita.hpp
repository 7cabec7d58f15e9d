// On the board: counts the helps used on the puzzle in progress (kept in the store across visits)
// and, at the completion, adds the solve to the player's history as one record of the store.
#pragma once

#include "core/VoceStorico.hpp"
#include "engine/Behaviour.hpp"

#include <optional>
#include <string>
#include <vector>

namespace board {

class RegistroPartita : public engine::Behaviour {
    INCROCI_BEHAVIOUR(RegistroPartita)

public:
    void Start() override;

    // Bound beside the board's own operations on the check, error-marking and reveal buttons.
    void ContaControlla();
    void ContaSegnaErrori();
    void ContaRivelata();

    // Called by the completion: writes the record in the frame of the completion (the same commit
    // as its other keys) and starts the help counts of this puzzle over.
    void registra(int secondi, int stelle);
    // The solve recorded in this scene, if any (the share card reads it).
    const std::optional<core::VoceStorico>& ultima() const { return ultima_; }

    // Set by the puzzle composer: the title, the grid's size and its pattern ('#' black, '.' white).
    std::string titolo;
    std::string dimensione;
    std::vector<std::string> schema;

private:
    void conta(const std::string& key);
    std::string nCruciverba() const;
    std::string mode() const;
    std::string size() const;
    std::string sizeOfGrid() const;

    std::optional<core::VoceStorico> ultima_;
};

}  // namespace board
