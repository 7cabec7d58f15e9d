// The history panel of the profile: the latest solves first, ten rows at a time, the figures per
// grid size and the streak of days. Filled from the store's records each time it opens.
#pragma once

#include "core/VoceStorico.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"

#include <array>
#include <string>
#include <vector>

namespace menu {

inline constexpr int kRigheStorico = 10;

class Storico : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Storico)

public:
    // Reads the records again and shows the latest ten (Menu.ApriStorico calls it).
    void Carica();
    // The ten older or the ten more recent rows.
    void StoricoPiuVecchi();
    void StoricoPiuRecenti();

    std::array<engine::Object*, kRigheStorico> righe{};  // the fields storicoRiga1 .. storicoRiga10
    std::array<engine::Object*, 3> risolti{};            // risolti5x5, risolti10x10, risolti15x15
    std::array<engine::Object*, 3> migliorTempo{};       // migliorTempo5x5 ..
    std::array<engine::Object*, 3> mediaTempo{};         // mediaTempo5x5 ..
    engine::Object* serieGiorni = nullptr;
    engine::Object* serieRecord = nullptr;
    engine::Object* storicoVuoto = nullptr;  // "Nessun cruciverba completato"
    engine::Object* storicoPagina = nullptr;
    engine::Object* storicoPiuVecchi = nullptr;
    engine::Object* storicoPiuRecenti = nullptr;
    int inizio = 0;  // the first row shown, 0 the latest solve

    size_t voci() const { return voci_.size(); }

private:
    void mostra();

    std::vector<core::VoceStorico> voci_;  // in the order they were recorded
};

// A row of the panel: the title and stars, then the day, the time as the victory panel writes it
// and the letters revealed.
std::string rigaStorico(const core::VoceStorico& v);
// "3 gen 2027" for "2027-01-03".
std::string giornoItaliano(const std::string& iso);

}  // namespace menu
