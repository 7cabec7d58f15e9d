// The board's hot paths: a frame of the 15x15 scene, the restore, a completion, the clue list, a
// letter and its undo, composing the scene.
#include "support/BenchBoard.hpp"

#include <benchmark/benchmark.h>

namespace {

// The board is built once, before the timed loop, so its setup isn't measured. Each iteration
// advances that same board by a sixtieth of a second, so state carries over from one to the next.
void BM_BoardFrame15x15(benchmark::State& state) {
    bench::BenchBoard w;
    for (auto _ : state) w.engine().frame(1.0f / 60);
    state.SetLabel("every Update of the 15x15 scene plus the store commit");
}
BENCHMARK(BM_BoardFrame15x15)->Unit(benchmark::kMicrosecond);

// Every pass restores onto the same game object, so all passes after the first run on a board
// already restored.
void BM_CaricaPrefab(benchmark::State& state) {
    bench::BenchBoard w;
    for (auto _ : state) w.game().CaricaPrefab();
}
BENCHMARK(BM_CaricaPrefab)->Unit(benchmark::kMicrosecond);

void BM_CompletionWithWipeAndCommit(benchmark::State& state) {
    bench::BenchBoard w;
    for (auto _ : state) {
        // Preparing the grid is untimed; the clock covers only GetRisultatoFinale and the commit
        // after it.
        state.PauseTiming();
        w.game().vittoriaBool = false;
        for (int i = 0; i < core::kCells; ++i)
            w.store().setText(w.game().cellKey(core::positionOf(i)), "A");
        // Flushes the letters just written, so the timed commit below doesn't pay for them.
        w.store().commit();
        // Must come before the copy, which would otherwise take the previous pass's risultato.
        w.game().GetRisultato();
        w.game().risultatoCorretto = w.game().risultato;  // the grid matches: the completion runs
        state.ResumeTiming();
        w.game().GetRisultatoFinale();
        w.store().commit();
    }
}
BENCHMARK(BM_CompletionWithWipeAndCommit)->Unit(benchmark::kMicrosecond);

// Opening the 15x15's clue list: the rows filled for the word being written, the filled words found.
void BM_ApriElencoDefinizioni15x15(benchmark::State& state) {
    bench::BenchBoard w;
    w.tap("B2x14");
    for (auto _ : state) {
        w.game().ApriElencoDefinizioni();
        w.game().ChiudiElencoDefinizioni();
    }
}
BENCHMARK(BM_ApriElencoDefinizioni15x15)->Unit(benchmark::kMicrosecond);

// A letter and its undo, as the board runs them: entry, cursor, the step recorded and taken back.
void BM_LetterAndAnnulla15x15(benchmark::State& state) {
    bench::BenchBoard w;
    w.tap("B1x4");
    for (auto _ : state) {
        w.game().BottoneScelta("A");
        w.game().Annulla();
    }
}
BENCHMARK(BM_LetterAndAnnulla15x15)->Unit(benchmark::kMicrosecond);

void BM_LoadComposed15x15(benchmark::State& state) {
    bench::BenchBoard w;
    for (auto _ : state) {
        // The scene is released at the end of each pass, so its destruction is timed along with
        // the load.
        auto scene = w.library().load("2classica15x15", w.services());
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_LoadComposed15x15)->Unit(benchmark::kMillisecond);

// The first puzzle of a run also reads the template and expands its prefabs: the cost paid once.
void BM_LoadComposed15x15FirstOfTheRun(benchmark::State& state) {
    bench::BenchBoard w;
    for (auto _ : state) {
        // A new session each pass keeps its library from reusing an earlier load; building and
        // destroying the session is timed too.
        app::Session fresh(w.services(), INCROCI_DATA_DIR, INCROCI_DATA_DIR "/../tests/fixtures/puzzles");
        auto scene = fresh.library().load("2classica15x15", w.services());
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_LoadComposed15x15FirstOfTheRun)->Unit(benchmark::kMillisecond);

void BM_LoadAvvio(benchmark::State& state) {
    bench::BenchBoard w;
    for (auto _ : state) {
        auto scene = w.library().load("Avvio", w.services());
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_LoadAvvio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
