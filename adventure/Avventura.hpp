// The adventure's travel map: pages, level gating and costs, the train, the video offers, the
// story and bonus panels, the traveller's name, the contest and the secret stars.
#pragma once

#include "engine/Behaviour.hpp"

#include <array>
#include <string>

namespace economy {
class SoundsGame;
}

namespace adventure {

class Avventura : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Avventura)

public:
    // The most levels the map's class table holds (a field and a story operation each); how many the
    // road has is the puzzle index's count.
    static constexpr int kLivelli = 15;

    void Start() override;
    void Update() override;
    double NextFrameIn() const override;

    // Map, levels, costs.
    void StartLivello(int livello);
    void StartLivelloConCosto(int livello);
    void SetLivelloMondo(int livelloMondo);
    void ApriMappa1();
    void ApriMappa2();
    void ApriMappa3();
    void ApriMappa4();
    void ApriMappa5();
    void ChiudiMappa1();
    void ChiudiMappa2();
    void ChiudiMappa3();
    void ChiudiMappa4();
    void ChiudiMappa5();
    void ChiudiMappe();
    void TreninoCheSiMuove();
    void ApriStelleInsufficenti();
    void ChiudiStelleInsufficenti();
    void ChiudiStelleInsufficentiAvv();
    void ChiudiAvvisoFinisciLivelloPrecedente();
    void ApriShop();
    void ChiudiShop();
    void CreateAdsButtonS();
    void ShowAdsVideo();
    void DestroyAdsButtonS();
    void Add1Pubblicita();
    void SetPubOff(const std::string& nPub);
    void AddStelle(int nStellee);
    void CaricaMenu();
    void TornaAlMenuAvventura();
    void SetDimensioneGriglia(const std::string& dimensione);
    void TestLivelliFatti();

    // Story and bonus panels.
    void ApriTestoLivello(int livello);  // the Apri/ChiudiTestoLivelloN operations call these
    void ChiudiTestoLivello(int livello);
    void ApriTesto2Livello(int livello);
    void ChiudiTesto2Livello(int livello);

    // Traveller, contest, secret stars.
    void Intro();
    void InserisciNome();
    void ConfermaNome();
    void OkNomeTroppoLungo();
    void Cominciamo();
    void CominciamoConferma();
    void ApriTest(int nTest);
    void ChiudiTest();
    void ApriAvventuraCompletata();
    void ChiudiAvventuraCompletata();
    void StellaSegrateTrovata(int n);
    void StellaSegrateTrovataSempre();
    void ChiudiStellaSegrateTrovata();

    // A stop whose crossword this version lacks: the player is told instead of left before a dead
    // button. The game's own addition, after the fields and operations the map is known by.
    void OnSceneNotLoaded(const std::string& name) override;
    // A level's cost is paid once its scene has loaded, never for a stop that is not there.
    void OnSceneLoaded(const std::string& name) override;
    void ChiudiTappaNonDisponibile();

    // Fields, in the order scenes know them.
    economy::SoundsGame* StellaSound = nullptr;
    engine::Object* caricamento = nullptr;
    std::array<engine::Object*, 5> mappa{};  // mappa1..mappa5
    engine::Object* intro = nullptr;
    engine::Object* inserisciNome = nullptr;
    engine::Object* nomeText = nullptr;  // carries the text field the player types the name into
    engine::Object* nomeTroppoLungo = nullptr;
    std::string nome;
    engine::Object* testo = nullptr;
    engine::Object* testoFinestra = nullptr;
    engine::Object* avvisoFinireLivellPrecedente = nullptr;
    engine::Object* stelleinsufficenti = nullptr;
    engine::Object* stelleinsufficentiAvv = nullptr;
    engine::Object* AdsButton = nullptr;
    int nStelle = 0;
    std::array<engine::Object*, 5> nStelleT{};  // nStelleT, nStelleT2..nStelleT5
    engine::Object* shop = nullptr;
    engine::Object* stellaSegretaTrovata = nullptr;
    int pubblicita = 0;
    int pubblicita2 = 0;
    std::array<engine::Object*, 3> pub{};  // pub1..pub3
    engine::Object* avventuraCompletata = nullptr;
    engine::Object* trenino = nullptr;
    engine::Object* treninoPos = nullptr;
    bool trenoB = false;
    std::array<engine::Object*, kLivelli> testoLivello{};      // testoLivello1..15
    std::array<engine::Object*, kLivelli> iconaTestoLivello{};  // iconaTestoLivello1..15
    std::array<engine::Object*, kLivelli> testo2Livello{};      // levels 2, 4, 6, 8, 11
    std::array<engine::Object*, kLivelli> iconaTesto2Livello{};
    engine::Object* iconaTestoTest1Tasto = nullptr;
    engine::Object* iconaTesto2Test2Tasto = nullptr;
    engine::Object* iconaTesto2Test3Tasto = nullptr;
    engine::Object* testoiconaTestoTest1 = nullptr;
    engine::Object* testoiconaTestoTest2 = nullptr;
    engine::Object* testoiconaTestoTest3 = nullptr;
    engine::Object* iconaTestoTest1 = nullptr;
    engine::Object* iconaTesto2Test2 = nullptr;
    engine::Object* iconaTesto2Test3 = nullptr;
    engine::Object* tappaNonDisponibile = nullptr;

private:
    // The level scene asked for and the stars it costs, paid when that scene loads.
    std::string scenaDaPagare;
    int costoDaPagare = 0;

    void apriMappa(int n);
    void riapriMappaInCorso(int ultima);
    void mostraStelle();
    void bonusAllaPartenza();
    void contaPubblicita2();
};

// Length of a text as the platform's labels count it: UTF-16 units (an emoji counts 2).
size_t utf16Length(const std::string& utf8);

}  // namespace adventure
