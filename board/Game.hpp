// The board of one puzzle scene: 225 cells, selection, letter entry, check, hint, clock and rewards.
#pragma once

#include "core/CellGrid.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"

#include <array>
#include <string>
#include <vector>

namespace board {

class Game : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Game)

public:
    void Start() override;
    void Update() override;
    double NextFrameIn() const override;

    // Restore and keys.
    void CaricaPrefab();
    std::string GetNCruciverba() const { return nCruciverba; }
    std::string cellKey(const std::string& position) const;
    std::string clockKey() const;
    engine::Object* overlay(const std::string& position) const;
    engine::Object* button(const std::string& position) const;
    engine::Object* label(const std::string& position) const;

    // Selection.
    void BottoneGriglia(const std::string& x);
    void SetTuttiGialli();
    void DisattivaColore();
    void SetOrizzontale();
    void SetVerticale();
    void test();

    // Letter entry.
    void BottoneScelta(const std::string& x);

    // Check and error marks.
    void GetRisultato();
    void GetRisultatoFinale();
    void ApriRisultatoFinale();
    void ChiudiRisultatoFinale();
    void CasellaRossa();

    // Reveal hint.
    void ApriConfermaMostraCasella();
    void ConfermaMostraCasellaSi();
    void ChiudiConfermaMostraCasella();
    void MostraLetteraCasella();
    void ApriAvvisoMostraCasellaEsauriti();
    void ChiudiAvvisoMostraCasellaEsauriti();
    void ApriNessunaCasellaSelezionata();
    void ChiudiNessunaCasellaSelezionata();

    // Clock, shop and completion.
    void ApriShop();
    void ChiudiShop();
    void AggiungiStelle(int n);
    void SetLivelloCompletato();
    void SetTempoLivelloSvolto();
    void CancellaDatiSingoloPuzzleIncorso();

    // Desktop arrows: selects the next playing cell "sinistra", "destra", "su" or "giu" of the
    // selected one, as a tap on it would (with nothing selected, the first playing cell).
    void SpostaSelezione(const std::string& verso);

    // Fields, in the order the scene and the script runner know them.
    std::string nCruciverba;
    std::string risultato;
    std::string risultatoCorretto;
    bool orizzontale = true;
    bool bottonePremuto = true;
    int timer = 0;
    double tempo = 0;  // summed frame by frame: a float would lose seconds over an hour of play
    float secondi = 0;
    float tempoPrecedente = 0;
    bool casellaRossaAttiva = false;
    bool casellaRossaTempoDaAgg = false;
    int secondi2 = 0;
    std::string tempoCompleto;
    int minuti = 0;
    engine::Object* secondiText = nullptr;
    engine::Object* mostraCasellaRimanentiText = nullptr;
    int mostraCasellaRimanenti = 0;
    engine::Object* gameob = nullptr;
    engine::Object* nessunaCasellaSelezionata = nullptr;
    engine::Object* numeroMostraCasella = nullptr;
    std::string modalitaincorso;
    std::string scenaincorso;
    std::vector<std::string> caselleNere;
    bool casellaNera = false;
    engine::Object* vittoria = nullptr;
    bool vittoriaBool = false;
    engine::Object* stella1 = nullptr;
    engine::Object* stella2 = nullptr;
    engine::Object* stella3 = nullptr;
    engine::Object* X2 = nullptr;
    engine::Object* X3 = nullptr;
    engine::Object* seconditextVittoria = nullptr;
    engine::Object* confermaMostraCasella = nullptr;
    engine::Object* avvisMostraCasellaEsauriti = nullptr;
    engine::Object* shopPanel = nullptr;  // the field "Shop"
    bool shopAperto = false;
    engine::Object* avvisoRisultatoFinale = nullptr;
    bool cambiatoDirezione = false;
    engine::Object* ABS = nullptr;
    engine::Object* BBS = nullptr;
    std::string posizione;
    std::string posizione2;
    std::string posizioneEs;
    std::string a;
    engine::Object* fraseText = nullptr;
    std::string frase;
    // The victory panel's line with the stars just earned ("+3 stelle"); the game's own addition.
    engine::Object* stelleGuadagnateText = nullptr;

    // The cell triples, in reading order.
    std::array<engine::Object*, core::kCells> C{};
    std::array<engine::Object*, core::kCells> B{};
    std::array<engine::Object*, core::kCells> T{};

private:
    void refreshClock();
    void completion();
    bool isBlack(const std::string& position) const;
    bool outsidePuzzle(const std::string& position) const;
    bool inPlay(const std::string& position) const;
    void showOverlay(const std::string& position);
    void stepBack(const std::string& p, bool across);
    std::string mode() const;
    std::string size() const;
};

// Seconds shown as minutes ":" seconds, without leading zeros (62 reads 1:2).
std::string clockText(int seconds);

// Star tier of a completion time: 3 fast (up to 300 s), 2 middle (to 600 s), 1 slow.
int starTier(int seconds);

}  // namespace board
