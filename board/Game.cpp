/*
 * Runs a crossword board from loading to victory. Start restores the saved letters, pencil marks
 * and clock. Taps go through BottoneGriglia, which sets the selection, and keys go through
 * BottoneScelta, which writes a cell to the store, its label and the guesses_ model together and
 * records the change for undo. Each Update advances and saves the clock and refreshes the tint and
 * clue of the current word. A check is two calls in order, GetRisultato and then
 * GetRisultatoFinale, which either opens the error panel or runs completion.
 */
#include "board/Game.hpp"

#include "board/GestoreCaselle.hpp"
#include "board/GestoreFrasi.hpp"
#include "board/RegistroPartita.hpp"
#include "board/StarTable.hpp"
#include "core/Keys.hpp"
#include "core/LineBreaks.hpp"
#include "core/Palette.hpp"
#include "core/PuzzleWipe.hpp"
#include "core/SavedCount.hpp"
#include "engine/Scene.hpp"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

// The overlay colour of the selection. CasellaRossa paints the same overlays red, and the next tap
// turns them yellow again.
const engine::Colour kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
using core::palette::kRed;
using core::palette::kWordTint;
const engine::Colour kPencil{0.52f, 0.54f, 0.58f, 1.0f};
using core::palette::kInk;
const engine::Colour kListCurrent{1.0f, 0.96f, 0.70f, 1.0f};
const engine::Colour kListRow{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Colour kListFilled{0.60f, 0.62f, 0.66f, 1.0f};
using core::palette::kAccent;
const engine::Colour kAccentSoft{0.89f, 0.93f, 0.98f, 1.0f};   // "accentoTenue"
const engine::Colour kOnAccentText{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Colour kAccentText{0.13f, 0.42f, 0.78f, 1.0f};



// One field per widget of a cell, named by prefix and position, kept in the board's tables.
void addCellFields(engine::ClassBuilder<Game>& builder) {
    // Each cell index gives three fields, bound to slot i of the tables C (overlay), B (button)
    // and T (label), so all three tables share one numbering.
    for (int i = 0; i < core::kCells; ++i) {
        const std::string pos = core::positionOf(i);
        builder.field("C" + pos, &Game::C, i).field("B" + pos, &Game::B, i).field("T" + pos, &Game::T, i);
    }
}

// A count of seconds kept in double precision, read and set by scenes and scripts as a real number.
engine::FieldInfo secondsField(const std::string& name, double Game::*member) {
    engine::FieldInfo f;
    f.name = name;
    // The field is exposed as a float while the member stays a double: reading narrows the value,
    // and setting expects the variant to hold a float, since std::get throws on another type.
    f.type = engine::FieldType::Float;
    f.get = [member](const engine::Behaviour& b) -> engine::FieldValue {
        return static_cast<float>(static_cast<const Game&>(b).*member);
    };
    f.set = [member](engine::Behaviour& b, const engine::FieldValue& v) {
        static_cast<Game&>(b).*member = std::get<float>(v);
    };
    return f;
}

}  // namespace

const engine::ClassInfo& Game::Info() {
    // Built once, on the first call, and shared by later ones. The strings are the names a field
    // or operation is looked up by, and they may differ from the member, as "Shop" does for
    // shopPanel.
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<Game> b;
        addCellFields(b);
        b.field("nCruciverba", &Game::nCruciverba)
            .field("risultato", &Game::risultato)
            .field("risultatoCorretto", &Game::risultatoCorretto)
            .field("orizzontale", &Game::orizzontale)
            .field("bottonePremuto", &Game::bottonePremuto)
            .field("timer", &Game::timer)
            .field(secondsField("tempo", &Game::tempo))
            .field("secondi", &Game::secondi)
            .field("tempoPrecedente", &Game::tempoPrecedente)
            .field("casellaRossaAttiva", &Game::casellaRossaAttiva)
            .field("casellaRossaTempoDaAgg", &Game::casellaRossaTempoDaAgg)
            .field("secondi2", &Game::secondi2)
            .field("tempoCompleto", &Game::tempoCompleto)
            .field("minuti", &Game::minuti)
            .field("secondiText", &Game::secondiText)
            .field("mostraCasellaRimanentiText", &Game::mostraCasellaRimanentiText)
            .field("mostraCasellaRimanenti", &Game::mostraCasellaRimanenti)
            .field("gameob", &Game::gameob)
            .field("nessunaCasellaSelezionata", &Game::nessunaCasellaSelezionata)
            .field("numeroMostraCasella", &Game::numeroMostraCasella)
            .field("modalitaincorso", &Game::modalitaincorso)
            .field("scenaincorso", &Game::scenaincorso)
            .field("caselleNere", &Game::caselleNere)
            .field("casellaNera", &Game::casellaNera)
            .field("vittoria", &Game::vittoria)
            .field("vittoriaBool", &Game::vittoriaBool)
            .field("stella1", &Game::stella1)
            .field("stella2", &Game::stella2)
            .field("stella3", &Game::stella3)
            .field("X2", &Game::X2)
            .field("X3", &Game::X3)
            .field("seconditextVittoria", &Game::seconditextVittoria)
            .field("confermaMostraCasella", &Game::confermaMostraCasella)
            .field("avvisMostraCasellaEsauriti", &Game::avvisMostraCasellaEsauriti)
            .field("Shop", &Game::shopPanel)
            .field("shopAperto", &Game::shopAperto)
            .field("avvisoRisultatoFinale", &Game::avvisoRisultatoFinale)
            .field("cambiatoDirezione", &Game::cambiatoDirezione)
            .field("ABS", &Game::ABS)
            .field("BBS", &Game::BBS)
            .field("posizione", &Game::posizione)
            .field("posizione2", &Game::posizione2)
            .field("posizioneEs", &Game::posizioneEs)
            .field("a", &Game::a)
            .field("fraseText", &Game::fraseText)
            .field("frase", &Game::frase)
            .field("stelleGuadagnateText", &Game::stelleGuadagnateText)
            .field("matita", &Game::matita)
            .field("inPausa", &Game::inPausa)
            .field("elencoDefinizioni", &Game::elencoDefinizioni)
            .field("pausa", &Game::pausa)
            .field("definizioneParola", &Game::definizioneParola)
            .field("bottoneMatita", &Game::bottoneMatita);
        b.op("CaricaPrefab", &Game::CaricaPrefab)
            .op("BottoneGriglia", &Game::BottoneGriglia)
            .op("SetTuttiGialli", &Game::SetTuttiGialli)
            .op("DisattivaColore", &Game::DisattivaColore)
            .op("SetOrizzontale", &Game::SetOrizzontale)
            .op("SetVerticale", &Game::SetVerticale)
            .op("test", &Game::test)
            .op("BottoneScelta", &Game::BottoneScelta)
            .op("GetRisultato", &Game::GetRisultato)
            .op("GetRisultatoFinale", &Game::GetRisultatoFinale)
            .op("ApriRisultatoFinale", &Game::ApriRisultatoFinale)
            .op("ChiudiRisultatoFinale", &Game::ChiudiRisultatoFinale)
            .op("CasellaRossa", &Game::CasellaRossa)
            .op("ApriConfermaMostraCasella", &Game::ApriConfermaMostraCasella)
            .op("ConfermaMostraCasellaSi", &Game::ConfermaMostraCasellaSi)
            .op("ChiudiConfermaMostraCasella", &Game::ChiudiConfermaMostraCasella)
            .op("MostraLetteraCasella", &Game::MostraLetteraCasella)
            .op("ApriAvvisoMostraCasellaEsauriti", &Game::ApriAvvisoMostraCasellaEsauriti)
            .op("ChiudiAvvisoMostraCasellaEsauriti", &Game::ChiudiAvvisoMostraCasellaEsauriti)
            .op("ApriNessunaCasellaSelezionata", &Game::ApriNessunaCasellaSelezionata)
            .op("ChiudiNessunaCasellaSelezionata", &Game::ChiudiNessunaCasellaSelezionata)
            .op("ApriShop", &Game::ApriShop)
            .op("ChiudiShop", &Game::ChiudiShop)
            .op("AggiungiStelle", &Game::AggiungiStelle)
            .op("SetLivelloCompletato", &Game::SetLivelloCompletato)
            .op("SetTempoLivelloSvolto", &Game::SetTempoLivelloSvolto)
            .op("CancellaDatiSingoloPuzzleIncorso", &Game::CancellaDatiSingoloPuzzleIncorso)
            .op("SpostaSelezione", &Game::SpostaSelezione)
            .op("Annulla", &Game::Annulla)
            .op("Ripeti", &Game::Ripeti)
            .op("ApriElencoDefinizioni", &Game::ApriElencoDefinizioni)
            .op("ChiudiElencoDefinizioni", &Game::ChiudiElencoDefinizioni)
            .op("ScorriElenco", &Game::ScorriElenco)
            .op("ScegliDefinizione", &Game::ScegliDefinizione)
            .op("Matita", &Game::Matita)
            .op("Pausa", &Game::Pausa)
            .op("Riprendi", &Game::Riprendi);
        return b.build();
    }();
    return info;
}

