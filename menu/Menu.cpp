/*
 * Runs the main menu: which panel is open, which classic puzzle starts next, and the tutorial,
 * review and video prompts around them. The open panel is a text in the store under posizioneMenu;
 * the opening methods write it and Update applies it again every frame, so writing the key is
 * enough to change panel. A classic puzzle goes from GetLivello through the cycle check to
 * startPuzzle or to the notice about a puzzle in progress. Scene changes pass through load, whose
 * flag lets Update notice a request that came to nothing.
 */
#include "menu/Menu.hpp"

#include "core/Keys.hpp"
#include "core/PuzzleCounts.hpp"
#include "core/PuzzleWipe.hpp"
#include "core/SavedCount.hpp"
#include "core/VideoButton.hpp"
#include "economy/SoundsGame.hpp"
#include "engine/Scene.hpp"
#include "menu/Storico.hpp"

namespace menu {

namespace keys = core::keys;

namespace {

// Stars that ApriUrl adds.
const int kReviewReward = 5;

// Matches exact counts, not thresholds: with 4 puzzles completed the prompt may show, with 5 or 6
// it may not, and after 15 it never does.
bool isReviewMilestone(int completed) {
    return completed == 2 || completed == 4 || completed == 7 || completed == 10 || completed == 15;
}

// A field holding any behaviour of the named class, for a component that another part of the game adds.
engine::FieldInfo behaviourField(const std::string& name, const std::string& className, engine::Behaviour* Menu::*member) {
    // Filled in by hand because the member is a plain Behaviour pointer: the class it should hold
    // is known here only by its name, refClass.
    engine::FieldInfo f;
    f.name = name;
    f.type = engine::FieldType::BehaviourRef;
    f.refClass = className;
    // Captures the member pointer, not a Menu, so one description serves every instance; the cast
    // requires b to be a Menu.
    f.get = [member](const engine::Behaviour& b) -> engine::FieldValue { return static_cast<const Menu&>(b).*member; };
    // std::get throws if the value holds another kind than a behaviour pointer, so a wrong kind
    // never reaches the member.
    f.set = [member](engine::Behaviour& b, const engine::FieldValue& v) {
        static_cast<Menu&>(b).*member = std::get<engine::Behaviour*>(v);
    };
    return f;
}

}  // namespace

// Built once, on the first call, and shared from then on. A button's Binding holds its operation
// as text, so the strings here are separate from the C++ names: a method can be renamed freely,
// but changing a string breaks whatever refers to it, odd spellings such as "ApriMenuPrinipale"
// included.
const engine::ClassInfo& Menu::Info() {
    static const engine::ClassInfo info =
        engine::ClassBuilder<Menu>()
            .field("soundGame", &Menu::soundGame)
            .field("menuPrincipale", &Menu::menuPrincipale)
            .field("menuScegliCategoria", &Menu::menuScegliCategoria)
            .field("menuMedio", &Menu::menuMedio)
            .field("crediti", &Menu::crediti)
            .field("profilo", &Menu::profilo)
            .field("Stelleprofilo", &Menu::Stelleprofilo)
            .field("personalizzazione", &Menu::personalizzazione)
            .field("shop", &Menu::shop)
            .field("caricamento", &Menu::caricamento)
            .field("secondi", &Menu::secondi)
            .field("minuti", &Menu::minuti)
            .field("secondi2", &Menu::secondi2)
            .field("bannerAds", &Menu::bannerAds)
            .field("tutorialGO", &Menu::tutorialGO)
            .field("tutorialGO1", &Menu::tutorialGO1)
            .field("tutorialGO2", &Menu::tutorialGO2)
            .field("tutorial1", &Menu::tutorial1)
            .field("tutorial2", &Menu::tutorial2)
            .field("tutorial3", &Menu::tutorial3)
            .field("tutorial4", &Menu::tutorial4)
            .field("tutorial5", &Menu::tutorial5)
            .field("tutorial6", &Menu::tutorial6)
            .field("tutorial7", &Menu::tutorial7)
            .field("tutorial8", &Menu::tutorial8)
            .field("recensione", &Menu::recensione)
            .field("AdsButton", &Menu::AdsButton)
            .field("AvvisoLivelloInCorso", &Menu::AvvisoLivelloInCorso)
            .field("ombrellone", &Menu::ombrellone)
            .field("icona5x5", &Menu::icona5x5)
            .field("icona10x10", &Menu::icona10x10)
            .field("icona15x15", &Menu::icona15x15)
            .field("stellepers", &Menu::stellepers)
            .field("modalitaincorso", &Menu::modalitaincorso)
            .field("dimensioneGriglia", &Menu::dimensioneGriglia)
            .field("numeroStelle", &Menu::numeroStelle)
            .field("numeroStelleProfilo", &Menu::numeroStelleProfilo)
            .field("partiteTotCompletate", &Menu::partiteTotCompletate)
            .field("partiteCompletateAvventura", &Menu::partiteCompletateAvventura)
            .field("recordTempo", &Menu::recordTempo)
            .field("storico", &Menu::storico)
            .field(behaviourField("pers", "Personalizzazione", &Menu::pers))
            .op("ChiudiMenu", &Menu::ChiudiMenu)
            .op("ApriMenuPrinipale", &Menu::ApriMenuPrinipale)
            .op("ApriMenuScegliCategoria", &Menu::ApriMenuScegliCategoria)
            .op("ApriMenuMedio", &Menu::ApriMenuMedio)
            .op("ApriPersonalizzazione", &Menu::ApriPersonalizzazione)
            .op("ChiudiPersonalizzazione", &Menu::ChiudiPersonalizzazione)
            .op("ApriShop", &Menu::ApriShop)
            .op("SetPosizioneMenu", &Menu::SetPosizioneMenu)
            .op("ApriProfilo", &Menu::ApriProfilo)
            .op("ApriStorico", &Menu::ApriStorico)
            .op("ChiudiStorico", &Menu::ChiudiStorico)
            .op("Loadlevel", &Menu::Loadlevel)
            .op("CaricaMenu", &Menu::CaricaMenu)
            .op("CaricaAvventura", &Menu::CaricaAvventura)
            .op("SetDimensioneGriglia", &Menu::SetDimensioneGriglia)
            .op("GetLivello", &Menu::GetLivello)
            .op("AvvisoContinuaPartita", &Menu::AvvisoContinuaPartita)
            .op("AvvisoNuovaPartita", &Menu::AvvisoNuovaPartita)
            .op("ChiudiiConfermaNuovoContinua", &Menu::ChiudiiConfermaNuovoContinua)
            .op("TuttiLivelliFatti5x5", &Menu::TuttiLivelliFatti5x5)
            .op("TuttiLivelliFatti10x10", &Menu::TuttiLivelliFatti10x10)
            .op("TuttiLivelliFatti15x15", &Menu::TuttiLivelliFatti15x15)
            .op("CancellaDatiSingoloPuzzleIncorso", &Menu::CancellaDatiSingoloPuzzleIncorso)
            .op("ApriTutorialGo1", &Menu::ApriTutorialGo1)
            .op("ChiudiTutorialGo1", &Menu::ChiudiTutorialGo1)
            .op("ApriTutorialGo2", &Menu::ApriTutorialGo2)
            .op("ChiudiTutorialGo2", &Menu::ChiudiTutorialGo2)
            .op("ApriTutorial1", &Menu::ApriTutorial1)
            .op("ApriTutorial2", &Menu::ApriTutorial2)
            .op("ApriTutorial3", &Menu::ApriTutorial3)
            .op("ApriTutorial4", &Menu::ApriTutorial4)
            .op("ApriTutorial5", &Menu::ApriTutorial5)
            .op("ApriTutorial6", &Menu::ApriTutorial6)
            .op("ApriTutorial7", &Menu::ApriTutorial7)
            .op("ApriTutorial8", &Menu::ApriTutorial8)
            .op("ChiudiTutorial1", &Menu::ChiudiTutorial1)
            .op("ChiudiTutorial2", &Menu::ChiudiTutorial2)
            .op("ChiudiTutorial3", &Menu::ChiudiTutorial3)
            .op("ChiudiTutorial4", &Menu::ChiudiTutorial4)
            .op("ChiudiTutorial5", &Menu::ChiudiTutorial5)
            .op("ChiudiTutorial6", &Menu::ChiudiTutorial6)
            .op("ChiudiTutorial7", &Menu::ChiudiTutorial7)
            .op("ChiudiTutorial8", &Menu::ChiudiTutorial8)
            .op("ApriCrediti", &Menu::ApriCrediti)
            .op("ChiudiCrediti", &Menu::ChiudiCrediti)
            .op("ChiudiRecensione", &Menu::ChiudiRecensione)
            .op("ApriUrl", &Menu::ApriUrl)
            .op("CreateAdsButtonS", &Menu::CreateAdsButtonS)
            .op("DestroyAdsButtonS", &Menu::DestroyAdsButtonS)
            .op("ShowAdsVideo", &Menu::ShowAdsVideo)
            .build();
    return info;
}

// --- Start and frame -------------------------------------------------------------------------

void Menu::Start() {
    engine::Store& store = scene().store();
    // Back from the adventure, the menu offers the last classic size again.
    store.setText(keys::dimensioneGriglia, store.getText(keys::dimensioneGriglia2));
    // Read only after the copy above. With 10x10 chosen, CaricaAvventura overwrites
    // dimensioneGriglia but not dimensioneGriglia2, so on return both the key and this member are
    // 10x10 again.
    dimensioneGriglia = store.getText(keys::dimensioneGriglia);
    CreateAdsButtonS();
    if (soundGame) soundGame->GetSound("menuTheme");
    tutorialCheck();
    show(bannerAds, store.getText(keys::ads) == "yes");
    // Has to run before nextPuzzleRequest: it rewrites the stored size that the request reads, and
    // in the other order a puzzle would start while the review prompt is opening.
    reviewCheck();
    nextPuzzleRequest();
}

void Menu::Update() {
    engine::Store& store = scene().store();
    engine::Services& s = services();
    // Only takes the banner down. Nothing in Update shows it, so a change of the key to "yes"
    // takes effect at the next Start.
    if (store.getText(keys::ads) == "no") show(bannerAds, false);
    // Developer builds only: space wipes the store, records included, and leaves 30 stars.
    // posizioneMenu is then absent, so no branch below matches in this frame and the open panel
    // stays.
    if (s.developerBuild && s.keyboard.wentDown("space")) {
        store.deleteAll();
        store.setInt(keys::stelle, 30);
        scene().log().line("reset");
    }
    // Logs the number of the 15x15 classic puzzle in progress; 0 when none was ever stored.
    if (s.developerBuild && s.keyboard.wentDown("a"))
        scene().log().line(std::to_string(store.getInt(keys::nPartitaincorso(keys::modeClassica, "15x15"))));

    // Read afresh each frame, so a panel shown without changing this key is closed again by the
    // next Update if it is one of those ChiudiMenu hides. A text that matches no branch leaves the
    // panels as they are.
    const std::string pm = store.getText(keys::posizioneMenu);
    if (pm == "MenuPrincipale") {
        ApriMenuPrinipale();
    } else if (pm == "menuScegliCategoria") {
        ApriMenuScegliCategoria();
    } else if (pm == "menuMedio") {
        // Same effect as ApriMenuMedio without its write, since the key already holds this value.
        ChiudiMenu();
        show(menuMedio, true);
    } else if (pm == "profilo") {
        ChiudiMenu();
        ApriProfilo();
    } else if (pm == "personalizzazione") {
        // ApriPersonalizzazione and ApriShop do not hide the other panels themselves, so the
        // ChiudiMenu calls in these two branches are what leaves a single panel on screen.
        ChiudiMenu();
        ApriPersonalizzazione();
    } else if (pm == "shop") {
        ChiudiMenu();
        ApriShop();
    }
    // Refreshed whichever panel is open, so stars won or spent show in the next frame.
    setLabel(numeroStelle, std::to_string(core::readStars(scene())));

    // Still here a frame after asking for another scene: the scene was missing, so the loading
    // sign must not cover the menu the player is left on.
    if (loadAsked_ && scene().requestedScene().empty()) {
        // Cleared so that the check runs once per load; left set, it would hide caricamento in
        // every later frame without a request.
        loadAsked_ = false;
        show(caricamento, false);
    }
}

// --- Panels ----------------------------------------------------------------------------------

void Menu::ChiudiMenu() {
    // Covers the panels posizioneMenu can name, plus Stelleprofilo; a new panel of that kind must
    // join this list or it stays visible under the next one. The credits, the history, the review
    // prompt, the notice about a puzzle in progress and the tutorial are left out, so they survive
    // the call Update makes each frame.
    for (engine::Object* o : {menuPrincipale, menuScegliCategoria, menuMedio, profilo, Stelleprofilo, personalizzazione, shop})
        show(o, false);
}

void Menu::ApriMenuPrinipale() {
    // Must come first: it also hides the two objects shown next.
    ChiudiMenu();
    show(Stelleprofilo, true);
    show(menuPrincipale, true);
    scene().store().setText(keys::posizioneMenu, "MenuPrincipale");
}

void Menu::ApriMenuScegliCategoria() {
    engine::Store& store = scene().store();
    ChiudiMenu();
    show(Stelleprofilo, true);
    show(menuScegliCategoria, true);
    store.setText(keys::posizioneMenu, "menuScegliCategoria");
    // Update calls this method in every frame the panel is open, so the member keeps following the
    // store: a size put only in the member would be lost within a frame. SetDimensioneGriglia
    // therefore writes both.
    dimensioneGriglia = store.getText(keys::dimensioneGriglia);
    markSize(dimensioneGriglia);
}

void Menu::ApriMenuMedio() {
    ChiudiMenu();
    show(menuMedio, true);
    scene().store().setText(keys::posizioneMenu, "menuMedio");
}

void Menu::ApriPersonalizzazione() {
    engine::Store& store = scene().store();
    // The panel it was opened from is still visible at this point; the next Update finds the new
    // key and closes it.
    show(personalizzazione, true);
    store.setText(keys::posizioneMenu, "personalizzazione");
    setLabel(stellepers, std::to_string(core::readStars(scene())));
}

void Menu::ChiudiPersonalizzazione() {
    show(personalizzazione, false);
    // Shows nothing itself: the next Update reads "profilo" and calls ApriProfilo, which also
    // refreshes the figures.
    scene().store().setText(keys::posizioneMenu, "profilo");
    // Called by name because pers is held as a plain Behaviour; the field may be unset, hence the
    // check.
    if (pers) scene().call(*pers, "SetcoloreSfondoUp", engine::Argument::none());
}

void Menu::ApriShop() {
    scene().store().setText(keys::posizioneMenu, "shop");
    show(shop, true);
}

// Only stores the name; the panels change at the next Update.
void Menu::SetPosizioneMenu(const std::string& pm) { scene().store().setText(keys::posizioneMenu, pm); }

void Menu::ApriStorico() {
    // The object is dereferenced below, so an unset field has to end here.
    if (!storico) return;
    // Filled before it is shown. An object without a Storico behaviour is still shown, just not
    // filled. posizioneMenu is not touched, so the history lies over the current panel until
    // ChiudiStorico.
    if (auto* panel = storico->get<Storico>()) panel->Carica();
    show(storico, true);
}

void Menu::ChiudiStorico() { show(storico, false); }

void Menu::ApriProfilo() {
    engine::Store& store = scene().store();
    ChiudiMenu();
    store.setText(keys::posizioneMenu, "profilo");
    show(profilo, true);
    setLabel(partiteTotCompletate, std::to_string(core::readCount(scene(), keys::nPartiteCompletate)));
    setLabel(partiteCompletateAvventura, std::to_string(core::readCount(scene(), keys::nPartiteCompletateAvventura)));
    // The record in whole seconds, split for the label: 125 gives 125 / 60 = 2 and 125 % 60 = 5,
    // shown as "2m : 5s", without padding. Zero counts as no record yet, and the label keeps the
    // text it had.
    secondi = core::readCount(scene(), keys::tempoSvoltoRecord);
    if (secondi != 0) {
        minuti = secondi / 60;
        secondi2 = secondi % 60;
        setLabel(recordTempo, std::to_string(minuti) + "m : " + std::to_string(secondi2) + "s");
    }
    setLabel(numeroStelleProfilo, std::to_string(core::readStars(scene())));
}

// --- Scene changes ---------------------------------------------------------------------------

void Menu::load(const std::string& name) {
    // Set here rather than in the callers, so every scene change made through load gets Update's
    // check for a missing scene.
    loadAsked_ = true;
    scene().loadScene(name);
}

void Menu::Loadlevel(const std::string& level) {
    // The video button goes before the scene is asked for. Unlike the other ways out of the menu,
    // this one does not show caricamento.
    DestroyAdsButtonS();
    load(level);
}

void Menu::CaricaMenu() {
    load(keys::sceneMenu);
    show(caricamento, true);
}

void Menu::CaricaAvventura() {
    engine::Store& store = scene().store();
    show(caricamento, true);
    // The mode also takes the place of the size in this key. dimensioneGriglia2 is deliberately
    // not written: it is the copy from which Start restores the classic size.
    store.setText(keys::dimensioneGriglia, keys::modeAvventura);
    store.setText(keys::modalita, keys::modeAvventura);
    load(keys::sceneAvventura);
}

// --- Classic puzzles -------------------------------------------------------------------------

bool Menu::isClassicSize(const std::string& size) {
    // GetLivello and the two handlers of the notice stop on a false answer before they load a
    // scene.
    for (const auto& s : keys::classicSizes)
        if (s == size) return true;
    return false;
}

void Menu::markSize(const std::string& size) {
    // A text that is no classic size leaves the icons as they were instead of hiding all three.
    // The sizes below are spelled out, so one added to classicSizes needs an icon line here too.
    if (!isClassicSize(size)) return;
    show(icona5x5, size == "5x5");
    show(icona10x10, size == "10x10");
    show(icona15x15, size == "15x15");
}

void Menu::SetDimensioneGriglia(const std::string& dimensioneG) {
    engine::Store& store = scene().store();
    dimensioneGriglia = dimensioneG;
    // Two copies with different lives: the adventure overwrites the first, while the second keeps
    // the last classic choice for the next Start.
    store.setText(keys::dimensioneGriglia, dimensioneG);
    store.setText(keys::dimensioneGriglia2, dimensioneG);
    markSize(dimensioneG);
}

void Menu::startPuzzle(const std::string& size) {
    engine::Store& store = scene().store();
    const int n = core::readCount(scene(), keys::classicaDafare(size));
    // The next three keys describe one puzzle and must agree. With 3 next in 5x5 they hold the
    // scene name for 3, "1" and 3. AvvisoContinuaPartita loads the name, GetLivello tests the
    // flag, and AvvisoNuovaPartita and CancellaDatiSingoloPuzzleIncorso use the number.
    store.setText(keys::partitaincorso(keys::modeClassica, size), keys::sceneClassica(n, size));
    store.setText(keys::boolPartitaincorso(keys::modeClassica, size), "1");
    store.setInt(keys::nPartitaincorso(keys::modeClassica, size), n);
    show(caricamento, true);
    load(keys::sceneClassica(n, size));
}

void Menu::GetLivello(const std::string& modalita) {
    // Kept even when the mode is not classic: the handlers of the notice test it later and do
    // nothing for another mode.
    modalitaincorso = modalita;
    if (modalitaincorso != keys::modeClassica) return;
    engine::Store& store = scene().store();
    // Written before the cycle check, which reads the mode back from the store to build its keys.
    store.setText(keys::modalita, keys::modeClassica);
    const std::string size = dimensioneGriglia;
    if (!isClassicSize(size)) return;
    // Comes before startPuzzle because it may put classicaDafare back to 1, the number startPuzzle
    // then reads.
    restartCycleWhenAllDone(size);
    // A puzzle was left unfinished: nothing loads yet, and the player's answer arrives through
    // AvvisoContinuaPartita or AvvisoNuovaPartita, which rely on the mode and size members as they
    // stand now.
    if (store.getText(keys::boolPartitaincorso(keys::modeClassica, size)) == "1") {
        show(AvvisoLivelloInCorso, true);
        return;
    }
    startPuzzle(size);
}

void Menu::AvvisoContinuaPartita() {
    if (modalitaincorso != keys::modeClassica) return;
    engine::Store& store = scene().store();
    store.setText(keys::modalita, keys::modeClassica);
    const std::string size = dimensioneGriglia;
    if (!isClassicSize(size)) return;
    show(caricamento, true);
    // Uses the scene name startPuzzle stored instead of working it out from classicaDafare, and
    // wipes nothing, so the entries already made are kept.
    load(store.getText(keys::partitaincorso(keys::modeClassica, size)));
}

void Menu::AvvisoNuovaPartita() {
    if (modalitaincorso != keys::modeClassica) return;
    engine::Store& store = scene().store();
    store.setText(keys::modalita, keys::modeClassica);
    // Has to run while nPartitaincorso still holds the abandoned puzzle's number; startPuzzle
    // replaces it at the end.
    CancellaDatiSingoloPuzzleIncorso();
    const std::string size = dimensioneGriglia;
    if (!isClassicSize(size)) return;
    const int abandoned = store.getInt(keys::nPartitaincorso(keys::modeClassica, size));
    // The abandoned puzzle counts as done, because the cycle restarts only when every flag is 1.
    // With 3 in progress and next, flag 3 becomes 1, classicaDafare goes to 4 and puzzle 4 opens.
    store.setInt(keys::fattoFlag(std::to_string(abandoned), store.getText(keys::modalita),
                                 store.getText(keys::dimensioneGriglia)),
                 1);
    const std::string dafare = keys::classicaDafare(size);
    // Before the cycle check: if that was the last flag missing, the check sets the number to 1
    // and puzzle 1 opens, whereas an increment made afterwards would open 2.
    core::addToCount(scene(), dafare, 1);
    restartCycleWhenAllDone(size);
    startPuzzle(size);
}

// Only hides the notice: the puzzle in progress and its keys stay, so the next GetLivello asks
// again.
void Menu::ChiudiiConfermaNuovoContinua() { show(AvvisoLivelloInCorso, false); }

void Menu::restartCycleWhenAllDone(const std::string& size) {
    engine::Store& store = scene().store();
    // The flags are looked up under the stored mode and size, the next number under the size
    // argument, so the two sizes have to agree for the check and the reset to concern the same
    // cycle.
    const std::string mode = store.getText(keys::modalita);
    const std::string storedSize = store.getText(keys::dimensioneGriglia);
    const int perSize = core::puzzleCounts(scene()).puzzlesPerSize;
    // The first flag that is not 1 ends the method with nothing changed. With three puzzles per
    // size, flags 1, 1, 0 stop at n = 3, while 1, 1, 1 go on to set the next number to 1 and all
    // three flags to 0.
    for (int n = 1; n <= perSize; ++n)
        if (store.getInt(keys::fattoFlag(std::to_string(n), mode, storedSize)) != 1) return;
    store.setInt(keys::classicaDafare(size), 1);
    for (int n = 1; n <= perSize; ++n) store.setInt(keys::fattoFlag(std::to_string(n), mode, storedSize), 0);
}

void Menu::TuttiLivelliFatti5x5() { restartCycleWhenAllDone("5x5"); }
void Menu::TuttiLivelliFatti10x10() { restartCycleWhenAllDone("10x10"); }
void Menu::TuttiLivelliFatti15x15() { restartCycleWhenAllDone("15x15"); }

void Menu::CancellaDatiSingoloPuzzleIncorso() {
    engine::Store& store = scene().store();
    // The number comes from the store, but mode and size from the members, so GetLivello must have
    // set modalitaincorso first. Only the clock and the cells are cleared; the keys that mark a
    // puzzle in progress remain for startPuzzle to rewrite.
    const std::string n = std::to_string(store.getInt(keys::nPartitaincorso(modalitaincorso, dimensioneGriglia)));
    store.setInt(keys::clockKey(n, modalitaincorso, dimensioneGriglia), 0);
    core::wipeCellKeys(store, n, modalitaincorso, dimensioneGriglia);
}

// The victory panel's "next puzzle": the menu plays on in the size last chosen, unless the
// review prompt has just asked for a fresh choice of size.
void Menu::nextPuzzleRequest() {
    engine::Store& store = scene().store();
    if (store.getInt(keys::prossimoCruciverba) == 0) return;
    // Spent before the mode is looked at, so a request works once: coming back to the menu later
    // does not start another puzzle, even if this one is dropped below.
    store.setInt(keys::prossimoCruciverba, 0);
    if (store.getText(keys::modalita) != keys::modeClassica) return;
    // Read again because reviewCheck may have changed the key since Start filled the member.
    dimensioneGriglia = store.getText(keys::dimensioneGriglia);
    // The same path as a choice made by hand, so a puzzle in progress still brings up the notice.
    GetLivello(keys::modeClassica);
}

// --- Tutorial --------------------------------------------------------------------------------

void Menu::tutorialCheck() {
    // The key stays 1 until ChiudiTutorial8, so a tutorial left halfway begins again at the next
    // Start.
    if (scene().store().getInt(keys::tutorial) != 1) return;
    show(tutorialGO, true);
    show(tutorialGO1, true);
}

void Menu::ApriTutorialGo1() { show(tutorialGO1, true); }
void Menu::ChiudiTutorialGo1() { show(tutorialGO1, false); }
void Menu::ApriTutorialGo2() { show(tutorialGO2, true); }
void Menu::ChiudiTutorialGo2() { show(tutorialGO2, false); }
void Menu::ApriTutorial1() { show(tutorial1, true); }
void Menu::ApriTutorial2() { show(tutorial2, true); }
void Menu::ApriTutorial3() { show(tutorial3, true); }
void Menu::ApriTutorial4() { show(tutorial4, true); }
void Menu::ApriTutorial5() { show(tutorial5, true); }
void Menu::ApriTutorial7() { show(tutorial7, true); }
void Menu::ApriTutorial8() { show(tutorial8, true); }
void Menu::ChiudiTutorial1() { show(tutorial1, false); }
void Menu::ChiudiTutorial2() { show(tutorial2, false); }
void Menu::ChiudiTutorial3() { show(tutorial3, false); }
void Menu::ChiudiTutorial4() { show(tutorial4, false); }
void Menu::ChiudiTutorial5() { show(tutorial5, false); }
void Menu::ChiudiTutorial6() { show(tutorial6, false); }
void Menu::ChiudiTutorial7() { show(tutorial7, false); }

void Menu::ApriTutorial6() {
    // The step where the tutorial passes from tutorialGO1 to tutorialGO2.
    show(tutorialGO2, true);
    show(tutorialGO1, false);
    show(tutorial6, true);
    // Hidden for the rest of the tutorial; ChiudiTutorial8 shows it again.
    show(ombrellone, false);
}

void Menu::ChiudiTutorial8() {
    show(tutorial8, false);
    show(tutorialGO, false);
    // tutorialGO1 needs no call here, as ApriTutorial6 has already hidden it.
    show(tutorialGO2, false);
    show(ombrellone, true);
    scene().store().setInt(keys::tutorial, 0);
}

// --- Credits and review ----------------------------------------------------------------------

void Menu::ApriCrediti() {
    // ChiudiMenu does not cover this panel, so it stays until ChiudiCrediti.
    show(crediti, true);
    show(Stelleprofilo, false);
}

void Menu::ChiudiCrediti() {
    show(crediti, false);
    show(Stelleprofilo, true);
}

void Menu::reviewCheck() {
    engine::Store& store = scene().store();
    // Only ApriUrl sets the recensione key. A prompt merely closed comes back at the next Start
    // while the count is still a milestone, and again at later ones.
    if (!isReviewMilestone(core::readCount(scene(), keys::nPartiteCompletate)) || store.getInt(keys::recensione) != 0) return;
    // Withdraws the size so that the player picks one afresh, and the icons below lose their mark
    // to match. dimensioneGriglia2 is untouched, so the next Start brings the old size back.
    store.setText(keys::dimensioneGriglia, "");
    show(recensione, true);
    show(icona5x5, false);
    show(icona10x10, false);
    show(icona15x15, false);
}

void Menu::ChiudiRecensione() { show(recensione, false); }

void Menu::ApriUrl(const std::string& url) {
    engine::Store& store = scene().store();
    // Stars and flag are stored before the browser is involved, and depend on neither its presence
    // nor its answer: web may be null, and the result of open is not read.
    core::addStars(scene(), kReviewReward);
    store.setInt(keys::recensione, 1);
    if (engine::WebOpener* web = services().web) web->open(url);
    show(recensione, false);
}

// --- Rewarded video --------------------------------------------------------------------------

void Menu::CreateAdsButtonS() { core::attachVideoButton(scene(), AdsButton); }
void Menu::DestroyAdsButtonS() { core::removeVideoButton(scene(), AdsButton); }
void Menu::ShowAdsVideo() { core::showVideo(scene(), AdsButton); }

}  // namespace menu
