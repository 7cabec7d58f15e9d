#include "board/Game.hpp"

#include "board/GestoreCaselle.hpp"
#include "board/GestoreFrasi.hpp"
#include "core/Keys.hpp"
#include "core/LineBreaks.hpp"
#include "core/PuzzleWipe.hpp"
#include "core/SavedCount.hpp"
#include "engine/Scene.hpp"

#include <cmath>

namespace board {

namespace {

const engine::Colour kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const engine::Colour kRed{1.0f, 0.0f, 0.0f, 1.0f};



// One field per widget of a cell, named by prefix and position, kept in the board's tables.
void addCellFields(engine::ClassBuilder<Game>& builder) {
    for (int i = 0; i < core::kCells; ++i) {
        const std::string pos = core::positionOf(i);
        builder.field("C" + pos, &Game::C, i).field("B" + pos, &Game::B, i).field("T" + pos, &Game::T, i);
    }
}

// A count of seconds kept in double precision, read and set by scenes and scripts as a real number.
engine::FieldInfo secondsField(const std::string& name, double Game::*member) {
    engine::FieldInfo f;
    f.name = name;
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
            .field("stelleGuadagnateText", &Game::stelleGuadagnateText);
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
            .op("SpostaSelezione", &Game::SpostaSelezione);
        return b.build();
    }();
    return info;
}

std::string clockText(int seconds) { return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60); }

int starTier(int seconds) {
    if (seconds <= 300) return 3;
    if (seconds <= 600) return 2;
    return 1;
}

// ---- keys and cells

std::string Game::mode() const { return scene().store().getText(core::keys::modalita); }
std::string Game::size() const { return scene().store().getText(core::keys::dimensioneGriglia); }

std::string Game::cellKey(const std::string& position) const {
    return core::keys::cellKey(nCruciverba, mode(), size(), position);
}

std::string Game::clockKey() const { return core::keys::clockKey(nCruciverba, mode(), size()); }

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
    const engine::Object* b = button(position);
    return !b || !b->active;
}

bool Game::inPlay(const std::string& position) const { return !isBlack(position) && !outsidePuzzle(position); }

void Game::showOverlay(const std::string& position) {
    if (!outsidePuzzle(position)) show(overlay(position), true);
}

// ---- start and restore

void Game::Start() {
    CaricaPrefab();
    tempoPrecedente = static_cast<float>(core::readCount(scene(), clockKey(), core::kMaxClockSeconds));
    mostraCasellaRimanenti = core::readCount(scene(), core::keys::mostracasella);
    setLabel(mostraCasellaRimanentiText, std::to_string(mostraCasellaRimanenti));
    casellaRossaAttiva = false;
}

void Game::CaricaPrefab() {
    const engine::Store& store = scene().store();
    const std::string m = mode(), s = size();
    for (int i = 0; i < core::kCells; ++i)
        setLabel(T[i], store.getText(core::keys::cellKey(nCruciverba, m, s, core::positionOf(i)), "-"));
}

// ---- selection

void Game::SetTuttiGialli() {
    for (engine::Object* o : C)
        if (o) o->colour = kYellow;
}

void Game::DisattivaColore() {
    for (engine::Object* o : C) show(o, false);
}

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
    orizzontale = !orizzontale;
    cambiatoDirezione = true;
    BottoneGriglia(posizione);
}

void Game::SetOrizzontale() { BottoneGriglia(posizione); }
void Game::SetVerticale() { BottoneGriglia(posizione); }

void Game::test() {
    const std::string old = posizione;
    posizione2 = posizione;
    posizione.clear();
    scene().log().line("--" + old);
    if (old.size() >= 3) scene().log().line(std::string("char - ") + old[2]);
}

void Game::SpostaSelezione(const std::string& verso) {
    int dc = 0, dr = 0;
    if (verso == "sinistra") dc = -1;
    else if (verso == "destra") dc = 1;
    else if (verso == "su") dr = -1;
    else if (verso == "giu") dr = 1;
    else return;
    const int from = core::cellIndex(posizione);
    if (from < 0) {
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
        if (outsidePuzzle(p)) return;
        if (inPlay(p)) return BottoneGriglia(p);
    }
}

// ---- letter entry

void Game::BottoneScelta(const std::string& x) {
    if (!posizione.empty() && isBlack(posizione)) {
        DisattivaColore();
        posizione.clear();
        return;
    }
    if (!posizione.empty()) {
        engine::Store& store = scene().store();
        const std::string p = posizione;
        if (x != "<-") {
            store.setText(cellKey(p), x);
            setLabel(label(p), x);
            show(overlay(p), false);
            if (orizzontale) BottoneGriglia(core::nextCell(p, true));
            if (!orizzontale) BottoneGriglia(core::nextCell(p, false));
        } else {
            store.setText(cellKey(p), "");
            engine::Object* t = label(p);
            if (t && !t->text().empty()) {
                t->setText("");
            } else {
                if (orizzontale) stepBack(p, true);
                if (!orizzontale) stepBack(p, false);  // tested again: column 1 turns the cursor down
            }
        }
    }
    frase.clear();
    setLabel(fraseText, "");
}

// The back key on an empty cell empties the previous one and moves there, unless that cell is out of
// play: a black cell keeps its "-" (the check relies on it) and the cursor stays where it is.
void Game::stepBack(const std::string& p, bool across) {
    const std::string q = core::previousCell(p, across);
    if (!inPlay(q)) return;
    show(overlay(p), false);
    setLabel(label(q), "");
    scene().store().setText(cellKey(q), "");
    BottoneGriglia(q);
}