// There is no hours part, so the minutes run on past 59: 754 gives "12:34" and 3700 gives "61:40".
std::string clockText(int seconds) { return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60); }

// ---- keys and cells

std::string Game::mode() const { return scene().store().getText(core::keys::modalita); }
std::string Game::size() const { return scene().store().getText(core::keys::dimensioneGriglia); }

// Mode and size are read from the store at each call, so the key follows whatever the store holds
// at that moment. Changing them while a board is open would send its letters to other keys.
std::string Game::cellKey(const std::string& position) const {
    return core::keys::cellKey(nCruciverba, mode(), size(), position);
}

std::string Game::clockKey() const { return core::keys::clockKey(nCruciverba, mode(), size()); }

// Gives null for a position that is not on the board, as button and label do.
engine::Object* Game::overlay(const std::string& position) const {
    const int i = core::cellIndex(position);
    return i < 0 ? nullptr : C[i];
}
engine::Object* Game::button(const std::string& position) const {
    const int i = core::cellIndex(position);
    return i < 0 ? nullptr : B[i];
}
engine::Object* Game::label(const std::string& position) const {
    const int i = core::cellIndex(position);
    return i < 0 ? nullptr : T[i];
}

bool Game::isBlack(const std::string& position) const {
    for (const auto& nera : caselleNere)
        if (nera == position) return true;
    return false;
}

