/*
 * Runs a panel where the player picks an area, previews a colour on it and pays stars to keep it.
 * SelezioneSezioneDaPersonalizzare sets the current area, and the tries, the check and the
 * purchase that follow act on that area. A try changes only the preview and the area's remembered
 * colour; the store is written by SetColoreSfondoOk for an owned colour, or by SetColoreSfondo
 * once the purchase is confirmed. The price and the tag's key arrive through SetCosto and
 * TogliTestoCosto, so both must be set before the purchase that uses them. Update refreshes the
 * star count and the price tags each frame.
 */
#include "appearance/Personalizzazione.hpp"

#include "appearance/ColoriSfondo.hpp"
#include "core/Keys.hpp"
#include "core/SavedCount.hpp"
#include "engine/Scene.hpp"

namespace appearance {

namespace keys = core::keys;

const engine::ClassInfo& Personalizzazione::Info() {
    // Built on the first call and shared by every later one, so the table of fields and operations
    // is put together once.
    static const engine::ClassInfo info = [] {
        using P = Personalizzazione;
        engine::ClassBuilder<P> b;
        b.field("LineaColoreSfondoUp", &P::LineaColoreSfondoUp)
            .field("LineaColoreSfondoCruciverba", &P::LineaColoreSfondoCruciverba)
            .field("LineaColoreSfondoDown", &P::LineaColoreSfondoDown)
            .field("sceltaSezioneDaPersonalizzare", &P::sceltaSezioneDaPersonalizzare)
            .field("coloreSfondoUp", &P::coloreSfondoUp)
            .field("coloreSfondoCruciverba", &P::coloreSfondoCruciverba)
            .field("coloreSfondoDown", &P::coloreSfondoDown)
            .field("coloreSfondoUpSelezionato", &P::coloreSfondoUpSelezionato)
            .field("coloreSfondoCruciverbaSelezionato", &P::coloreSfondoCruciverbaSelezionato)
            .field("coloreSfondoDownSelezionato", &P::coloreSfondoDownSelezionato)
            .field("costoSelezionato", &P::costoSelezionato)
            .field("conferma", &P::conferma)
            .field("costo", &P::costo)
            .field("avvisoNoStelle", &P::avvisoNoStelle)
            .field("stelle", &P::stelle)
            .field("stelleG", &P::stelleG)
            .field("pagColori1", &P::pagColori1)
            .field("pagColori1_1", &P::pagColori1_1)
            .field("pagColori1_2", &P::pagColori1_2)
            .field("pagColori2", &P::pagColori2)
            .field("pagColori2_1", &P::pagColori2_1)
            .field("pagColori2_2", &P::pagColori2_2)
            .field("pagColori3", &P::pagColori3)
            .field("pagColori3_1", &P::pagColori3_1)
            .field("pagColori3_2", &P::pagColori3_2)
            .field("costoInCorso", &P::costoInCorso);
        // Slot i of costi answers to the key numbered i + 1: slot 0 is keys::costo(1) and slot 35
        // is keys::costo(36). nascondiCostiComprati relies on the same offset, so the two must
        // change together.
        for (int i = 0; i < kCartellini; ++i) b.field(keys::costo(i + 1), &P::costi, i);
        b.op("SelezioneSezioneDaPersonalizzare", &P::SelezioneSezioneDaPersonalizzare)
            .op("SetcoloreSfondoUp", &P::SetcoloreSfondoUp)
            .op("SetColoreSfondoProva", &P::SetColoreSfondoProva)
            .op("SetCosto", &P::SetCosto)
            .op("TogliTestoCosto", &P::TogliTestoCosto)
            .op("SetColoreSfondoOk", &P::SetColoreSfondoOk)
            .op("SetColoreSfondo", &P::SetColoreSfondo)
            .op("AnnullaConferma", &P::AnnullaConferma)
            .op("AttivaPaginaColori", &P::AttivaPaginaColori)
            .op("DisattivaTuttiColori", &P::DisattivaTuttiColori)
            .op("Disattivacosti", &P::Disattivacosti)
            .op("DisattivaAvvisoNoStelle", &P::DisattivaAvvisoNoStelle);
        return b.build();
    }();
    return info;
}

void Personalizzazione::Start() {
    engine::Store& store = scene().store();
    store.setInt(keys::costo(1), 7);  // the first tag counts as not bought again at every panel start
    // White is owned in all three areas from the start, so choosing it takes the owned branch of
    // SetColoreSfondoOk and costs nothing.
    for (const auto& area : {keys::coloreSfondoUp, keys::coloreSfondoCruciverba, keys::coloreSfondoDown})
        store.setInt(keys::coloreOwned(area, "white"), 1);
    sceltaSezioneDaPersonalizzare = keys::coloreSfondoUp;
    SelezioneSezioneDaPersonalizzare(keys::coloreSfondoUp);
    mostraStelle();
    // Selecting an area repaints only that area's preview, so the saved colours of all three are
    // applied here.
    applicaColore(coloreSfondoUp, store.getText(keys::coloreSfondoUp));
    applicaColore(coloreSfondoCruciverba, store.getText(keys::coloreSfondoCruciverba));
    applicaColore(coloreSfondoDown, store.getText(keys::coloreSfondoDown));
    nascondiCostiComprati();
    SelezioneSezioneDaPersonalizzare(keys::coloreSfondoUp);
}

void Personalizzazione::Update() {
    mostraStelle();
    nascondiCostiComprati();
}

void Personalizzazione::nascondiCostiComprati() {
    // Every frame: the keys are spelt once, not 36 times a frame.
    static const std::array<std::string, kCartellini> chiavi = [] {
        std::array<std::string, kCartellini> k;
        for (int i = 0; i < kCartellini; ++i) k[i] = keys::costo(i + 1);
        return k;
    }();
    const engine::Store& store = scene().store();
    // Only a stored value of exactly 1 hides a tag; the 7 written by Start leaves it as it is.
    // Nothing here shows a tag again.
    for (int i = 0; i < kCartellini; ++i)
        if (store.getInt(chiavi[i]) == 1) show(costi[i], false);
}

void Personalizzazione::mostraStelle() {
    if (stelle) stelle->setText(std::to_string(core::readStars(scene())));
}

void Personalizzazione::SelezioneSezioneDaPersonalizzare(const std::string& sezione) {
    // A price picked in the previous area must not carry over: at 0, SetColoreSfondoOk does not
    // open the confirmation.
    costoSelezionato = 0;
    sceltaSezioneDaPersonalizzare = sezione;
    struct Area {
        const std::string& key;
        engine::Object* linea;
        engine::Object* pagina;
        engine::Object* primaSottopagina;
        engine::Object* anteprima;
    };
    const Area aree[] = {{keys::coloreSfondoUp, LineaColoreSfondoUp, pagColori1, pagColori1_1, coloreSfondoUp},
                         {keys::coloreSfondoCruciverba, LineaColoreSfondoCruciverba, pagColori2, pagColori2_1,
                          coloreSfondoCruciverba},
                         {keys::coloreSfondoDown, LineaColoreSfondoDown, pagColori3, pagColori3_1, coloreSfondoDown}};
    for (const Area& a : aree) {
        // A text that matches no area leaves lines, pages and previews untouched, though it has
        // already been stored as the current choice; provato then gives null for it.
        if (sezione != a.key) continue;
        // Rows are compared by address, so exactly one line, and below it one page, is switched
        // on.
        for (const Area& other : aree) show(other.linea, &other == &a);
        for (const Area& other : aree) show(other.pagina, &other == &a);
        DisattivaTuttiColori();
        show(a.primaSottopagina, true);
        // Puts the saved colour back on the preview, replacing one that was tried but not kept.
        applicaColore(a.anteprima, scene().store().getText(a.key));
    }
}

void Personalizzazione::SetcoloreSfondoUp() { SelezioneSezioneDaPersonalizzare(keys::coloreSfondoUp); }

// Points at the member itself, so SetColoreSfondoProva writes through it and the purchase steps
// read the same text.
std::string* Personalizzazione::provato(const std::string& area) {
    if (area == keys::coloreSfondoUp) return &coloreSfondoUpSelezionato;
    if (area == keys::coloreSfondoCruciverba) return &coloreSfondoCruciverbaSelezionato;
    if (area == keys::coloreSfondoDown) return &coloreSfondoDownSelezionato;
    return nullptr;
}

void Personalizzazione::SetColoreSfondoProva(const std::string& colore) {
    // A name that coloreDaNome does not know changes neither the preview nor the remembered
    // colour.
    if (!coloreDaNome(colore)) return;
    const std::string& a = sceltaSezioneDaPersonalizzare;
    engine::Object* anteprima = a == keys::coloreSfondoUp           ? coloreSfondoUp
                                : a == keys::coloreSfondoCruciverba ? coloreSfondoCruciverba
                                : a == keys::coloreSfondoDown       ? coloreSfondoDown
                                                                    : nullptr;
    std::string* slot = provato(a);
    if (!slot) return;
    applicaColore(anteprima, colore);
    *slot = colore;
}

void Personalizzazione::SetCosto(int c) { costoSelezionato = c; }

// The text is later used as a store key. It has to equal one of the keys::costo names for the
// matching tag to disappear after the purchase.
void Personalizzazione::TogliTestoCosto(const std::string& costoN) { costoInCorso = costoN; }

// Decides between three outcomes: an owned colour is saved at once, an unowned one with a price
// opens the confirmation, and one with price 0 just closes it without saving.
void Personalizzazione::SetColoreSfondoOk() {
    engine::Store& store = scene().store();
    // Hidden while the confirmation is open; AnnullaConferma or a completed purchase shows it
    // again.
    show(stelleG, false);
    const std::string& area = sceltaSezioneDaPersonalizzare;
    const std::string* colore = provato(area);
    if (!colore) {
        Disattivacosti();
        return;
    }
    // Before any swatch of the area was tried the colour is empty, and the key read is the area's
    // own, which holds a colour name and never reads as owned.
    if (store.getInt(keys::coloreOwned(area, *colore)) == 1) {
        store.setText(area, *colore);
        show(stelleG, true);
        Disattivacosti();
        return;
    }
    if (costoSelezionato != 0) {
        show(conferma, true);
        if (costo) costo->setText(std::to_string(costoSelezionato));
    } else {
        show(conferma, false);
        show(stelleG, true);
    }
    Disattivacosti();
}

void Personalizzazione::SetColoreSfondo() {
    engine::Store& store = scene().store();
    // Having exactly the price is enough: 5 stars against a price of 5 pass and leave 0, while 4
    // bring up the warning and close the confirmation with nothing spent.
    if (core::readStars(scene()) < costoSelezionato) {
        show(avvisoNoStelle, true);
        AnnullaConferma();
        return;
    }
    const std::string& area = sceltaSezioneDaPersonalizzare;
    if (const std::string* colore = provato(area)) {
        store.setText(area, *colore);
        // Ownership is kept per area and colour, so the same colour in another area is a separate
        // purchase.
        store.setInt(keys::coloreOwned(area, *colore), 1);
    }
    core::addStars(scene(), -costoSelezionato);
    // Marks the tag as bought; the Disattivacosti call below then hides it without waiting for the
    // next Update.
    if (!costoInCorso.empty()) store.setInt(costoInCorso, 1);
    show(conferma, false);
    show(stelleG, true);
    mostraStelle();
    Disattivacosti();
}

void Personalizzazione::AnnullaConferma() {
    show(conferma, false);
    show(stelleG, true);
}

void Personalizzazione::AttivaPaginaColori(engine::Object* x) {
    // Clearing all six subpages first means the one passed in replaces whichever was open.
    DisattivaTuttiColori();
    show(x, true);
}

void Personalizzazione::DisattivaTuttiColori() {
    for (engine::Object* p : {pagColori1_1, pagColori1_2, pagColori2_1, pagColori2_2, pagColori3_1, pagColori3_2})
        show(p, false);
}

// Hides the warning and the tags already bought; tags of unbought colours stay visible.
void Personalizzazione::Disattivacosti() {
    show(avvisoNoStelle, false);
    nascondiCostiComprati();
}

void Personalizzazione::DisattivaAvvisoNoStelle() { show(avvisoNoStelle, false); }

}  // namespace appearance
