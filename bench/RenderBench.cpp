// Drawing one frame of the board at 720x1280 with the software renderer, off screen: the steady frame
// (every texture already made) and the frame after a tap (a new clue laid out again). Goal and figures
// are in docs/performance.md, under "Front end".
#include "app/Registry.hpp"
#include "core/SceneLibrary.hpp"
#include "core/SqliteStore.hpp"
#include "engine/Engine.hpp"
#include "platform/headless/MemoryLog.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/headless/RecordingWebOpener.hpp"
#include "platform/headless/ScriptedAdverts.hpp"
#include "platform/headless/SeededRandom.hpp"
#include "platform/sdl/Offscreen.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The 15x15 test puzzle on a fresh store, a cell selected and a word typed.
class Board {
public:
    Board() {
        std::string pattern = (std::filesystem::temp_directory_path() / "incroci-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("bench/RenderBench: mkdtemp failed");
        dir_ = pattern;
        store_ = std::make_unique<core::SqliteStore>(dir_ + "/incroci.db", &log_,
                                                     core::SqliteStoreOptions{std::chrono::milliseconds(0)});
        registry_ = app::gameRegistry();
        library_ = std::make_unique<core::SceneLibrary>(INCROCI_DATA_DIR, registry_,
                                                        INCROCI_DATA_DIR "/../tests/fixtures/puzzles");
        services_.store = store_.get();
        services_.audio = &audio_;
        services_.adverts = &adverts_;
        services_.web = &web_;
        services_.log = &log_;
        services_.random = &random_;
        engine_ = std::make_unique<engine::Engine>(services_, *library_);
        std::string why;
        if (!engine_->start("2classica15x15", why)) throw std::runtime_error("bench/RenderBench: " + why);
        engine_->frame(1.0f / 60);
        for (const char* tap : {"B1x2", "tastoC", "tastoA", "tastoS", "tastoA", "B7x7"}) {
            engine_->queue(engine::InputEvent::tap(tap));
            engine_->frame(1.0f / 60);
        }
    }
    ~Board() {
        engine_.reset();
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    engine::Engine& engine() { return *engine_; }

private:
    std::string dir_;
    headless::MemoryLog log_;
    headless::RecordingAudio audio_;
    headless::ScriptedAdverts adverts_;
    headless::RecordingWebOpener web_{&log_};
    headless::SeededRandom random_{7};
    engine::Services services_;
    std::unique_ptr<core::SqliteStore> store_;
    engine::BehaviourRegistry registry_;
    std::unique_ptr<core::SceneLibrary> library_;
    std::unique_ptr<engine::Engine> engine_;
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
    for (auto _ : state) {
        clue->setText(clues[i++ % 2]);  // a new clue: laid out, shrunk to fit and rendered again
        canvas.draw(*e.scene(), e.sceneGeneration());
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
}
BENCHMARK(BM_DrawBoard15x15AfterATap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
