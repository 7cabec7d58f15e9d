// The 15x15 test puzzle on a fresh store in a temporary folder, for the benchmarks.
#pragma once

#include "app/Registry.hpp"
#include "board/Game.hpp"
#include "core/SceneLibrary.hpp"
#include "core/SqliteStore.hpp"
#include "engine/Engine.hpp"
#include "platform/headless/HeadlessDevices.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

class BenchBoard {
public:
    BenchBoard() {
        std::string pattern = (std::filesystem::temp_directory_path() / "incroci-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("bench: cannot make a temporary folder");
        dir_ = pattern;
        store_ = std::make_unique<core::SqliteStore>(dir_ + "/incroci.db", &devices_.log,
                                                     core::SqliteStoreOptions{std::chrono::milliseconds(0)});
        registry_ = app::gameRegistry();
        library_ = std::make_unique<core::SceneLibrary>(INCROCI_DATA_DIR, registry_,
                                                        INCROCI_DATA_DIR "/../tests/fixtures/puzzles");
        services_ = devices_.services(store_.get(), false);
        store_->setText("modalita", "classica");
        store_->setText("dimensioneGriglia", "15x15");
        engine_ = std::make_unique<engine::Engine>(services_, *library_);
        std::string why;
        if (!engine_->start("2classica15x15", why)) throw std::runtime_error("bench: " + why);
        engine_->frame(1.0f / 60);
    }
    ~BenchBoard() {
        engine_.reset();
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    engine::Engine& engine() { return *engine_; }
    core::SqliteStore& store() { return *store_; }
    core::SceneLibrary& library() { return *library_; }
    engine::Services& services() { return services_; }
    board::Game& game() { return *engine_->scene()->find<board::Game>(); }
    void tap(const std::string& object) {
        engine_->queue(engine::InputEvent::tap(object));
        engine_->frame(1.0f / 60);
    }

private:
    std::string dir_;
    headless::HeadlessDevices devices_{nullptr, 7};
    engine::Services services_;
    std::unique_ptr<core::SqliteStore> store_;
    engine::BehaviourRegistry registry_;
    std::unique_ptr<core::SceneLibrary> library_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench
