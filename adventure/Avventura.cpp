/*
 * Runs the travel map of the adventure: the scene reaches it through the fields and operations
 * that Info names, and most of its methods only show or hide panels. Progress lives in the scene's
 * store, where a level's state is text: "0" bars the level after it, while "1" and "3" bring out
 * its offers and bonus text. Start opens the remembered page and pays the bonuses that are due;
 * Update then reloads the advert counters from the store each frame, moves the train and rewrites
 * the star labels. A level with a price is paid for in two steps: StartLivelloConCosto notes scene
 * and cost, and OnSceneLoaded takes the stars.
 */
#include "adventure/Avventura.hpp"

#include "adventure/StoriaTesti.hpp"
#include "core/Keys.hpp"
#include "core/PuzzleCounts.hpp"
#include "core/SavedCount.hpp"
#include "core/VideoButton.hpp"
#include "economy/SoundsGame.hpp"
#include "engine/Scene.hpp"
#include "engine/Utf8.hpp"

#include <functional>

namespace adventure {

namespace keys = core::keys;

namespace {

// The levels with a bonus panel, and the levels whose story panel raises the second advert counter:
// 6 and 13 count too, every story after a paid start being a step of the journey.
constexpr int kLivelliBonus[] = {2, 4, 6, 8, 11};
bool contaApertura(int livello) {
    return livello == 5 || livello == 6 || livello == 7 || livello == 9 || livello == 13 || livello == 14 ||
           livello == 15;
}
// The level whose completion opens a level's story panel; 0 for none.
int cancello(int livello) { return livello == 1 ? 0 : livello - 1; }
// Every level of the road has a story panel but 10 and 11.
bool hasStoryPanel(int level, int levels) { return level >= 1 && level <= levels && level != 10 && level != 11; }

using A = Avventura;


// Binds a level number to a method, giving an operation that needs no argument:
// "ApriTestoLivello7" calls ApriTestoLivello(7). The cast is unchecked, so such an operation must
// only ever run on an Avventura.
engine::OperationInfo numbered(const std::string& name, void (A::*fn)(int), int n) {
    return {name, engine::ArgType::None,
            [fn, n](engine::Behaviour& b, const engine::Argument&, engine::Object*) { (static_cast<A&>(b).*fn)(n); }};
}

}  // namespace

// Steps from lead byte to lead byte, so continuation bytes are never looked at. "è" takes two
// bytes and counts 1; an emoji of four bytes counts 2. ConfermaNome measures its limit with this.
size_t utf16Length(const std::string& s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        const int len = engine::utf8Length(static_cast<unsigned char>(s[i]));
        units += len == 4 ? 2 : 1;  // beyond the first 65536 characters: a surrogate pair
        i += len;
    }
    return units;
}