// The puzzle hides the buttons of the cells beyond a smaller grid: those cells are never drawn.
bool Game::outsidePuzzle(const std::string& position) const {
    // A cell without a button counts as outside too, so a position off the board is never in play.
    const engine::Object* b = button(position);
    return !b || !b->active;
}

bool Game::inPlay(const std::string& position) const { return !isBlack(position) && !outsidePuzzle(position); }

void Game::showOverlay(const std::string& position) {
    if (!outsidePuzzle(position)) show(overlay(position), true);
}

// ---- start and restore

void Game::Start() {
    // A puzzle given through setPuzzle before this point is kept.
    if (!puzzle_) {  // a board not composed from a puzzle file: its cells say what it is
        std::array<bool, core::kCells> open{};
        std::array<std::string, core::kCells> letters{};
        for (int i = 0; i < core::kCells; ++i) {
            open[i] = inPlay(core::positionOf(i));
            const auto* caselle = B[i] ? B[i]->get<GestoreCaselle>() : nullptr;
            if (caselle) letters[i] = caselle->GetLetteraCasella();
        }
        puzzle_ = std::make_shared<const Puzzle>(Puzzle::fromCells(open, letters));
    }
    // The button colours are saved before any word is tinted, because showWord and setPuzzle put
    // them back from here.
    for (int i = 0; i < core::kCells; ++i)
        if (B[i]) ground_[i] = B[i]->colour;
    if (elencoDefinizioni) {
        // Rows are looked up as rigaDefinizione1, rigaDefinizione2 and so on, up to the first
        // missing number. A gap in the numbering would cut the list short.
        for (int k = 1;; ++k) {
            engine::Object* row = scene().find("rigaDefinizione" + std::to_string(k));
            if (!row) break;
            listRows_.push_back(row);
        }
    }
    // The letters must be in guesses_ before the pencil marks are read, since a mark is kept or
    // dropped by what its cell holds.
    CaricaPrefab();
    // Pencil marks count only on cells in play that still hold a letter: a wipe leaves none.
    const std::string marks = scene().store().getText(pencilKey());
    guesses_.readPencil(marks, *puzzle_);
    if (guesses_.pencilText() != marks) savePencil();
    for (int i = 0; i < core::kCells; ++i) showPencil(i);
    // The time of earlier visits is held apart from tempo, which counts this visit. refreshClock
    // adds the two.
    tempoPrecedente = static_cast<float>(core::readCount(scene(), clockKey(), core::kMaxClockSeconds));
    mostraCasellaRimanenti = core::readCount(scene(), core::keys::mostracasella);
    setLabel(mostraCasellaRimanentiText, std::to_string(mostraCasellaRimanenti));
    casellaRossaAttiva = false;
}

void Game::CaricaPrefab() {
    const engine::Store& store = scene().store();
    const std::string m = mode(), s = size();
    for (int i = 0; i < core::kCells; ++i) {
        // A cell that was never written loads as "-". Label and model get the same text, so
        // adoptShownTexts finds no difference afterwards.
        const std::string text = store.getText(core::keys::cellKey(nCruciverba, m, s, core::positionOf(i)), "-");
        setLabel(T[i], text);
        guesses_.setText(i, text);
    }
}

// ---- the model behind the cells

void Game::writeCell(int cell, const std::string& text) {
    // While a step is being recorded, the state of the cell is saved before anything below changes
    // it. A cell written twice in one step keeps its first "before", and endStep fills in the
    // "after".
    if (recording_) {
        auto& changes = recording_->changes;
        if (std::none_of(changes.begin(), changes.end(), [cell](const CellChange& c) { return c.cell == cell; }))
            changes.push_back({cell, {guesses_.text(cell), guesses_.pencil(cell)}, {}});
    }
    scene().store().setText(cellKey(core::positionOf(cell)), text);
    setLabel(T[cell], text);
    guesses_.setText(cell, text);
    // Worked out after the new text is in the model, because holdsLetter looks at that text.
    // Erasing a cell therefore drops its mark, and a revealed letter is never in pencil, even with
    // the pencil on.
    const bool pencil = matita && !revealing_ && guesses_.holdsLetter(cell);
    if (pencil != guesses_.pencil(cell)) {
        guesses_.setPencil(cell, pencil);
        savePencil();
    }
    showPencil(cell);
}

// Labels written from outside the board (a script, a test) are what the player sees: the model takes them.
void Game::adoptShownTexts() {
    // Runs before a key, a check, an undo or the opening of the clue list, so that each works on
    // the letters on screen. Only the model changes here; the store is left alone.
    for (int i = 0; i < core::kCells; ++i) {
        if (!T[i] || T[i]->text() == guesses_.text(i)) continue;
        guesses_.setText(i, T[i]->text());
        if (!guesses_.holdsLetter(i)) guesses_.setPencil(i, false);
    }
}

void Game::noteCleared(const std::string& position) {
    const int i = core::cellIndex(position);
    // Copies the label into the model for this one cell, so the label must have been changed
    // before the call.
    if (i >= 0 && T[i]) guesses_.setText(i, T[i]->text());
}

void Game::showPencil(int cell) {
    if (T[cell] && T[cell]->label) T[cell]->label->colour = guesses_.pencil(cell) ? kPencil : kInk;
}

