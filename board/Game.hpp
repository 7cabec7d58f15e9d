// The board of one puzzle scene: 225 cells, selection, letter entry, check, hint, clock and rewards.
#pragma once

#include "board/model/Guesses.hpp"
#include "board/model/History.hpp"
#include "board/model/Puzzle.hpp"
#include "core/CellGrid.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace board {

class Game : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Game)

public:
    void Start() override;
    void Update() override;
    void OnHidden() override;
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

    // Undo and redo of what letter entry and the back key did to the cells and the selection.
    void Annulla();
    void Ripeti();
    // The list of every clue: across, then down; a tap on one selects its word.
    void ApriElencoDefinizioni();
    void ChiudiElencoDefinizioni();
    void ScorriElenco(int verso);          // -1 a page up, 1 a page down
    void ScegliDefinizione(int riga);      // the row of the list, from 1
    // Pencil: letters typed while it is on are drawn grey and kept apart in the store.
    void Matita();
    // Pause: the grid hidden under a panel, the clock stopped.
    void Pausa();
    void Riprendi();

    // The puzzle the composer laid out; without one the board takes its shape from its cells.
    void setPuzzle(std::shared_ptr<const Puzzle> puzzle);
    const Puzzle& puzzle() const { return *puzzle_; }
    const Guesses& guesses() const { return guesses_; }
    const History& history() const { return history_; }
    // The word being written: the word through the selected cell in the current direction, or -1.
    int currentWord() const;
    // A cell's label was cleared by its dash remover: the model follows.
    void noteCleared(const std::string& position);
    // The store key of this puzzle's pencilled cells (the game's own, outside the catalogue).
    std::string pencilKey() const;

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
    // The game's own additions: pencil and pause state, their panels and the word's clue line.
    bool matita = false;
    bool inPausa = false;
    engine::Object* elencoDefinizioni = nullptr;
    engine::Object* pausa = nullptr;
    engine::Object* definizioneParola = nullptr;
    engine::Object* bottoneMatita = nullptr;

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

    // Every write of a cell goes through here: store, label, model, and the step being recorded.
    void writeCell(int cell, const std::string& text);
    void enterKey(const std::string& x);
    void adoptShownTexts();
    void showPencil(int cell);
    void savePencil();
    void beginStep();
    void endStep();
    void applyStep(const Step& step, bool forward);
    void selectAgain(const Selection& s);
    void showWord();
    void fillList();
    int listRows() const;

    std::shared_ptr<const Puzzle> puzzle_;
    Guesses guesses_;
    History history_;
    std::optional<Step> recording_;
    bool revealing_ = false;
    std::array<engine::Colour, core::kCells> ground_{};  // each cell button's own colour
    int tintedWord_ = -2;                                // the word last tinted (-2: none yet)
    bool wordLineShown_ = false;
    int wordLineWord_ = -2;  // the word whose clue the line holds (-2: none yet)
    int listTop_ = 0;                                     // first entry of the list on its first row
    std::vector<int> listEntries_;                        // word index, or -1 across / -2 down header
    std::vector<engine::Object*> listRows_;
};

// Seconds shown as minutes ":" seconds, without leading zeros (62 reads 1:2).
std::string clockText(int seconds);


}  // namespace board