// The table is built on the first call and shared by all instances. The names are what scenes
// refer to, so a member may be renamed freely but its string may not.
const engine::ClassInfo& Avventura::Info() {
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<A> b;
        b.field("StellaSound", &A::StellaSound).field("caricamento", &A::caricamento);
        for (size_t i = 0; i < 5; ++i) b.field("mappa" + std::to_string(i + 1), &A::mappa, i);
        b.field("intro", &A::intro)
            .field("inserisciNome", &A::inserisciNome)
            .field("nomeText", &A::nomeText)
            .field("nomeTroppoLungo", &A::nomeTroppoLungo)
            .field("nome", &A::nome)
            .field("testo", &A::testo)
            .field("testoFinestra", &A::testoFinestra)
            .field("avvisoFinireLivellPrecedente", &A::avvisoFinireLivellPrecedente)
            .field("stelleinsufficenti", &A::stelleinsufficenti)
            .field("stelleinsufficentiAvv", &A::stelleinsufficentiAvv)
            .field("AdsButton", &A::AdsButton)
            .field("nStelle", &A::nStelle);
        // The first label carries no number: the names run nStelleT, nStelleT2 and so on to
        // nStelleT5, for indexes 0 to 4.
        for (size_t i = 0; i < 5; ++i)
            b.field(i == 0 ? "nStelleT" : "nStelleT" + std::to_string(i + 1), &A::nStelleT, i);
        b.field("shop", &A::shop)
            .field("stellaSegretaTrovata", &A::stellaSegretaTrovata)
            .field("pubblicita", &A::pubblicita)
            .field("pubblicita2", &A::pubblicita2);
        for (size_t i = 0; i < 3; ++i) b.field("pub" + std::to_string(i + 1), &A::pub, i);
        b.field("avventuraCompletata", &A::avventuraCompletata)
            .field("trenino", &A::trenino)
            .field("treninoPos", &A::treninoPos)
            .field("trenoB", &A::trenoB);
        // Levels count from 1 and array slots from 0, so level 15 sits in slot 14. All the slots
        // get a name here, however many levels the road has.
        for (size_t i = 0; i < kLivelli; ++i) {
            const std::string n = std::to_string(i + 1);
            b.field("testoLivello" + n, &A::testoLivello, i);
            b.field("iconaTestoLivello" + n, &A::iconaTestoLivello, i);
        }
        // Only the bonus levels get names; the arrays are still indexed by level, so level 11 uses
        // slot 10 and the slots between stay unnamed.
        for (int l : kLivelliBonus) {
            const std::string n = std::to_string(l);
            b.field("testo2Livello" + n, &A::testo2Livello, l - 1);
            b.field("iconaTesto2Livello" + n, &A::iconaTesto2Livello, l - 1);
        }
        b.field("iconaTestoTest1Tasto", &A::iconaTestoTest1Tasto)
            .field("iconaTesto2Test2Tasto", &A::iconaTesto2Test2Tasto)
            .field("iconaTesto2Test3Tasto", &A::iconaTesto2Test3Tasto)
            .field("testoiconaTestoTest1", &A::testoiconaTestoTest1)
            .field("testoiconaTestoTest2", &A::testoiconaTestoTest2)
            .field("testoiconaTestoTest3", &A::testoiconaTestoTest3)
            .field("iconaTestoTest1", &A::iconaTestoTest1)
            .field("iconaTesto2Test2", &A::iconaTesto2Test2)
            .field("iconaTesto2Test3", &A::iconaTesto2Test3)
            .field("tappaNonDisponibile", &A::tappaNonDisponibile);

        b.op("StartLivello", &A::StartLivello)
            .op("StartLivelloConCosto", &A::StartLivelloConCosto)
            .op("SetLivelloMondo", &A::SetLivelloMondo)
            .op("ApriMappa1", &A::ApriMappa1)
            .op("ApriMappa2", &A::ApriMappa2)
            .op("ApriMappa3", &A::ApriMappa3)
            .op("ApriMappa4", &A::ApriMappa4)
            .op("ApriMappa5", &A::ApriMappa5)
            .op("ChiudiMappa1", &A::ChiudiMappa1)
            .op("ChiudiMappa2", &A::ChiudiMappa2)
            .op("ChiudiMappa3", &A::ChiudiMappa3)
            .op("ChiudiMappa4", &A::ChiudiMappa4)
            .op("ChiudiMappa5", &A::ChiudiMappa5)
            .op("ChiudiMappe", &A::ChiudiMappe)
            .op("TreninoCheSiMuove", &A::TreninoCheSiMuove)
            .op("ApriStelleInsufficenti", &A::ApriStelleInsufficenti)
            .op("ChiudiStelleInsufficenti", &A::ChiudiStelleInsufficenti)
            .op("ChiudiStelleInsufficentiAvv", &A::ChiudiStelleInsufficentiAvv)
            .op("ChiudiAvvisoFinisciLivelloPrecedente", &A::ChiudiAvvisoFinisciLivelloPrecedente)
            .op("ApriShop", &A::ApriShop)
            .op("ChiudiShop", &A::ChiudiShop)
            .op("CreateAdsButtonS", &A::CreateAdsButtonS)
            .op("ShowAdsVideo", &A::ShowAdsVideo)
            .op("DestroyAdsButtonS", &A::DestroyAdsButtonS)
            .op("Add1Pubblicita", &A::Add1Pubblicita)
            .op("SetPubOff", &A::SetPubOff)
            .op("AddStelle", &A::AddStelle)
            .op("CaricaMenu", &A::CaricaMenu)
            .op("TornaAlMenuAvventura", &A::TornaAlMenuAvventura)
            .op("SetDimensioneGriglia", &A::SetDimensioneGriglia)
            .op("TestLivelliFatti", &A::TestLivelliFatti);
        // Registered up to the table's full size, not the road's present length: ApriTestoLivello
        // compares the level with the puzzle count when it is called.
        for (int l = 1; l <= kLivelli; ++l) {
            if (!hasStoryPanel(l, kLivelli)) continue;
            b.op(numbered("ApriTestoLivello" + std::to_string(l), &A::ApriTestoLivello, l));
            b.op(numbered("ChiudiTestoLivello" + std::to_string(l), &A::ChiudiTestoLivello, l));
        }
        for (int l : kLivelliBonus) {
            b.op(numbered("ApriTesto2Livello" + std::to_string(l), &A::ApriTesto2Livello, l));
            b.op(numbered("ChiudiTesto2Livello" + std::to_string(l), &A::ChiudiTesto2Livello, l));
        }
        b.op("Intro", &A::Intro)
            .op("InserisciNome", &A::InserisciNome)
            .op("ConfermaNome", &A::ConfermaNome)
            .op("OkNomeTroppoLungo", &A::OkNomeTroppoLungo)
            .op("Cominciamo", &A::Cominciamo)
            .op("CominciamoConferma", &A::CominciamoConferma)
            .op("ApriTest", &A::ApriTest)
            .op("ChiudiTest", &A::ChiudiTest)
            .op("ApriAvventuraCompletata", &A::ApriAvventuraCompletata)
            .op("ChiudiAvventuraCompletata", &A::ChiudiAvventuraCompletata)
            .op("StellaSegrateTrovata", &A::StellaSegrateTrovata)
            .op("StellaSegrateTrovataSempre", &A::StellaSegrateTrovataSempre)
            .op("ChiudiStellaSegrateTrovata", &A::ChiudiStellaSegrateTrovata)
            .op("ChiudiTappaNonDisponibile", &A::ChiudiTappaNonDisponibile);
        return b.build();
    }();
    return info;
}