std::string Game::pencilKey() const { return core::keys::matita(nCruciverba, mode(), size()); }

void Game::savePencil() { scene().store().setText(pencilKey(), guesses_.pencilText()); }

void Game::setPuzzle(std::shared_ptr<const Puzzle> puzzle) {
    // The old word's tint is removed while puzzle_ still points to the old puzzle, since
    // tintedWord_ is an index into its words.
    if (puzzle_ && tintedWord_ >= 0)
        for (int c : puzzle_->words()[tintedWord_].cells)
            if (B[c]) B[c]->colour = ground_[c];
    puzzle_ = std::move(puzzle);
    // -2 is neither a word nor the -1 of "no word", so the next showWord sees a change and redoes
    // both tint and clue. The list entries are word indexes too, and are rebuilt when the list
    // opens.
    tintedWord_ = -2;
    wordLineWord_ = -2;
    listEntries_.clear();
}

int Game::currentWord() const {
    const int i = core::cellIndex(posizione);
    // -1 stands for no word: nothing selected, or no puzzle.
    return i < 0 || !puzzle_ ? -1 : puzzle_->wordAt(i, orizzontale);
}

// The word being written: its cells tinted, and its clue on a line of its own while the clue line is
// empty (the clue line clears itself after every key).
void Game::showWord() {
    const int w = currentWord();
    if (w != tintedWord_) {
        // The old word is cleared before the new one is tinted. Crossing words share a cell, and
        // in the other order that cell would lose its new tint.
        if (tintedWord_ >= 0)
            for (int c : puzzle_->words()[tintedWord_].cells)
                if (B[c]) B[c]->colour = ground_[c];
        if (w >= 0)
            for (int c : puzzle_->words()[w].cells)
                if (B[c]) B[c]->colour = kWordTint;
        tintedWord_ = w;
    }
    // The line takes the word's clue as soon as the word is selected, unseen while the clue line has
    // text: it is laid out with the tap's new clue, and the key that empties the clue line only shows it.
    if (w != wordLineWord_) {
        std::string text;
        if (w >= 0) {
            const Word& word = puzzle_->words()[w];
            text = std::to_string(word.number) + (word.across ? " orizzontale: " : " verticale: ") + word.clue;
        }
        setLabel(definizioneParola, text);
        wordLineWord_ = w;
    }
    // The line is hidden by a transparent colour while its text stays set, so the two clue lines
    // do not show together.
    const bool on = w >= 0 && (!fraseText || fraseText->text().empty());
    if (on != wordLineShown_ && definizioneParola && definizioneParola->label) {
        wordLineShown_ = on;
        definizioneParola->label->colour = on ? kInk : engine::Colour{0, 0, 0, 0};
    }
}

// ---- selection

void Game::SetTuttiGialli() {
    // Recolours all overlays, hidden ones included, which also removes the red of the error marks.
    for (engine::Object* o : C)
        if (o) o->colour = kYellow;
}

void Game::DisattivaColore() {
    for (engine::Object* o : C) show(o, false);
}

// A tap on a black cell drops the selection. A tap on another cell selects it, with its overlay,
// the next cell's overlay and its clue. A tap on the cell already selected turns the direction.
// Each tap also takes down casellaRossaAttiva, which lets the clock run again after a failed
// check.
void Game::BottoneGriglia(const std::string& x) {
    SetTuttiGialli();
    casellaRossaAttiva = false;
    for (const auto& nera : caselleNere) {
        if (nera == x) {
            casellaNera = true;
            DisattivaColore();
            posizione.clear();
        }
    }
    if (casellaNera) {
        casellaNera = false;
        return;
    }
    if (posizione != x || cambiatoDirezione) {
        // A position off the board changes neither selection nor clue, but the flags below are
        // still reset.
        const int i = core::cellIndex(x);
        if (i >= 0) {
            DisattivaColore();
            showOverlay(x);
            showOverlay(core::nextCell(x, orizzontale));
            posizione = x;
            const auto* frasi = B[i] ? B[i]->get<GestoreFrasi>() : nullptr;
            frase = core::withLineBreaks(frasi ? frasi->GetFrase() : "");
            setLabel(fraseText, frase);
        }
        casellaNera = false;
        cambiatoDirezione = false;
        return;
    }
    // The second call gets the same cell, and would turn the direction again and again without
    // cambiatoDirezione. The flag sends it into the selecting branch above, which redraws the
    // overlays for the new direction and takes the flag down.
    orizzontale = !orizzontale;
    cambiatoDirezione = true;
    BottoneGriglia(posizione);
}

// Acts as another tap on the selected cell, so the direction turns from whatever it was.
// SetVerticale does the same.
void Game::SetOrizzontale() { BottoneGriglia(posizione); }
void Game::SetVerticale() { BottoneGriglia(posizione); }

void Game::test() {
    const std::string old = posizione;
    // The old position is kept in posizione2 before the selection is dropped. The overlays stay as
    // they are.
    posizione2 = posizione;
    posizione.clear();
    scene().log().line("--" + old);
    // The length is checked because the third character is read.
    if (old.size() >= 3) scene().log().line(std::string("char - ") + old[2]);
}

