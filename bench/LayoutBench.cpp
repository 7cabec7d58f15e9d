// A window turned while playing: the 15x15 board laid out again for landscape, then for portrait,
// and the frame that follows (which finds every moved object and draws again). Goal: one frame, 16 ms.
#include "support/BenchBoard.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_RelayoutBoard15x15(benchmark::State& state) {
    bench::BenchBoard w;
    w.tap("B2x14");
    engine::Scene& scene = *w.engine().scene();
    bool landscape = false;
    for (auto _ : state) {
        landscape = !landscape;
        scene.shapes().fit(scene, landscape ? 1080.0f / 700 : 450.0f / 800);
        w.engine().frame(1.0f / 60);
        benchmark::DoNotOptimize(w.engine().lookChanged());
    }
    state.SetLabel("one relayout of the whole board, its frame and the look compared");
}
BENCHMARK(BM_RelayoutBoard15x15)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
