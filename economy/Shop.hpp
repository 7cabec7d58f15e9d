// The star shop panel: one "Mostra casella" for 10 stars, three for 25.
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"

#include <string>

namespace economy {

// Each public field and operation here is also registered by name in Info(), so one that is added
// or renamed needs its entry there changed as well.
class Shop : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Shop)

public:
    void Start() override;
    void Update() override;

    void SetAcquistoSelezionato(const std::string& sas);
    void ApriConferma(const std::string& tc);
    void ConfermaSi();
    void ChiudiConfermaNo();
    void DisattivaAllBottoni();
    void ApriNoStelle();
    void ChiudiNoStelle();

    engine::Object* conferma = nullptr;
    // Only "10stelle" and "25stelle" lead to a purchase; Start and ConfermaSi empty it.
    std::string acquistoSelezionato;
    std::string TestoConferma;
    engine::Object* TestoConfermaText = nullptr;
    engine::Object* Nstelle = nullptr;
    engine::Object* NMS = nullptr;
    // Overwritten from the store on each refresh, so assigning to it changes no balance.
    int Nstelleint = 0;
    int NMintS = 0;
    engine::Object* avvisoNoStelle = nullptr;
    engine::Object* bottone1MostraCasella = nullptr;
    engine::Object* bottone3MostraCasella = nullptr;

private:
    void refresh();
    void buy(int price, int bonuses);
};

}  // namespace economy
