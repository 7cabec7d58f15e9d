/*
 * Fills the history panel from the store's records and pages through it. Carica parses the records
 * into voci_, writes the figures that calcolaStatistiche works out and goes back to the first
 * page; mostra then draws the rows and page controls from voci_ and inizio. The paging methods
 * only shift inizio and call mostra, which brings it back into range. voci_ stays oldest first,
 * the order the streak count needs, so mostra reads it from the end.
 */
#include "menu/Storico.hpp"

#include "engine/Calendar.hpp"
#include "engine/Scene.hpp"
#include "menu/StatisticheStorico.hpp"

#include <algorithm>

namespace menu {

namespace {

// The order must match indiceTaglia, since the same index picks the figures in taglie and the
// labels bound under these names.
const char* const kTaglie[3] = {"5x5", "10x10", "15x15"};

// The seconds are not padded, so 65 gives "1:5".
std::string tempo(int seconds) { return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60); }

}  // namespace

const engine::ClassInfo& Storico::Info() {
    // Built once, on the first call; later calls return the same object.
    static const engine::ClassInfo info = [] {
        engine::ClassBuilder<Storico> b;
        // The bound names count from 1 and the array from 0: storicoRiga1 is righe[0] and
        // storicoRiga10 is righe[9].
        for (size_t i = 0; i < kRigheStorico; ++i) b.field("storicoRiga" + std::to_string(i + 1), &Storico::righe, i);
        for (size_t t = 0; t < 3; ++t) {
            b.field(std::string("risolti") + kTaglie[t], &Storico::risolti, t);
            b.field(std::string("migliorTempo") + kTaglie[t], &Storico::migliorTempo, t);
            b.field(std::string("mediaTempo") + kTaglie[t], &Storico::mediaTempo, t);
        }
        b.field("serieGiorni", &Storico::serieGiorni)
            .field("serieRecord", &Storico::serieRecord)
            .field("storicoVuoto", &Storico::storicoVuoto)
            .field("storicoPagina", &Storico::storicoPagina)
            .field("storicoPiuVecchi", &Storico::storicoPiuVecchi)
            .field("storicoPiuRecenti", &Storico::storicoPiuRecenti)
            .field("inizio", &Storico::inizio)
            .op("Carica", &Storico::Carica)
            .op("StoricoPiuVecchi", &Storico::StoricoPiuVecchi)
            .op("StoricoPiuRecenti", &Storico::StoricoPiuRecenti);
        return b.build();
    }();
    return info;
}

std::string giornoItaliano(const std::string& iso) {
    static const char* const mesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu",
                                         "lug", "ago", "set", "ott", "nov", "dic"};
    const auto d = engine::Day::parse(iso);
    // Text that is not a date is shown as it was recorded, so a bad day does not cost the player
    // the row.
    if (!d) return iso;
    return std::to_string(d->day) + " " + mesi[d->month - 1] + " " + std::to_string(d->year);
}

std::string rigaStorico(const core::VoceStorico& v) {
    std::string stars;
    // There are three marks whatever the value: 2 gives "★★☆", and anything above 3 still gives
    // three full stars.
    for (int i = 1; i <= 3; ++i) stars += i <= v.stelle ? "★" : "☆";
    const std::string rivelate = v.rivelate == 1 ? "1 lettera rivelata" : std::to_string(v.rivelate) + " lettere rivelate";
    return (v.titolo.empty() ? v.scena : v.titolo) + "  " + stars + "\n" + giornoItaliano(v.giorno) + " · " +
           tempo(v.secondi) + " minuti · " + rivelate;
}

void Storico::Carica() {
    const engine::Store::Records records = scene().store().records();
    // The panel can be opened repeatedly, and without this each opening would add the same solves
    // again.
    voci_.clear();
    voci_.reserve(records.texts.size());
    // Starts from the records the store itself could not read and adds those leggi rejects. With 8
    // texts, one of them rejected, and 2 unreadable in the store, the warning says 3 of 10.
    size_t unreadable = records.unreadable;
    for (const std::string& text : records.texts) {
        if (auto v = core::VoceStorico::leggi(text)) voci_.push_back(std::move(*v));
        else ++unreadable;
    }
    if (unreadable > 0)
        scene().log().warning("menu/Storico: skipped " + std::to_string(unreadable) + " of " +
                              std::to_string(records.texts.size() + records.unreadable) +
                              " history records that could not be read (not written by this game)");

    const engine::Calendar* calendar = services().calendar;
    // Without a calendar a default Day stands in. Only serieGiorni depends on today; the figures
    // per size and the record streak come out the same.
    const StatisticheStorico s = calcolaStatistiche(voci_, calendar ? calendar->today() : engine::Day{});
    for (int t = 0; t < 3; ++t) {
        const CifreTaglia& c = s.taglie[t];
        setLabel(risolti[t], std::to_string(c.risolti));
        // Zero solves must be tested here, because a best time of 0 stands for nothing solved and
        // would otherwise show as "0:0".
        setLabel(migliorTempo[t], c.risolti ? tempo(c.migliore) : "—");
        setLabel(mediaTempo[t], c.risolti ? tempo(c.media) : "—");
    }
    setLabel(serieGiorni, std::to_string(s.serieGiorni));
    setLabel(serieRecord, std::to_string(s.serieRecord));
    inizio = 0;
    mostra();
}

void Storico::mostra() {
    const int n = static_cast<int>(voci_.size());
    // The upper limit is the start of the last page: 23 solves give 22 / 10 * 10 = 20, and 20
    // solves give 10, not an empty page at 20. With no solves it is 0.
    inizio = std::clamp(inizio, 0, std::max(0, (n - 1) / kRigheStorico * kRigheStorico));
    for (int i = 0; i < kRigheStorico; ++i) {
        // Counts back from the latest solve. With 23 solves and inizio 20, the third row has at =
        // 22 and shows voci_[0], the oldest; the rows after it are hidden and emptied.
        const int at = inizio + i;
        show(righe[i], at < n);
        setLabel(righe[i], at < n ? rigaStorico(voci_[n - 1 - at]) : "");  // the latest first
    }
    show(storicoVuoto, n == 0);
    show(storicoPiuRecenti, inizio > 0);
    show(storicoPiuVecchi, inizio + kRigheStorico < n);
    show(storicoPagina, n > kRigheStorico);
    setLabel(storicoPagina, std::to_string(inizio + 1) + "–" + std::to_string(std::min(n, inizio + kRigheStorico)) +
                                " di " + std::to_string(n));
}

void Storico::StoricoPiuVecchi() {
    // No limit is checked here: on the last page of 23 solves inizio goes from 20 to 30, and
    // mostra puts it back to 20.
    inizio += kRigheStorico;
    mostra();
}

void Storico::StoricoPiuRecenti() {
    inizio -= kRigheStorico;
    mostra();
}

}  // namespace menu