// Moves by one cell in a straight line, whatever the writing direction, and leaves that direction
// unchanged. A word other than the four below does nothing.
void Game::SpostaSelezione(const std::string& verso) {
    int dc = 0, dr = 0;
    if (verso == "sinistra") dc = -1;
    else if (verso == "destra") dc = 1;
    else if (verso == "su") dr = -1;
    else if (verso == "giu") dr = 1;
    else return;
    const int from = core::cellIndex(posizione);
    if (from < 0) {
        // With nothing selected, an arrow picks the first cell in play in index order.
        for (int i = 0; i < core::kCells; ++i)
            if (inPlay(core::positionOf(i))) return BottoneGriglia(core::positionOf(i));
        return;
    }
    int col = core::columnOf(from), row = core::rowOf(from);
    for (;;) {  // over black cells, to the next cell in play; at the edge nothing moves
        col += dc;
        row += dr;
        if (col < 1 || col > core::kBoardSize || row < 1 || row > core::kBoardSize) return;
        const std::string p = core::cellPosition(col, row);
        // A hidden cell marks the edge of a smaller grid and stops the move, while a black cell is
        // stepped over. From column 3 with column 4 black, "destra" lands on column 5.
        if (outsidePuzzle(p)) return;
        if (inPlay(p)) return BottoneGriglia(p);
    }
}

// ---- letter entry

void Game::BottoneScelta(const std::string& x) {
    // Taken in before the step begins, so that the "before" states match what the player saw.
    adoptShownTexts();
    const bool record = !revealing_;  // a revealed letter is paid for: no step takes it back
    if (record) beginStep();
    enterKey(x);
    if (record) endStep();
}

// A letter is written and the cursor moves on in the current direction. The back key empties a
// filled cell and stays there, and on an empty cell it goes to the previous one.
void Game::enterKey(const std::string& x) {
    if (!posizione.empty() && isBlack(posizione)) {
        DisattivaColore();
        posizione.clear();
        return;
    }
    if (!posizione.empty()) {
        // A copy, because BottoneGriglia below changes posizione while the old position is still
        // needed.
        const std::string p = posizione;
        const int i = core::cellIndex(p);
        if (x != "<-") {
            if (i >= 0) writeCell(i, x);
            else scene().store().setText(cellKey(p), x);
            show(overlay(p), false);
            // The direction is read again on the next line. If this call is given the cell already
            // selected, it turns the direction, and the second line then moves down.
            if (orizzontale) BottoneGriglia(core::nextCell(p, true));
            if (!orizzontale) BottoneGriglia(core::nextCell(p, false));
        } else {
            // Read before the cell is emptied, as afterwards each cell would look empty and the
            // cursor would step back every time.
            const bool held = i >= 0 && T[i] && !T[i]->text().empty();
            if (i >= 0) writeCell(i, "");
            else scene().store().setText(cellKey(p), "");
            if (!held) {
                if (orizzontale) stepBack(p, true);
                if (!orizzontale) stepBack(p, false);  // tested again: column 1 turns the cursor down
            }
        }
    }
    // BottoneGriglia has just filled the clue line for the new cell. Emptying it here makes
    // showWord show the word's clue on its own line instead.
    frase.clear();
    setLabel(fraseText, "");
}

// The back key on an empty cell empties the previous one and moves there, unless that cell is out of
// play: a black cell keeps its "-" (the check relies on it) and the cursor stays where it is.
void Game::stepBack(const std::string& p, bool across) {
    const std::string q = core::previousCell(p, across);
    if (!inPlay(q)) return;
    show(overlay(p), false);
    // Falls within the step opened by BottoneScelta, so one undo brings back both the letter and
    // the cursor.
    writeCell(core::cellIndex(q), "");
    BottoneGriglia(q);
}

// ---- undo and redo

void Game::beginStep() {
    recording_ = Step{};
    // The selection is saved as well as the letters, so an undo returns the cursor to where the
    // key was pressed.
    recording_->before = {posizione, orizzontale};
}

void Game::endStep() {
    Step step = std::move(*recording_);
    // With the recording closed, later writes through writeCell are not added to any step.
    recording_.reset();
    step.after = {posizione, orizzontale};
    for (CellChange& c : step.changes) c.after = {guesses_.text(c.cell), guesses_.pencil(c.cell)};
    // Cells that ended as they began are dropped, and a step with none left is not recorded.
    // Typing A over an A with the same pencil state therefore adds nothing to undo.
    std::erase_if(step.changes, [](const CellChange& c) { return c.before == c.after; });
    if (!step.changes.empty()) history_.record(std::move(step));
}

void Game::Annulla() {
    // Undo stands still during a pause and after the victory, when the saved cells have been
    // wiped. Ripeti follows the same rule.
    if (inPausa || vittoriaBool || !history_.canUndo()) return;
    adoptShownTexts();
    applyStep(*history_.undo(), false);
}

void Game::Ripeti() {
    if (inPausa || vittoriaBool || !history_.canRedo()) return;
    adoptShownTexts();
    applyStep(*history_.redo(), true);
}

