// The customisation panel of the menu: three areas, twelve colours each, tried on a preview,
// bought once per area with stars, chosen again at no charge.
#pragma once

#include "engine/Behaviour.hpp"

#include <array>
#include <string>

namespace appearance {

class Personalizzazione : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Personalizzazione)

public:
    static constexpr int kCartellini = 36;  // the price tags costo1..costo36

    void Start() override;
    void Update() override;

    void SelezioneSezioneDaPersonalizzare(const std::string& sezione);
    void SetcoloreSfondoUp();
    void SetColoreSfondoProva(const std::string& colore);
    void SetCosto(int costo);
    void TogliTestoCosto(const std::string& costoN);
    void SetColoreSfondoOk();
    void SetColoreSfondo();
    void AnnullaConferma();
    void AttivaPaginaColori(engine::Object* x);
    void DisattivaTuttiColori();
    void Disattivacosti();
    void DisattivaAvvisoNoStelle();

    engine::Object* LineaColoreSfondoUp = nullptr;
    engine::Object* LineaColoreSfondoCruciverba = nullptr;
    engine::Object* LineaColoreSfondoDown = nullptr;
    std::string sceltaSezioneDaPersonalizzare;
    engine::Object* coloreSfondoUp = nullptr;
    engine::Object* coloreSfondoCruciverba = nullptr;
    engine::Object* coloreSfondoDown = nullptr;
    std::string coloreSfondoUpSelezionato;
    std::string coloreSfondoCruciverbaSelezionato;
    std::string coloreSfondoDownSelezionato;
    int costoSelezionato = 0;
    engine::Object* conferma = nullptr;
    engine::Object* costo = nullptr;
    engine::Object* avvisoNoStelle = nullptr;
    engine::Object* stelle = nullptr;
    engine::Object* stelleG = nullptr;
    engine::Object* pagColori1 = nullptr;
    engine::Object* pagColori1_1 = nullptr;
    engine::Object* pagColori1_2 = nullptr;
    engine::Object* pagColori2 = nullptr;
    engine::Object* pagColori2_1 = nullptr;
    engine::Object* pagColori2_2 = nullptr;
    engine::Object* pagColori3 = nullptr;
    engine::Object* pagColori3_1 = nullptr;
    engine::Object* pagColori3_2 = nullptr;
    std::string costoInCorso;
    std::array<engine::Object*, kCartellini> costi{};  // the fields costo1..costo36

private:
    // The colour last tried in an area, or null for a text that names no area.
    std::string* provato(const std::string& area);
    void mostraStelle();
    void nascondiCostiComprati();  // a bought swatch's price tag is never shown again
};

}  // namespace appearance