// ---- scene start and frames

void Avventura::Start() {
    engine::Store& store = scene().store();
    CreateAdsButtonS();
    riapriMappaInCorso(5);
    // The flag stays 0 until CominciamoConferma sets it, so a traveller who left before confirming
    // the welcome gets the introduction again.
    if (store.getInt(keys::intro) == 0) Intro();
    else nome = store.getText(keys::nome);
    // Comes before the labels are filled, so the first count shown already includes the stars paid
    // here.
    bonusAllaPartenza();
    mostraStelle();
}

// The train moves a fixed step a frame: while it runs, every frame is one of its steps.
double Avventura::NextFrameIn() const { return trenoB && trenino ? 0 : engine::kNoFrame; }

void Avventura::Update() {
    engine::Store& store = scene().store();
    // Pairs of level and offer. With level 5 in state "1" and offer 2 still at "0", pub[1] is
    // shown. This is repeated each frame, so an offer goes away for good only when its key
    // changes, as SetPubOff does.
    const std::pair<int, int> offerte[] = {{3, 1}, {5, 2}, {8, 3}};
    for (const auto& [livello, offerta] : offerte) {
        const std::string stato = store.getText(keys::livello(livello));
        if ((stato == "1" || stato == "3") && store.getText(keys::pub(offerta)) == "0") show(pub[offerta - 1], true);
    }

    // The store's values replace the fields on every frame; a change made to a field alone would
    // be lost here.
    pubblicita = store.getInt(keys::pubblicita);
    pubblicita2 = store.getInt(keys::pubblicita2);
    const bool ads = store.getText(keys::ads) == "yes";
    // Each counter that sets off a video also takes one from the other, which keeps two videos
    // from starting in the same frame. With pubblicita at 5 and pubblicita2 at 3, this branch
    // leaves 0 and 2, so the test for 3 below fails. Field and store are both changed, because
    // that test reads the field.
    if (pubblicita == 5 && ads) {
        ShowAdsVideo();
        pubblicita = 0;
        store.setInt(keys::pubblicita, 0);
        pubblicita2 = core::saturatingAdd(pubblicita2, -1);
        store.setInt(keys::pubblicita2, core::saturatingAdd(store.getInt(keys::pubblicita2), -1));
    }
    if (pubblicita2 == 3 && ads) {
        ShowAdsVideo();
        pubblicita2 = 0;
        store.setInt(keys::pubblicita2, 0);
        pubblicita = core::saturatingAdd(pubblicita, -1);
        store.setInt(keys::pubblicita, core::saturatingAdd(store.getInt(keys::pubblicita), -1));
    }

    // A fixed step per frame: a thirtieth of a unit of 100 scene points.
    if (trenoB && trenino) trenino->rect.x += 100.0f / 30.0f;

    mostraStelle();
    if (services().developerBuild && services().keyboard.wentDown("space")) TestLivelliFatti();
    // Read once more because TestLivelliFatti may just have reset the stars; the labels catch up
    // at the next Update.
    nStelle = core::readStars(scene());
}

