// The menu: loading its scene (prefabs expanded, styles applied) and one of its frames.
#include "support/BenchBoard.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadMenu(benchmark::State& state) {
    bench::BenchBoard w;
    for (auto _ : state) {
        auto scene = w.library().load("Menu", w.services());
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_LoadMenu)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
    bench::BenchBoard w;
    // Set before start, so the key is already in the store when the scene starts.
    w.store().setText("posizioneMenu", "profilo");
    std::string why;
    // After SkipWithError the timed loop runs no iterations and the benchmark reports the reason.
    if (!w.engine().start("Menu", why)) state.SkipWithError(why.c_str());
    // One untimed frame first, so work done only on the menu's first frame stays out of the
    // figure.
    w.engine().frame(1.0f / 60);
    for (auto _ : state) w.engine().frame(1.0f / 60);
    state.SetLabel("the panel reopened, the profile's figures and the star counter refreshed, the store commit");
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