void Game::applyStep(const Step& step, bool forward) {
    bool pencilChanged = false;
    for (std::size_t k = 0; k < step.changes.size(); ++k) {
        // An undo takes the changes in reverse: of three, it applies 2, 1 and 0.
        const CellChange& c = step.changes[forward ? k : step.changes.size() - 1 - k];
        const CellState& state = forward ? c.after : c.before;
        // Written directly and not through writeCell, which would set the pencil mark by the
        // present pencil mode. Here the mark must come back as it was in the step.
        scene().store().setText(cellKey(core::positionOf(c.cell)), state.text);
        setLabel(T[c.cell], state.text);
        guesses_.setText(c.cell, state.text);
        // Compared before the mark is overwritten, and gathered over all cells so that the marks
        // are saved at most once.
        pencilChanged = pencilChanged || guesses_.pencil(c.cell) != state.pencil;
        guesses_.setPencil(c.cell, state.pencil);
        showPencil(c.cell);
    }
    if (pencilChanged) savePencil();
    // Selecting the cell fills the clue line, so it is emptied after this call, as it is after a
    // key.
    selectAgain(forward ? step.after : step.before);
    frase.clear();
    setLabel(fraseText, "");
}

// Back to a selection as it was: the same cell in the same direction, or none.
void Game::selectAgain(const Selection& s) {
    orizzontale = s.orizzontale;
    // A step that began or ended without a selection goes back to none.
    if (core::cellIndex(s.posizione) < 0) {
        DisattivaColore();
        posizione.clear();
        return;
    }
    cambiatoDirezione = true;  // the cell may be the selected one: select it, do not turn
    BottoneGriglia(s.posizione);
}

// ---- the clue list

int Game::listRows() const { return static_cast<int>(listRows_.size()); }

void Game::ApriElencoDefinizioni() {
    if (!puzzle_ || puzzle_->words().empty() || !elencoDefinizioni || listRows_.empty()) return;
    // fillList greys the clues of filled words, so the model must match the screen first.
    adoptShownTexts();
    // An entry is a word index, or -1 and -2 for the two headings. Two across words and one down
    // word give -1, 0, 1, -2, 2.
    if (listEntries_.empty()) {
        const auto& words = puzzle_->words();  // across first, then down
        for (int w = 0; w < static_cast<int>(words.size()); ++w) {
            if (w == 0 && words[w].across) listEntries_.push_back(-1);
            if (!words[w].across && (w == 0 || words[w - 1].across)) listEntries_.push_back(-2);
            listEntries_.push_back(w);
        }
    }
    // Open where the word being written is, a row below the top so its heading may show.
    listTop_ = 0;
    const int current = currentWord();
    if (current >= 0) {
        const auto at = std::find(listEntries_.begin(), listEntries_.end(), current) - listEntries_.begin();
        // With 10 rows, a word at entry 14 opens the list at 13, while a word on the first page
        // leaves it at the top.
        if (at >= listRows()) listTop_ = static_cast<int>(at) - 1;
    }
    // The last top row that still fills the page: 30 entries in 10 rows give 20, so a top of 26 is
    // brought back to 20.
    const int last = std::max(0, static_cast<int>(listEntries_.size()) - listRows());
    listTop_ = std::clamp(listTop_, 0, last);
    fillList();
    show(elencoDefinizioni, true);
}

void Game::ChiudiElencoDefinizioni() { show(elencoDefinizioni, false); }

void Game::ScorriElenco(int verso) {
    if (!elencoDefinizioni || !elencoDefinizioni->active || (verso != 1 && verso != -1)) return;
    const int last = std::max(0, static_cast<int>(listEntries_.size()) - listRows());
    // A page is one row less than the rows shown, so one clue stays in view: 10 rows go from 0 to
    // 9. The inner max lets a list of one row move too.
    const int top = std::clamp(listTop_ + verso * std::max(1, listRows() - 1), 0, last);
    if (top == listTop_) return;
    listTop_ = top;
    fillList();
}

void Game::fillList() {
    const auto& words = puzzle_->words();
    const int current = currentWord();
    for (int r = 0; r < listRows(); ++r) {
        engine::Object* row = listRows_[r];
        const std::size_t e = static_cast<std::size_t>(listTop_ + r);
        // Rows past the end of the entries are hidden.
        row->setActive(e < listEntries_.size());
        if (e >= listEntries_.size()) continue;
        const int entry = listEntries_[e];
        if (entry < 0) {  // a heading: a tap on it selects nothing
            row->setText(entry == -1 ? "Orizzontali" : "Verticali");
            row->colour = {1, 1, 1, 0};
            if (row->label) {
                row->label->bold = true;
                row->label->colour = kAccent;
            }
            continue;
        }
        const Word& w = words[entry];
        row->setText(std::to_string(w.number) + ". " + w.clue);
        row->colour = entry == current ? kListCurrent : kListRow;
        if (row->label) {
            // Rows are reused as the list scrolls, so weight and colours are set again for clues
            // as well as for headings.
            row->label->bold = false;
            row->label->colour = guesses_.filled(w) ? kListFilled : kInk;
        }
    }
    // Each arrow can be tapped only while there is something further in its direction.
    const int last = std::max(0, static_cast<int>(listEntries_.size()) - listRows());
    for (const auto& [name, on] : {std::pair{"elencoSu", listTop_ > 0}, std::pair{"elencoGiu", listTop_ < last}})
        if (engine::Object* o = scene().find(name); o && o->button) o->button->tappable = on;
}

