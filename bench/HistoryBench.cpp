// The solve history with 10,000 records: opening its panel, and opening the store with them against
// the same store without them. Figures and goals are in docs/performance.md.
#include "core/VoceStorico.hpp"
#include "engine/Calendar.hpp"
#include "support/BenchBoard.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
const core::SqliteStoreOptions kNoThread{std::chrono::milliseconds(0)};

// Ten thousand solves, a few a day over years, with titles of the game's length.
void addRecords(engine::Store& store, int count) {
    const char* titles[] = {"Decollo", "Asso nella manica", "Sotto il saio", "Una notte in campeggio"};
    const char* sizes[] = {"5x5", "10x10", "15x15", "10x10"};
    for (int i = 0; i < count; ++i) {
        core::VoceStorico v;
        v.giorno = engine::Day::fromSerial(17000 + i / 3).iso();
        v.scena = std::to_string(i % 4 + 1) + "classica" + sizes[i % 4];
        v.titolo = titles[i % 4];
        v.dimensione = sizes[i % 4];
        v.modalita = "classica";
        v.secondi = 60 + i % 1500;
        v.controlla = 1 + i % 3;
        v.rivelate = i % 4;
        v.stelle = 1 + i % 3;
        store.appendRecord(v.testo());
    }
    store.commit();
}

// A tap on "Storico delle partite" in the profile, as one frame: the records read from the file,
// parsed, the figures and the streak worked out, the ten rows shown.
void BM_OpenHistoryPanel(benchmark::State& state) {
    bench::BenchBoard w;
    addRecords(w.store(), static_cast<int>(state.range(0)));
    w.store().checkpoint();
    w.store().setText("posizioneMenu", "profilo");
    w.store().setInt("tutorial", 0);
    std::string why;
    if (!w.engine().start("Menu", why)) state.SkipWithError(why.c_str());
    w.engine().frame(1.0f / 60);
    for (auto _ : state) {
        w.engine().queue(engine::InputEvent::call("", "Menu", "ApriStorico", {}));
        const auto start = Clock::now();
        w.engine().frame(1.0f / 60);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenHistoryPanel)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening a store of 2,000 keys (a well-played game) with no record and with 10,000.
void BM_OpenStoreWithRecords(benchmark::State& state) {
    testsupport::TempFolder folder;
    const std::string path = folder.file("incroci.db");
    {
        core::SqliteStore store(path, nullptr, kNoThread);
        for (int i = 0; i < 2000; ++i) {
            if (i % 2) store.setText("Griglia_" + std::to_string(i) + "_Lettera", std::string(1, static_cast<char>('A' + i % 26)));
            else store.setInt("Progresso_Livello_" + std::to_string(i), i);
        }
        addRecords(store, static_cast<int>(state.range(0)));
        store.checkpoint();
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        auto store = std::make_unique<core::SqliteStore>(path, nullptr, kNoThread);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        benchmark::DoNotOptimize(store->has("Progresso_Livello_0"));
    }
    state.counters["records"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenStoreWithRecords)->Arg(0)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
