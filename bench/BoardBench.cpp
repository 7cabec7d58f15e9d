// The board's hot paths: a frame of the 15x15 scene, the restore, a completion, composing the scene.
#include "app/Registry.hpp"
#include "board/Game.hpp"
#include "core/SceneLibrary.hpp"
#include "core/SqliteStore.hpp"
#include "engine/Engine.hpp"
#include "platform/headless/MemoryLog.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

const std::string kPuzzles = std::string(INCROCI_DATA_DIR) + "/../tests/fixtures/puzzles";

struct World {
    World() {
        dir = std::filesystem::temp_directory_path() / ("incroci-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        store = std::make_unique<core::SqliteStore>((dir / "bench.db").string(), &log);
        registry = app::gameRegistry();
        library = std::make_unique<core::SceneLibrary>(INCROCI_DATA_DIR, registry, kPuzzles);
        services.store = store.get();
        services.log = &log;
        store->setText("modalita", "classica");
        store->setText("dimensioneGriglia", "15x15");
        engine = std::make_unique<engine::Engine>(services, *library);
        std::string why;
        if (!engine->start("2classica15x15", why)) std::abort();
        engine->frame(1.0f / 60);
        game = engine->scene()->find<board::Game>();
    }
    ~World() {
        engine.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    headless::MemoryLog log;
    std::unique_ptr<core::SqliteStore> store;
    engine::BehaviourRegistry registry;
    std::unique_ptr<core::SceneLibrary> library;
    engine::Services services;
    std::unique_ptr<engine::Engine> engine;
    board::Game* game = nullptr;
};

void BM_BoardFrame15x15(benchmark::State& state) {
    World w;
    for (auto _ : state) w.engine->frame(1.0f / 60);
    state.SetLabel("every Update of the 15x15 scene plus the store commit");
}
BENCHMARK(BM_BoardFrame15x15)->Unit(benchmark::kMicrosecond);

void BM_CaricaPrefab(benchmark::State& state) {
    World w;
    for (auto _ : state) w.game->CaricaPrefab();
}
BENCHMARK(BM_CaricaPrefab)->Unit(benchmark::kMicrosecond);

void BM_CompletionWithWipeAndCommit(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        state.PauseTiming();
        w.game->vittoriaBool = false;
        for (int i = 0; i < core::kCells; ++i)
            w.store->setText(w.game->cellKey(core::positionOf(i)), "A");
        w.store->commit();
        w.game->GetRisultato();
        w.game->risultatoCorretto = w.game->risultato;  // the grid matches: the completion runs
        state.ResumeTiming();
        w.game->GetRisultatoFinale();
        w.store->commit();
    }
}
BENCHMARK(BM_CompletionWithWipeAndCommit)->Unit(benchmark::kMicrosecond);

void BM_LoadComposed15x15(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        auto scene = w.library->load("2classica15x15", w.services);
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_LoadComposed15x15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