void Game::ScegliDefinizione(int riga) {
    if (!elencoDefinizioni || !elencoDefinizioni->active) return;
    // Rows are numbered from 1: with listTop_ at 9, row 3 is entry 11. The next line turns away
    // headings and rows without an entry.
    const int e = listTop_ + riga - 1;
    if (riga < 1 || riga > listRows() || e >= static_cast<int>(listEntries_.size()) || listEntries_[e] < 0) return;
    const Word& w = puzzle_->words()[listEntries_[e]];
    ChiudiElencoDefinizioni();
    orizzontale = w.across;
    cambiatoDirezione = true;  // the word's own direction, also when its first cell is the selected one
    BottoneGriglia(core::positionOf(w.cells.front()));
}

// ---- pencil and pause

void Game::Matita() {
    // Counts for letters written from now on. Those already on the board keep their look until
    // they are written again.
    matita = !matita;
    if (bottoneMatita) {
        bottoneMatita->colour = matita ? kAccent : kAccentSoft;
        if (bottoneMatita->label) bottoneMatita->label->colour = matita ? kOnAccentText : kAccentText;
    }
}

void Game::Pausa() {
    // Without a pause panel the game does not pause, since there would be nothing on screen to
    // resume from.
    if (vittoriaBool || inPausa || !pausa) return;
    show(pausa, true);
    // Stops the clock in Update and blocks undo and redo until Riprendi.
    inPausa = true;
}

void Game::Riprendi() {
    if (!inPausa) return;
    show(pausa, false);
    inPausa = false;
}

void Game::OnHidden() { Pausa(); }

// ---- check and error marks

void Game::GetRisultato() {
    adoptShownTexts();
    // Keeps the answer for GetRisultatoFinale, which compares this stored text and does not read
    // the board again.
    risultato = guesses_.answer();
}

void Game::GetRisultatoFinale() {
    if (risultato != risultatoCorretto) {
        ApriRisultatoFinale();
        setLabel(fraseText, "Ci sono errori!");
        return;
    }
    completion();
}

void Game::ApriRisultatoFinale() {
    show(avvisoRisultatoFinale, true);
    // Holds the clock still in Update. Closing the panel does not lift it; the next tap on a cell
    // does.
    casellaRossaAttiva = true;
}

void Game::ChiudiRisultatoFinale() { show(avvisoRisultatoFinale, false); }

void Game::CasellaRossa() {
    // Adds 50 seconds on top of the frame's own time, and refreshClock saves the new total at
    // once.
    tempo += scene().frameTime() + 50.0f;
    refreshClock();
    adoptShownTexts();
    // Red goes on the cell overlays, the same objects that show the selection, so the next
    // BottoneGriglia recolours and hides the marks.
    for (int i : guesses_.wrongCells(risultatoCorretto)) {
        if (C[i] && !outsidePuzzle(core::positionOf(i))) {
            C[i]->setActive(true);
            C[i]->colour = kRed;
        }
    }
}

// ---- reveal hint

void Game::ApriConfermaMostraCasella() {
    const int count = core::readCount(scene(), core::keys::mostracasella);
    // The missing selection is reported first, even when no reveals are left. The count is written
    // to its label in all three cases.
    if (posizione.empty()) ApriNessunaCasellaSelezionata();
    else if (count <= 0) ApriAvvisoMostraCasellaEsauriti();
    else show(confermaMostraCasella, true);
    setLabel(numeroMostraCasella, std::to_string(count));
}

void Game::ConfermaMostraCasellaSi() {
    MostraLetteraCasella();
    ChiudiConfermaMostraCasella();
}

void Game::ChiudiConfermaMostraCasella() { show(confermaMostraCasella, false); }

void Game::MostraLetteraCasella() {
    engine::Store& store = scene().store();
    // The index is taken now because BottoneScelta moves the selection, and the history below must
    // forget the revealed cell, not the one after it.
    const int i = core::cellIndex(posizione);
    const int count = core::readCount(scene(), core::keys::mostracasella);
    // Spend a bonus only when it reveals a letter.
    if (i < 0 || count <= 0) return;
    store.setInt(core::keys::mostracasella, count - 1);
    mostraCasellaRimanenti = store.getInt(core::keys::mostracasella);
    const auto* caselle = B[i] ? B[i]->get<GestoreCaselle>() : nullptr;
    // While this is up, BottoneScelta records no undo step and writeCell sets no pencil mark.
    revealing_ = true;
    BottoneScelta(caselle ? caselle->GetLetteraCasella() : "");
    revealing_ = false;
    // Earlier steps may still hold this cell, and undoing one of them would overwrite the revealed
    // letter.
    history_.forget(i);
}

void Game::ApriAvvisoMostraCasellaEsauriti() { show(avvisMostraCasellaEsauriti, true); }
void Game::ChiudiAvvisoMostraCasellaEsauriti() { show(avvisMostraCasellaEsauriti, false); }
void Game::ApriNessunaCasellaSelezionata() { show(nessunaCasellaSelezionata, true); }
void Game::ChiudiNessunaCasellaSelezionata() { show(nessunaCasellaSelezionata, false); }

// ---- clock

void Game::Update() {
    if (services().developerBuild && services().keyboard.wentDown("p")) test();
    // Time stands after the victory, in the shop, after a failed check and during a pause.
    if (!vittoriaBool && !shopAperto && !casellaRossaAttiva && !inPausa) {
        tempo += scene().frameTime();
        refreshClock();
    }
    // Read from the store at each update, so a count changed elsewhere shows without a call to the
    // board.
    mostraCasellaRimanenti = core::readCount(scene(), core::keys::mostracasella);
    setLabel(mostraCasellaRimanentiText, std::to_string(mostraCasellaRimanenti));
    showWord();
}

