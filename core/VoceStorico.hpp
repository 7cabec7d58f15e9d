// One solved puzzle of the player's history, and the text it is kept as (one record of the store).
#pragma once

#include <optional>
#include <string>

namespace core {

struct VoceStorico {
    std::string giorno;      // the player's local day of the solve, "YYYY-MM-DD"
    std::string scena;       // the puzzle's scene ("3classica10x10", "Avventura1-4")
    std::string titolo;      // the puzzle's title
    std::string dimensione;  // the grid: "5x5", "10x10" or "15x15" (adventure levels too)
    std::string modalita;    // "classica" or "Avventura"
    int secondi = 0;
    int controlla = 0;       // checks of the grid (the solving one included)
    int segnaErrori = 0;     // times the errors were marked
    int rivelate = 0;        // letters revealed with Mostra casella
    int stelle = 0;          // stars shown on the victory panel, 1 to 3

    // The record's text: a version, then the fields apart by tabs, the title last.
    std::string testo() const;
    // Nothing when the text is not a record this game writes (another program's, or damaged).
    static std::optional<VoceStorico> leggi(const std::string& testo);
};

// The game's own keys (outside the catalogue) that count the helps used on the puzzle in progress,
// formed like its clock key.
namespace chiaviStorico {
std::string controlla(const std::string& nCruciverba, const std::string& mode, const std::string& size);
std::string segnaErrori(const std::string& nCruciverba, const std::string& mode, const std::string& size);
std::string rivelate(const std::string& nCruciverba, const std::string& mode, const std::string& size);
}  // namespace chiaviStorico

}  // namespace core
