// The menu scene: its panels by the remembered "posizioneMenu", the classic cycle, profile, tutorial,
// credits, the review prompt and the star counter.
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"

#include <string>

namespace economy {
// A forward declaration is enough here because the header only holds a pointer to it; code that
// calls through soundGame must include the full class.
class SoundsGame;
}

namespace menu {

// The scene objects are raw pointers that start null, and no destructor is declared here to delete
// them, so this class does not own what they point to. Most of the fields are public, so other
// code can read and change them without passing through the methods; only the three counters, the
// helpers and loadAsked_ are closed to it.
class Menu : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Menu)

public:
    void Start() override;
    void Update() override;

    // Panels.
    void ChiudiMenu();
    void ApriMenuPrinipale();
    void ApriMenuScegliCategoria();
    void ApriMenuMedio();
    void ApriPersonalizzazione();
    void ChiudiPersonalizzazione();
    void ApriShop();
    void SetPosizioneMenu(const std::string& pm);
    void ApriProfilo();
    // The history panel over the profile; the profile stays the remembered panel under it.
    void ApriStorico();
    void ChiudiStorico();

    // Scene changes.
    void Loadlevel(const std::string& level);
    void CaricaMenu();
    void CaricaAvventura();

    // Classic puzzles.
    void SetDimensioneGriglia(const std::string& dimensioneG);
    // Returns a reference to the member and not a copy, so a caller that keeps it sees every later
    // change of size and must not use it after the menu is gone. Copy the string to hold on to the
    // size of one moment.
    const std::string& GetDimensioneGriglia() const { return dimensioneGriglia; }
    void GetLivello(const std::string& modalita);
    void AvvisoContinuaPartita();
    void AvvisoNuovaPartita();
    void ChiudiiConfermaNuovoContinua();
    void TuttiLivelliFatti5x5();
    void TuttiLivelliFatti10x10();
    void TuttiLivelliFatti15x15();
    void CancellaDatiSingoloPuzzleIncorso();

    // Tutorial.
    void ApriTutorialGo1();
    void ChiudiTutorialGo1();
    void ApriTutorialGo2();
    void ChiudiTutorialGo2();
    // Each of the eight pages has its own open method, close method and object field (tutorial1 to
    // tutorial8), so adding or removing a page means changing all three together.
    void ApriTutorial1();
    void ApriTutorial2();
    void ApriTutorial3();
    void ApriTutorial4();
    void ApriTutorial5();
    void ApriTutorial6();
    void ApriTutorial7();
    void ApriTutorial8();
    void ChiudiTutorial1();
    void ChiudiTutorial2();
    void ChiudiTutorial3();
    void ChiudiTutorial4();
    void ChiudiTutorial5();
    void ChiudiTutorial6();
    void ChiudiTutorial7();
    void ChiudiTutorial8();

    // Credits and review.
    void ApriCrediti();
    void ChiudiCrediti();
    void ChiudiRecensione();
    void ApriUrl(const std::string& url);

    // Rewarded video.
    void CreateAdsButtonS();
    void DestroyAdsButtonS();
    void ShowAdsVideo();

    economy::SoundsGame* soundGame = nullptr;
    engine::Object* menuPrincipale = nullptr;
    engine::Object* menuScegliCategoria = nullptr;
    engine::Object* menuMedio = nullptr;
    engine::Object* crediti = nullptr;
    engine::Object* profilo = nullptr;
    engine::Object* Stelleprofilo = nullptr;
    engine::Object* personalizzazione = nullptr;
    engine::Object* shop = nullptr;
    engine::Object* caricamento = nullptr;

private:
    // These three counters start at 0 with each new menu and, being private, can be changed only
    // from within the class.
    int secondi = 0;
    int minuti = 0;
    int secondi2 = 0;

public:
    engine::Object* bannerAds = nullptr;
    engine::Object* tutorialGO = nullptr;
    engine::Object* tutorialGO1 = nullptr;
    engine::Object* tutorialGO2 = nullptr;
    engine::Object* tutorial1 = nullptr;
    engine::Object* tutorial2 = nullptr;
    engine::Object* tutorial3 = nullptr;
    engine::Object* tutorial4 = nullptr;
    engine::Object* tutorial5 = nullptr;
    engine::Object* tutorial6 = nullptr;
    engine::Object* tutorial7 = nullptr;
    engine::Object* tutorial8 = nullptr;
    engine::Object* recensione = nullptr;
    engine::Object* AdsButton = nullptr;
    engine::Object* AvvisoLivelloInCorso = nullptr;
    engine::Object* ombrellone = nullptr;
    engine::Object* icona5x5 = nullptr;
    engine::Object* icona10x10 = nullptr;
    engine::Object* icona15x15 = nullptr;
    engine::Object* stellepers = nullptr;
    std::string modalitaincorso;
    // Empty until a size is set. The spellings indiceTaglia recognises are "5x5", "10x10" and
    // "15x15", and it answers -1 for anything else, the empty string included.
    std::string dimensioneGriglia;
    engine::Object* numeroStelle = nullptr;
    engine::Object* numeroStelleProfilo = nullptr;
    engine::Object* partiteTotCompletate = nullptr;
    engine::Object* partiteCompletateAvventura = nullptr;
    engine::Object* recordTempo = nullptr;
    engine::Object* storico = nullptr;  // the history panel, carrying its Storico behaviour
    // The customisation panel's behaviour (the colours); it may be absent.
    engine::Behaviour* pers = nullptr;

private:
    void tutorialCheck();
    void reviewCheck();
    void nextPuzzleRequest();
    void markSize(const std::string& size);
    void restartCycleWhenAllDone(const std::string& size);
    void startPuzzle(const std::string& size);
    void load(const std::string& scene);
    // Static, so the answer can rest on the argument alone and not on the size this menu currently
    // holds.
    static bool isClassicSize(const std::string& size);

    // Belongs to this instance and starts false, so a newly built menu begins with no request
    // pending.
    bool loadAsked_ = false;  // a scene change was asked for from this menu
};

}  // namespace menu
