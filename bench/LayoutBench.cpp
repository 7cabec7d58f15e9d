// A window turned while playing: the 15x15 board laid out again for landscape, then for portrait,
// and the frame that follows (which finds every moved object and draws again). And a zoomed 15x15 in
// a 450x800 picture: a finger's step of a drag, and of a pinch, each with the grid's place drawn
// again, as the window does. Goal: one frame, 16 ms.
#include "support/BenchBoard.hpp"
#include "platform/common/ZoomView.hpp"
#include "platform/headless/MemoryLog.hpp"
#include "platform/sdl/Offscreen.hpp"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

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

// pinch: each step changes the zoom (every letter and number laid out again at its new size);
// otherwise each step pans by a finger's move.
void zoomedSteps(benchmark::State& state, bool pinch) {
    bench::BenchBoard w;
    for (const char* object : {"B1x1", "tastoS", "tastoO", "tastoL", "tastoE", "B3x2", "tastoM", "tastoA"}) w.tap(object);
    engine::Scene& scene = *w.engine().scene();
    headless::MemoryLog log;
    sdl::OffscreenCanvas canvas(INCROCI_DATA_DIR, &log, 450, 800);
    std::string why;
    if (!canvas.ready(why)) throw std::runtime_error("bench/LayoutBench: " + why);
    common::ZoomView zoom;
    zoom.follow(scene, canvas.viewport());
    if (!zoom.available()) throw std::runtime_error("bench/LayoutBench: the 15x15 does not zoom at 450x800");
    const engine::Rect grid = scene.find("griglia")->rect;
    zoom.zoomAt(zoom.doubleTapZoom(), 200, 300);
    canvas.setLens(zoom.lens());
    canvas.draw(scene, w.engine().sceneGeneration());
    int i = 0;
    for (auto _ : state) {
        const float sign = (i++ / 8) % 2 ? 1.0f : -1.0f;
        if (pinch) zoom.zoomAt(zoom.zoom() * (sign > 0 ? 1.05f : 1 / 1.05f), 200, 300);
        else zoom.panBy(sign * 12, sign * 7);
        zoom.follow(scene, canvas.viewport());
        const common::ZoomLens lens = zoom.lens();
        canvas.setLens(lens);
        for (const common::PixelRect& p : lens.areasOf(canvas.viewport(), grid)) canvas.drawPixels(scene, p);
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
}

void BM_ZoomedBoard15x15Pan(benchmark::State& state) {
    zoomedSteps(state, false);
    state.SetLabel("a drag's step on the zoomed grid at 450x800: the grid drawn again");
}
BENCHMARK(BM_ZoomedBoard15x15Pan)->Unit(benchmark::kMillisecond);

void BM_ZoomedBoard15x15Pinch(benchmark::State& state) {
    zoomedSteps(state, true);
    state.SetLabel("a pinch's step at 450x800: the grid's texts laid out at the new size and drawn");
}
BENCHMARK(BM_ZoomedBoard15x15Pinch)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
