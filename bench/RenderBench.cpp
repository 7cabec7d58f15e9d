// Drawing one frame of the board at 720x1280 with the software renderer, off screen: the steady frame
// (every texture already made), the frame after a tap (a new clue laid out again), a letter typed to
// its pixels, the clue list opened to its pixels; and the frame at
// rest, which the window runs without drawing. Each reports the heap allocations it made (the game's
// and SDL's). Goal and figures are in docs/performance.md, under "Front end".
#include "support/BenchBoard.hpp"
#include "economy/HouseAdvertView.hpp"
#include "platform/sdl/Offscreen.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// Every heap allocation of the program, counted: C++ new, and SDL's own through its memory functions.
std::atomic<long> allocations{0};

[[gnu::noinline]] void* acquire(std::size_t n) {
    ++allocations;
    return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void release(void* p) { std::free(p); }

void* operator new(std::size_t n) {
    if (void* p = acquire(n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }

namespace {

void* countedMalloc(size_t n) { ++allocations; return std::malloc(n); }
void* countedCalloc(size_t n, size_t size) { ++allocations; return std::calloc(n, size); }
void* countedRealloc(void* p, size_t n) { ++allocations; return std::realloc(p, n); }
const bool sdlCounted = SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, std::free) == 0;

// Allocations per iteration, as a counter beside the time.
class AllocationsPerFrame {
public:
    explicit AllocationsPerFrame(benchmark::State& state) : state_(state), start_(allocations.load()) {}
    ~AllocationsPerFrame() {
        state_.counters["allocations"] =
            benchmark::Counter(static_cast<double>(allocations.load() - start_), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& state_;
    long start_;
};

// The 15x15 test puzzle with a cell selected and a word typed.
class Board : public bench::BenchBoard {
public:
    Board() {
        for (const char* object : {"B1x2", "tastoC", "tastoA", "tastoS", "tastoA", "B7x7"}) tap(object);
    }
};

void requireCanvas(const sdl::OffscreenCanvas& canvas) {
    std::string why;
    if (!canvas.ready(why)) throw std::runtime_error("bench/RenderBench: " + why);
}

void BM_DrawBoard15x15(benchmark::State& state) {
    Board board;
    headless::MemoryLog log;
    sdl::OffscreenCanvas canvas(INCROCI_DATA_DIR, &log);
    requireCanvas(canvas);
    engine::Engine& e = board.engine();
    canvas.draw(*e.scene(), e.sceneGeneration());  // textures made once, as in the first frame
    AllocationsPerFrame counted(state);
    for (auto _ : state) {
        canvas.draw(*e.scene(), e.sceneGeneration());
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
}
BENCHMARK(BM_DrawBoard15x15)->Unit(benchmark::kMillisecond);

void BM_DrawBoard15x15AfterATap(benchmark::State& state) {
    Board board;
    headless::MemoryLog log;
    sdl::OffscreenCanvas canvas(INCROCI_DATA_DIR, &log);
    requireCanvas(canvas);
    engine::Engine& e = board.engine();
    engine::Object* clue = e.scene()->find("fraseText");
    if (!clue) throw std::runtime_error("bench/RenderBench: the board has no fraseText");
    const std::string clues[2] = {"Orizzontale: Un lungo fiume che attraversa la pianura\nVerticale: Si apre con la chiave",
                                  "Orizzontale: Il contrario di sempre\nVerticale: Lo si beve al mattino, ristretto o lungo"};
    canvas.draw(*e.scene(), e.sceneGeneration());
    int i = 0;
    AllocationsPerFrame counted(state);
    for (auto _ : state) {
        clue->setText(clues[i++ % 2]);  // a new clue: laid out, shrunk to fit and rendered again
        canvas.draw(*e.scene(), e.sceneGeneration());
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
}
BENCHMARK(BM_DrawBoard15x15AfterATap)->Unit(benchmark::kMillisecond);

// A letter typed, to its pixels: the key's tap runs through the engine frame (letter entry, the
// cursor's move, everything the board shows of it) and the frame is drawn. Twelve letters are typed
// along a row of the grid, then a cell at the start of the next row (rows 4 to 7) is tapped, untimed,
// as a player moves on to another word.
void BM_KeyToPixels15x15(benchmark::State& state) {
    Board board;
    headless::MemoryLog log;
    sdl::OffscreenCanvas canvas(INCROCI_DATA_DIR, &log);
    requireCanvas(canvas);
    engine::Engine& e = board.engine();
    canvas.draw(*e.scene(), e.sceneGeneration());
    int k = 0;
    AllocationsPerFrame counted(state);
    for (auto _ : state) {
        if (k % 12 == 0) {
            state.PauseTiming();
            board.tap("B1x" + std::to_string(4 + (k / 12) % 4));
            canvas.draw(*e.scene(), e.sceneGeneration());
            state.ResumeTiming();
        }
        e.queue(engine::InputEvent::tap(std::string("tasto") + char('A' + k++ % 26)));
        e.frame(1.0 / 60);
        canvas.draw(*e.scene(), e.sceneGeneration());
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
}
BENCHMARK(BM_KeyToPixels15x15)->Unit(benchmark::kMillisecond);

// The clue list of the 15x15 opened by its button, to its pixels: the tap, the frame and the drawing
// of thirteen rows laid out anew. It opens on the word being written, alternately on the first page
// (15 across) and a later one (2 down), so its rows change every time.
void BM_OpenClueList15x15(benchmark::State& state) {
    Board board;
    headless::MemoryLog log;
    sdl::OffscreenCanvas canvas(INCROCI_DATA_DIR, &log);
    requireCanvas(canvas);
    engine::Engine& e = board.engine();
    engine::Object* list = e.scene()->find("elencoDefinizioni");
    if (!list) throw std::runtime_error("bench/RenderBench: the board has no clue list");
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board.tap(k++ % 2 ? "B1x2" : "B2x14");
        if (k % 2 == 0) board.tap("B2x14");  // the selected cell again: down, on 2 down
        canvas.draw(*e.scene(), e.sceneGeneration());
        state.ResumeTiming();
        e.queue(engine::InputEvent::tap("apriDefinizioni"));
        e.frame(1.0 / 60);
        canvas.draw(*e.scene(), e.sceneGeneration());
        benchmark::DoNotOptimize(canvas.surface()->pixels);
        state.PauseTiming();
        if (!list->active) throw std::runtime_error("bench/RenderBench: the clue list did not open");
        board.tap("elencoChiudi");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenClueList15x15)->Unit(benchmark::kMillisecond);

// The window's house video over the board, played a sixtieth of a second per frame: a letter and
// the countdown change now and then, as when a player watches it.
void BM_DrawHouseVideo(benchmark::State& state) {
    Board board;
    headless::MemoryLog log;
    sdl::OffscreenCanvas canvas(INCROCI_DATA_DIR, &log);
    requireCanvas(canvas);
    engine::Engine& e = board.engine();
    economy::HouseAdvertView video;
    video.showVideo(true);
    float t = 0;
    for (auto _ : state) {
        t = t + 1.0f / 60 > 5 ? 0 : t + 1.0f / 60;
        video.playVideo(t, 5);
        canvas.draw(*e.scene(), e.sceneGeneration());
        canvas.renderer().drawOver(video.layer(), canvas.viewport());
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
}
BENCHMARK(BM_DrawHouseVideo)->Unit(benchmark::kMillisecond);

// What the window does on a frame in which nothing changes: the engine frame, and the comparison
// that finds nothing to draw.
void BM_FrameAtRest15x15(benchmark::State& state) {
    if (!sdlCounted) throw std::runtime_error("bench/RenderBench: SDL took its memory functions too early");
    Board board;
    engine::Engine& e = board.engine();
    e.lookChanged();
    AllocationsPerFrame counted(state);
    long drawn = 0;
    for (auto _ : state) {
        e.frame(1.0 / 60);
        drawn += e.lookChanged();  // the clock's label, once a second
    }
    state.counters["drawn"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameAtRest15x15)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