void Avventura::mostraStelle() {
    nStelle = core::readStars(scene());
    for (engine::Object* t : nStelleT) setLabel(t, std::to_string(nStelle));
}

// ---- levels and costs

void Avventura::StartLivello(int livello) {
    // Level 1 has nothing before it. Any other level is held back only while the previous state is
    // exactly "0": level 7 opens as soon as level 6 holds something else.
    if (livello != 1 && scene().store().getText(keys::livello(livello - 1)) == "0") {
        show(avvisoFinireLivellPrecedente, true);
        return;
    }
    scene().loadScene(keys::sceneAvventuraLivello(livello));
}

void Avventura::StartLivelloConCosto(int livello) {
    engine::Store& store = scene().store();
    // Only a level still at "0" has a price: 3 stars for level 3, 5 for level 4, 25 for level 13.
    // Playing it again is free, as are the other levels.
    const bool daFare = store.getText(keys::livello(livello)) == "0";
    int costo = 0;
    if (daFare && livello == 3) costo = 3;
    if (daFare && livello == 4) costo = 5;
    if (daFare && livello == 13) costo = 25;
    // The story panel closes before the stars are counted, so it is gone even when the notice
    // about too few stars appears.
    if (livello == 3 || livello == 4 || livello == 13) show(iconaTestoLivello[livello - 1], false);
    // Having exactly the price is enough: 25 stars open level 13, 24 do not.
    if (core::readStars(scene()) < costo) {
        ApriStelleInsufficenti();
        return;
    }
    // Nothing is taken yet. Scene and cost are noted before the load is asked for, so that
    // OnSceneLoaded or OnSceneNotLoaded finds them whenever it is called.
    scenaDaPagare = keys::sceneAvventuraLivello(livello);
    costoDaPagare = daFare ? costo : 0;
    scene().loadScene(scenaDaPagare);
}

// ---- map pages and the train

void Avventura::apriMappa(int n) {
    // The page number must already be within 1 to 5, since it indexes the array directly; callers
    // with a number from outside check it first.
    show(mappa[n - 1], true);
    // Each opening of page 1 draws again for the train, including when a closed notice or the shop
    // brings the page back.
    if (n == 1) TreninoCheSiMuove();
}