// ---- check and error marks

void Game::GetRisultato() {
    risultato.clear();
    for (engine::Object* t : T)
        if (t && t->text() != "-") risultato += t->text();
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
    casellaRossaAttiva = true;
}

void Game::ChiudiRisultatoFinale() { show(avvisoRisultatoFinale, false); }

void Game::CasellaRossa() {
    tempo += scene().frameTime() + 50.0f;
    refreshClock();
    size_t k = 0;
    for (int i = 0; i < core::kCells; ++i) {
        engine::Object* t = T[i];
        if (!t || t->text() == "-") continue;
        if (k >= risultatoCorretto.size()) break;  // the solution is shorter than the grid: no more to compare
        if (t->text() != std::string(1, risultatoCorretto[k]) && C[i] && !outsidePuzzle(core::positionOf(i))) {
            C[i]->setActive(true);
            C[i]->colour = kRed;
        }
        ++k;
    }
}

// ---- reveal hint

void Game::ApriConfermaMostraCasella() {
    const int count = core::readCount(scene(), core::keys::mostracasella);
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
    const int i = core::cellIndex(posizione);
    const int count = core::readCount(scene(), core::keys::mostracasella);
    // Spend a bonus only when it reveals a letter.
    if (i < 0 || count <= 0) return;
    store.setInt(core::keys::mostracasella, count - 1);
    mostraCasellaRimanenti = store.getInt(core::keys::mostracasella);
    const auto* caselle = B[i] ? B[i]->get<GestoreCaselle>() : nullptr;
    BottoneScelta(caselle ? caselle->GetLetteraCasella() : "");
}

void Game::ApriAvvisoMostraCasellaEsauriti() { show(avvisMostraCasellaEsauriti, true); }
void Game::ChiudiAvvisoMostraCasellaEsauriti() { show(avvisMostraCasellaEsauriti, false); }
void Game::ApriNessunaCasellaSelezionata() { show(nessunaCasellaSelezionata, true); }
void Game::ChiudiNessunaCasellaSelezionata() { show(nessunaCasellaSelezionata, false); }

// ---- clock

void Game::Update() {
    if (services().developerBuild && services().keyboard.wentDown("p")) test();
    if (!vittoriaBool && !shopAperto && !casellaRossaAttiva) {
        tempo += scene().frameTime();
        refreshClock();
    }
    mostraCasellaRimanenti = core::readCount(scene(), core::keys::mostracasella);
    setLabel(mostraCasellaRimanentiText, std::to_string(mostraCasellaRimanenti));
}

// The label shows whole seconds: the clock needs the frame of its next second, none while it stands.
double Game::NextFrameIn() const {
    if (vittoriaBool || shopAperto || casellaRossaAttiva) return engine::kNoFrame;
    return std::floor(tempo) + 1 - tempo;
}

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

void Game::SetLivelloCompletato() { scene().store().setText(scenaincorso, "1"); }

void Game::SetTempoLivelloSvolto() {
    engine::Store& store = scene().store();
    const int s = static_cast<int>(secondi);
    const int record = core::readCount(scene(), core::keys::tempoSvoltoRecord);
    if (record > s || record == 0) store.setInt(core::keys::tempoSvoltoRecord, s);
    store.setInt(core::keys::tempoSvolto(scenaincorso), s);
    store.setInt(core::keys::tempoSvoltoFatto(scenaincorso), 1);
    store.setInt(core::keys::fattoFlag(nCruciverba, mode(), size()), 1);
}

void Game::CancellaDatiSingoloPuzzleIncorso() { core::wipeCellKeys(scene().store(), nCruciverba, mode(), size()); }

void Game::completion() {
    engine::Store& store = scene().store();
    SetLivelloCompletato();
    SetTempoLivelloSvolto();
    show(vittoria, true);
    vittoriaBool = true;
    setLabel(seconditextVittoria, tempoCompleto + " minuti");
    CancellaDatiSingoloPuzzleIncorso();
    store.setText(core::keys::boolPartitaincorso(mode(), size()), "0");
    store.setInt(clockKey(), 0);

    const int tier = starTier(static_cast<int>(secondi));
    show(stella1, true);
    if (tier >= 2) show(stella2, true);
    if (tier >= 3) show(stella3, true);

    const std::string s = size();
    int multiplier = 0;
    if (s == "5x5" || s == core::keys::modeAvventura) multiplier = 1;
    else if (s == "10x10") multiplier = 2;
    else if (s == "15x15") multiplier = 3;
    if (multiplier == 0) return;  // an unknown size pays nothing
    AggiungiStelle(tier * multiplier);
    const int earned = tier * multiplier;
    setLabel(stelleGuadagnateText, "+" + std::to_string(earned) + (earned == 1 ? " stella" : " stelle"));
    core::addToCount(scene(), core::keys::nPartiteCompletate, 1);
    if (s == core::keys::modeAvventura) {
        core::addToCount(scene(), core::keys::nPartiteCompletateAvventura, 1);
        return;
    }
    if (s == "10x10") show(X2, true);
    if (s == "15x15") show(X3, true);
    if (tier == 3) {
        const std::string dafare = core::keys::classicaDafare(s);
        core::addToCount(scene(), dafare, 1);
    }
}

}  // namespace board
