// The settings panel: text size, high contrast and error marks, each kept in a store key of its own.
#pragma once

#include "engine/Behaviour.hpp"

#include <string>

namespace appearance {

// The settings' store keys and values; any other stored value reads as the default.
namespace impostazioni {
inline const std::string kTesto = "impostazioniTesto";             // "normale" | "grande" | "molto grande"
inline const std::string kContrasto = "impostazioniContrasto";     // "alto" | "normale"
inline const std::string kSegniErrore = "impostazioniSegniErrore";  // "si" | "no"
inline const std::string kNormale = "normale", kGrande = "grande", kMoltoGrande = "molto grande";
// How much the texts grow: 1 for normale and for any value that is not a text size.
float fattoreTesto(const std::string& stored);
bool contrastoAlto(const std::string& stored);
bool segniErrore(const std::string& stored);
}  // namespace impostazioni

class Impostazioni : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Impostazioni)

public:
    void Start() override { Aggiorna(); }
    void Apri();
    void Chiudi();
    void SetTesto(const std::string& dimensione);
    void CambiaContrasto();
    void CambiaSegniErrore();
    // The buttons show what the store holds: the chosen text size marked, "Sì" or "No" on the switches.
    void Aggiorna();

    engine::Object* testoNormale = nullptr;
    engine::Object* testoGrande = nullptr;
    engine::Object* testoMoltoGrande = nullptr;
    engine::Object* contrastoAlto = nullptr;
    engine::Object* segniErrore = nullptr;
};

}  // namespace appearance