// Reopens the page kept in "mappaincorso" when it is 1 to ultima, and writes it back.
void Avventura::riapriMappaInCorso(int ultima) {
    engine::Store& store = scene().store();
    const int pagina = store.getInt(keys::mappaincorso);
    if (pagina < 1 || pagina > ultima) return;
    apriMappa(pagina);
    store.setInt(keys::mappaincorso, pagina);
}

// Unlike the ApriMappa operations, this one also remembers the page. A number outside 1 to 5 still
// closes pages 1 to 3 but leaves the remembered page alone, so the next reopening brings that one
// back.
void Avventura::SetLivelloMondo(int livelloMondo) {
    ChiudiMappe();
    if (livelloMondo < 1 || livelloMondo > 5) return;
    apriMappa(livelloMondo);
    scene().store().setInt(keys::mappaincorso, livelloMondo);
}

// These five show a page without storing it: closing the shop or the notice about stars goes back
// to the page SetLivelloMondo last kept.
void Avventura::ApriMappa1() { apriMappa(1); }
void Avventura::ApriMappa2() { apriMappa(2); }
void Avventura::ApriMappa3() { apriMappa(3); }
void Avventura::ApriMappa4() { apriMappa(4); }
void Avventura::ApriMappa5() { apriMappa(5); }
void Avventura::ChiudiMappa1() { show(mappa[0], false); }
void Avventura::ChiudiMappa2() { show(mappa[1], false); }
void Avventura::ChiudiMappa3() { show(mappa[2], false); }
void Avventura::ChiudiMappa4() { show(mappa[3], false); }
void Avventura::ChiudiMappa5() { show(mappa[4], false); }

void Avventura::ChiudiMappe() {
    for (int i = 0; i < 3; ++i) show(mappa[i], false);  // pages 4 and 5 are left as they are
}

void Avventura::TreninoCheSiMuove() {
    // Only a draw of 1 sends the train off; with no random source the draw counts as 0 and the
    // train stays put.
    const int estratto = services().random ? services().random->range(0, 25) : 0;
    // The train returns to its starting place whatever the draw, so one already running is sent
    // back, and stops there if the draw is lost.
    if (trenino && treninoPos) {
        trenino->rect.x = treninoPos->rect.x;
        trenino->rect.y = treninoPos->rect.y;
    }
    trenoB = estratto == 1;
}

// ---- notices, shop, adverts

void Avventura::ApriStelleInsufficenti() { show(stelleinsufficenti, true); }

void Avventura::ChiudiStelleInsufficenti() {
    show(stelleinsufficenti, false);
    riapriMappaInCorso(5);
}

void Avventura::ChiudiStelleInsufficentiAvv() { show(stelleinsufficentiAvv, false); }
void Avventura::ChiudiAvvisoFinisciLivelloPrecedente() { show(avvisoFinireLivellPrecedente, false); }

void Avventura::ApriShop() {
    show(shop, true);
    // Pages 1 to 4 make room for the shop and page 5 is not touched, which is why ChiudiShop
    // reopens a remembered page only up to 4.
    for (int i = 0; i < 4; ++i) show(mappa[i], false);
    show(stelleinsufficenti, false);
}

void Avventura::ChiudiShop() {
    show(shop, false);
    riapriMappaInCorso(4);
    show(stelleinsufficenti, false);
}

void Avventura::CreateAdsButtonS() { core::attachVideoButton(scene(), AdsButton); }
void Avventura::ShowAdsVideo() { core::showVideo(scene(), AdsButton); }
void Avventura::DestroyAdsButtonS() { core::removeVideoButton(scene(), AdsButton); }

// The stored count is the one that lasts, since Update reloads the field from it. At 5, with
// adverts on, Update plays a video and starts again from 0.
void Avventura::Add1Pubblicita() {
    pubblicita = core::saturatingAdd(pubblicita, 1);
    scene().store().setInt(keys::pubblicita, core::saturatingAdd(scene().store().getInt(keys::pubblicita), 1));
}