// The label shows whole seconds: the clock needs the frame of its next second, none while it stands.
double Game::NextFrameIn() const {
    if (vittoriaBool || shopAperto || casellaRossaAttiva) return engine::kNoFrame;
    // The time left to the next whole second: a tempo of 12.25 gives 0.75, and exactly 12 gives 1.
    return std::floor(tempo) + 1 - tempo;
}

// Derives the total from both clocks, saves it and rebuilds the label. With 130 seconds saved and
// 12.7 played the total is 142, shown as "2:22".
void Game::refreshClock() {
    secondi = core::heldClockSeconds(std::floor(tempo) + std::floor(tempoPrecedente));
    const int total = static_cast<int>(secondi);
    scene().store().setInt(clockKey(), total);
    minuti = total / 60;
    secondi2 = total % 60;
    tempoCompleto = clockText(total);
    setLabel(secondiText, tempoCompleto);
}

// ---- shop over the board

void Game::ApriShop() {
    show(shopPanel, true);
    // The board is hidden while the shop is up, and shopAperto stops its clock. ChiudiShop undoes
    // both.
    show(gameob, false);
    ChiudiAvvisoMostraCasellaEsauriti();
    shopAperto = true;
}

void Game::ChiudiShop() {
    show(shopPanel, false);
    show(gameob, true);
    shopAperto = false;
}

// ---- completion

void Game::AggiungiStelle(int n) { core::addStars(scene(), n); }

// The key is the scene's own name, with "1" for a completed level.
void Game::SetLivelloCompletato() { scene().store().setText(scenaincorso, "1"); }

void Game::SetTempoLivelloSvolto() {
    engine::Store& store = scene().store();
    const int s = static_cast<int>(secondi);
    const int record = core::readCount(scene(), core::keys::tempoSvoltoRecord);
    // A record of 0 means none yet. With 300 stored, a solve in 250 replaces it and one in 320
    // does not. This record has a single key for all puzzles, while the times below are kept by
    // scene.
    if (record > s || record == 0) store.setInt(core::keys::tempoSvoltoRecord, s);
    store.setInt(core::keys::tempoSvolto(scenaincorso), s);
    store.setInt(core::keys::tempoSvoltoFatto(scenaincorso), 1);
    store.setInt(core::keys::fattoFlag(nCruciverba, mode(), size()), 1);
}

void Game::CancellaDatiSingoloPuzzleIncorso() {
    // Only the store is given to this call: the labels keep showing the solved grid.
    core::wipeCellKeys(scene().store(), nCruciverba, mode(), size());
    // Nothing of the wiped puzzle can be taken back; its pencil marks go with its letters (their key
    // counts for nothing once the cells are wiped, and is written anew at the next visit).
    history_.clear();
    guesses_.clearPencil();
}

// Saves the result, shows the victory panel and pays out the stars. The time in secondi stays in
// memory throughout, so it still gives the star tier after the saved clock is set to 0.
void Game::completion() {
    engine::Store& store = scene().store();
    SetLivelloCompletato();
    SetTempoLivelloSvolto();
    show(vittoria, true);
    // From here Update leaves the clock alone. Otherwise the next frame would write the old time
    // over the 0 saved below.
    vittoriaBool = true;
    setLabel(seconditextVittoria, tempoCompleto + " minuti");
    CancellaDatiSingoloPuzzleIncorso();
    store.setText(core::keys::boolPartitaincorso(mode(), size()), "0");
    store.setInt(clockKey(), 0);

    const int tier = starTier(static_cast<int>(secondi));
    show(stella1, true);
    if (tier >= 2) show(stella2, true);
    if (tier >= 3) show(stella3, true);
    // The solve joins the player's history in this frame, so it is committed with the keys above.
    if (auto* registro = scene().find<RegistroPartita>()) registro->registra(static_cast<int>(secondi), tier);

    const std::string s = size();
    const int multiplier = starMultiplier(s);
    // A size with a multiplier of 0 earns no stars and adds to no count. The solve is already in
    // the history by then.
    if (multiplier == 0) return;
    AggiungiStelle(tier * multiplier);
    const int earned = tier * multiplier;
    // The singular is for exactly one star: 1 gives "+1 stella" and 6 gives "+6 stelle".
    setLabel(stelleGuadagnateText, "+" + std::to_string(earned) + (earned == 1 ? " stella" : " stelle"));
    core::addToCount(scene(), core::keys::nPartiteCompletate, 1);
    // The adventure's name is compared with the size, not with mode(). Its solves have their own
    // count and skip the size marks and the three-star count below.
    if (s == core::keys::modeAvventura) {
        core::addToCount(scene(), core::keys::nPartiteCompletateAvventura, 1);
        return;
    }
    if (s == "10x10") show(X2, true);
    if (s == "15x15") show(X3, true);
    // Only a three-star solve adds to the count kept for its size.
    if (tier == 3) {
        const std::string dafare = core::keys::classicaDafare(s);
        core::addToCount(scene(), dafare, 1);
    }
}

}  // namespace board
