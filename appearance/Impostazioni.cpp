/*
 * Turns stored setting texts into values and runs the panel that changes them. Each change is
 * written to the store first, then Aggiorna repaints the buttons from what the store holds, so the
 * panel keeps no copy of its own. The same reading functions serve Leggibilita, which applies the
 * settings to the scene, so both agree on what a stored text means.
 */
#include "appearance/Impostazioni.hpp"

#include "engine/Scene.hpp"

namespace appearance {

namespace impostazioni {
// An unrecognised text falls through to 1, which leaves sizes unchanged; a 20 unit font becomes 25
// with kGrande and 30 with kMoltoGrande.
float fattoreTesto(const std::string& stored) {
    if (stored == kGrande) return 1.25f;
    if (stored == kMoltoGrande) return 1.5f;
    return 1.0f;
}
bool contrastoAlto(const std::string& stored) { return stored == "alto"; }
bool segniErrore(const std::string& stored) { return stored == "si"; }
}  // namespace impostazioni

namespace {
const engine::Colour kChosen{0.13f, 0.42f, 0.78f, 1.0f};    // "accento"
const engine::Colour kOther{0.89f, 0.93f, 0.98f, 1.0f};     // "accentoTenue"
const engine::Colour kOnChosen{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Colour kOnOther{0.13f, 0.42f, 0.78f, 1.0f};

// Button and label are each optional: a scene that leaves one unset loses only that part of the
// marking.
void mark(engine::Object* button, bool chosen) {
    if (!button) return;
    button->colour = chosen ? kChosen : kOther;
    if (button->label) button->label->colour = chosen ? kOnChosen : kOnOther;
}
void sayOnOff(engine::Object* button, bool on) {
    if (!button) return;
    mark(button, on);
    button->setText(on ? "Sì" : "No");
}
}  // namespace

const engine::ClassInfo& Impostazioni::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<Impostazioni>()
                                              .field("testoNormale", &Impostazioni::testoNormale)
                                              .field("testoGrande", &Impostazioni::testoGrande)
                                              .field("testoMoltoGrande", &Impostazioni::testoMoltoGrande)
                                              .field("contrastoAlto", &Impostazioni::contrastoAlto)
                                              .field("segniErrore", &Impostazioni::segniErrore)
                                              .op("Apri", &Impostazioni::Apri)
                                              .op("Chiudi", &Impostazioni::Chiudi)
                                              .op("SetTesto", &Impostazioni::SetTesto)
                                              .op("CambiaContrasto", &Impostazioni::CambiaContrasto)
                                              .op("CambiaSegniErrore", &Impostazioni::CambiaSegniErrore)
                                              .op("Aggiorna", &Impostazioni::Aggiorna)
                                              .build();
    return info;
}

void Impostazioni::Apri() {
    // Refreshed before it is shown, since the store may have changed while the panel was closed.
    Aggiorna();
    object().setActive(true);
}

void Impostazioni::Chiudi() { object().setActive(false); }

void Impostazioni::SetTesto(const std::string& dimensione) {
    using namespace impostazioni;
    // An unknown size is stored as kNormale, so this method never writes a text that fattoreTesto
    // does not know.
    const bool known = dimensione == kNormale || dimensione == kGrande || dimensione == kMoltoGrande;
    scene().store().setText(kTesto, known ? dimensione : kNormale);
    Aggiorna();
}

void Impostazioni::CambiaContrasto() {
    engine::Store& store = scene().store();
    // Whatever is not "alto" counts as off, so toggling an unrecognised value turns contrast on.
    store.setText(impostazioni::kContrasto, impostazioni::contrastoAlto(store.getText(impostazioni::kContrasto)) ? "normale" : "alto");
    Aggiorna();
}

void Impostazioni::CambiaSegniErrore() {
    engine::Store& store = scene().store();
    store.setText(impostazioni::kSegniErrore, impostazioni::segniErrore(store.getText(impostazioni::kSegniErrore)) ? "no" : "si");
    Aggiorna();
}

void Impostazioni::Aggiorna() {
    const engine::Store& store = scene().store();
    const float f = impostazioni::fattoreTesto(store.getText(impostazioni::kTesto));
    // Exact comparison works because fattoreTesto returns these same literals; changing a factor
    // there means changing it here too, or its button is never marked.
    mark(testoNormale, f == 1.0f);
    mark(testoGrande, f == 1.25f);
    mark(testoMoltoGrande, f == 1.5f);
    // The bare name is the button member, which hides the function of the same name; hence the
    // qualified call.
    sayOnOff(contrastoAlto, impostazioni::contrastoAlto(store.getText(impostazioni::kContrasto)));
    sayOnOff(segniErrore, impostazioni::segniErrore(store.getText(impostazioni::kSegniErrore)));
}

}  // namespace appearance