void Avventura::SetPubOff(const std::string& nPub) {
    // Moving the key away from "0" is what stops Update from showing the offer again on the next
    // frame; hiding the panel alone would last one frame. The key is written for whatever text
    // comes in, but only "1", "2" and "3" have a panel to hide.
    scene().store().setText("pub" + nPub, "1");
    if (nPub == "1") show(pub[0], false);
    else if (nPub == "2") show(pub[1], false);
    else if (nPub == "3") show(pub[2], false);
}

void Avventura::AddStelle(int nStellee) {
    core::addStars(scene(), nStellee);
}

void Avventura::CaricaMenu() {
    show(caricamento, true);
    DestroyAdsButtonS();
    scene().loadScene(keys::sceneMenu);
}

void Avventura::TornaAlMenuAvventura() { scene().loadScene(keys::sceneAvventura); }

void Avventura::SetDimensioneGriglia(const std::string& dimensione) {
    scene().store().setText(keys::dimensioneGriglia, dimensione);
}

void Avventura::TestLivelliFatti() {
    // Checked here as well as in Update, because scenes can also call this as an operation and it
    // wipes the store.
    if (!services().developerBuild) return;
    engine::Store& store = scene().store();
    // The wipe must come first: it also removes the name and the introduction flag, and everything
    // written below would go with it.
    store.deleteAll();
    store.setInt(keys::stelle, 30);
    store.setText(keys::ads, "yes");
    for (int i = 1; i <= 3; ++i) store.setText(keys::pub(i), "0");
    // Stops one short of the last level: on a road of 15, levels 1 to 14 are marked done.
    for (int l = 1; l < core::puzzleCounts(scene()).levels; ++l) {
        store.setText(keys::livello(l), "1");
        store.setInt(keys::tempoSvoltoLivello(l), 1);
    }
    // 1 marks a bonus as due, so the next Start pays levels 2, 4, 6 and 11; level 2 qualifies
    // through the time of 1 written above. Levels 9 and 10 bring out the second and third contest
    // buttons on level 9's panel.
    for (int l : {2, 4, 6, 9, 10, 11}) store.setInt(keys::tempoSvoltoLivelloFatto(l), 1);
    for (int i = 1; i <= 5; ++i) store.setInt(keys::stellaSegreta(i), 0);
}

// ---- story and bonus panels

void Avventura::contaPubblicita2() {
    // Raised by some story panels and by the bonus panels of levels 4, 6 and 8. Update plays a
    // video when it reaches 3 with adverts on.
    pubblicita2 = core::saturatingAdd(pubblicita2, 1);
    scene().store().setInt(keys::pubblicita2, core::saturatingAdd(scene().store().getInt(keys::pubblicita2), 1));
}

void Avventura::ApriTestoLivello(int livello) {
    // The smaller of the two counts keeps the level within the arrays even if the puzzle index
    // lists more than 15.
    if (!hasStoryPanel(livello, std::min(core::puzzleCounts(scene()).levels, kLivelli))) return;
    engine::Store& store = scene().store();
    const int g = cancello(livello);
    // A barred level returns here, before the advert counter is raised, so a refused opening does
    // not count towards a video.
    if (g != 0 && store.getText(keys::livello(g)) == "0") {
        show(avvisoFinireLivellPrecedente, true);
        return;
    }
    if (contaApertura(livello)) contaPubblicita2();
    const std::string testoScelto = storia::testoLivello(livello, store.getText(keys::livello(livello)));
    if (livello == 2 && testoScelto.empty()) return;  // a state that is none of "0", "1", "3"
    setLabel(testoLivello[livello - 1], testoScelto);
    show(iconaTestoLivello[livello - 1], true);
    // Level 9's panel also leads to the contest. The first trial's button is there from the start,
    // the second needs level 9's mark at 1 or 3, the third level 10's. Both values count because
    // bonusAllaPartenza uses 1 for due and 3 for settled.
    if (livello == 9) {
        show(iconaTestoTest1Tasto, true);
        const int fatto9 = store.getInt(keys::tempoSvoltoLivelloFatto(9));
        const int fatto10 = store.getInt(keys::tempoSvoltoLivelloFatto(10));
        if (fatto9 == 1 || fatto9 == 3) show(iconaTesto2Test2Tasto, true);
        if (fatto10 == 1 || fatto10 == 3) show(iconaTesto2Test3Tasto, true);
    }
}

void Avventura::ChiudiTestoLivello(int livello) {
    if (livello >= 1 && livello <= kLivelli) show(iconaTestoLivello[livello - 1], false);
}

void Avventura::ApriTesto2Livello(int livello) {
    engine::Store& store = scene().store();
    // There is no range check: the level indexes the array as it is. The registered operations and
    // bonusAllaPartenza pass only 2, 4, 6, 8 and 11.
    engine::Object* pannello = iconaTesto2Livello[livello - 1];
    // Levels 4 and 6 show their panel in any state; the text is filled in only for "1" or "3".
    if (livello == 4 || livello == 6) show(pannello, true);
    if (livello == 4 || livello == 6 || livello == 8) contaPubblicita2();
    // Read before the write at the end, because the text depends on it: the first opening after a
    // level is done finds "1", later ones find "3".
    const std::string stato = store.getText(keys::livello(livello));
    if (stato == "1" || stato == "3") {
        show(pannello, true);
        setLabel(testo2Livello[livello - 1], livello == 8 ? storia::testoBonus8(stato, store.getText(keys::nome))
                                                          : storia::testoBonus(livello, stato));
    }
    store.setText(keys::livello(livello), "3");
}

void Avventura::ChiudiTesto2Livello(int livello) {
    if (livello >= 1 && livello <= kLivelli) show(iconaTesto2Livello[livello - 1], false);
}

// Settles bonuses at scene start. A level's mark is 1 while its bonus is due and 3 once paid, so
// each is paid once however often the map is loaded. Several can fall due together: with levels 4,
// 6 and 8 all at 1, three panels open and pubblicita2 rises by 3, enough from 0 for Update to play
// a video when adverts are on.
void Avventura::bonusAllaPartenza() {
    engine::Store& store = scene().store();
    auto fatto = [&](int l) { return store.getInt(keys::tempoSvoltoLivelloFatto(l)); };
    auto paga = [&](int l, const std::string& key, int quanto) {
        if (fatto(l) != 1) return;  // read again: the panel was prepared first
        core::addToCount(scene(), key, quanto);
        store.setInt(keys::tempoSvoltoLivelloFatto(l), 3);
    };
    // Level 2 alone has a time limit: 599 earns the five stars, 600 does not. A slow time leaves
    // the mark at 1, so a better time stored later can still earn them.
    if (store.getInt(keys::tempoSvoltoLivello(2)) < 600 && fatto(2) == 1) {
        ApriTesto2Livello(2);
        paga(2, keys::stelle, 5);
    }
    if (fatto(4) == 1) {
        ApriTesto2Livello(4);
        // The one bonus that goes to another count than the stars.
        paga(4, keys::mostracasella, 2);
    }
    if (fatto(6) == 1) {
        ApriTesto2Livello(6);
        paga(6, keys::stelle, 2);
    }
    if (fatto(8) == 1) {
        ApriTesto2Livello(8);
        paga(8, keys::stelle, 2);
    }
    if (fatto(11) == 1) {
        ApriTesto2Livello(11);
        paga(11, keys::stelle, 10);
    }
    // Level 14 pays nothing. The mark moves to 3 so that the completion panel opens by itself at
    // only one start.
    if (fatto(14) == 1) {
        store.setInt(keys::tempoSvoltoLivelloFatto(14), 3);
        ApriAvventuraCompletata();
    }
}

// ---- the traveller, the contest, the secret stars

void Avventura::Intro() { show(intro, true); }

void Avventura::InserisciNome() {
    show(intro, false);
    show(inserisciNome, true);
}

void Avventura::ConfermaNome() {
    // What was typed comes first, then the object's own text if it has no text field; without an
    // object the name counts as empty.
    const std::string t = nomeText && nomeText->textField ? nomeText->textField->text : nomeText ? nomeText->text() : "";
    if (t.empty()) return;
    // The limit is 9 units, not 9 visible characters: four emoji of two units make 8 and pass,
    // five make 10 and are refused. Nothing is stored for a refused name.
    if (utf16Length(t) > 9) {
        show(nomeTroppoLungo, true);
        return;
    }
    engine::Store& store = scene().store();
    // Must come before Cominciamo, which reads the name back from the store for its welcome.
    store.setText(keys::nome, t);
    nome = store.getText(keys::nome);
    Cominciamo();
    // Still 0 at this point: only confirming the welcome ends the introduction.
    store.setInt(keys::intro, 0);
    show(inserisciNome, false);
}

void Avventura::OkNomeTroppoLungo() {
    show(nomeTroppoLungo, false);
    show(inserisciNome, true);
}

void Avventura::Cominciamo() {
    show(testoFinestra, true);
    setLabel(testo, storia::benvenuto(scene().store().getText(keys::nome)));
}

void Avventura::CominciamoConferma() {
    show(testoFinestra, false);
    scene().store().setInt(keys::intro, 1);
}

// A number outside 1 to 3 opens no panel.
void Avventura::ApriTest(int nTest) {
    const std::string t = storia::testoProva(nTest, scene().store().getText(keys::nome));
    if (nTest == 1) {
        show(iconaTestoTest1, true);
        setLabel(testoiconaTestoTest1, t);
    } else if (nTest == 2) {
        show(iconaTesto2Test2, true);
        setLabel(testoiconaTestoTest2, t);
    } else if (nTest == 3) {
        show(iconaTesto2Test3, true);
        setLabel(testoiconaTestoTest3, t);
    }
}

// Closes all three because the caller does not say which trial is open.
void Avventura::ChiudiTest() {
    show(iconaTestoTest1, false);
    show(iconaTesto2Test2, false);
    show(iconaTesto2Test3, false);
}

void Avventura::ApriAvventuraCompletata() { show(avventuraCompletata, true); }
void Avventura::ChiudiAvventuraCompletata() { show(avventuraCompletata, false); }

void Avventura::StellaSegrateTrovata(int n) {
    engine::Store& store = scene().store();
    // Each secret star pays once: its key goes from 0 to 1 below, and a second find returns here
    // without panel, star or sound.
    if (store.getInt(keys::stellaSegreta(n)) != 0) return;
    show(stellaSegretaTrovata, true);
    core::addStars(scene(), 1);
    store.setInt(keys::stellaSegreta(n), 1);
    if (StellaSound) StellaSound->GetSoundEffects("effettoStella");
}

// Pays a star at every call: no key remembers it, and no sound is played.
void Avventura::StellaSegrateTrovataSempre() {
    show(stellaSegretaTrovata, true);
    AddStelle(1);
}

void Avventura::ChiudiStellaSegrateTrovata() { show(stellaSegretaTrovata, false); }

void Avventura::OnSceneLoaded(const std::string& name) {
    // The name must match the scene noted by StartLivelloConCosto, so loading the menu never takes
    // stars. A first play of level 4 takes 5 here.
    if (name == scenaDaPagare && costoDaPagare > 0) core::addStars(scene(), -costoDaPagare);
    // Cleared whichever scene has loaded, so one request cannot be paid twice or linger until a
    // later load.
    costoDaPagare = 0;
}

void Avventura::OnSceneNotLoaded(const std::string& name) {
    costoDaPagare = 0;  // nothing to play, nothing to pay
    // True for a name that does not begin with "Avventura1-": only a missing level scene brings up
    // the notice, and the loading panel is taken away before it.
    if (name.rfind("Avventura1-", 0) != 0) return;
    show(caricamento, false);
    show(tappaNonDisponibile, true);
}

void Avventura::ChiudiTappaNonDisponibile() { show(tappaNonDisponibile, false); }

}  // namespace adventure
