// The 15x15 test puzzle on a fresh store in a temporary folder, for the benchmarks.
#pragma once

#include "app/Session.hpp"
#include "board/Game.hpp"
#include "core/SqliteStore.hpp"
#include "engine/Engine.hpp"
#include "platform/headless/HeadlessDevices.hpp"
#include "tests/support/TempFolder.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

// Runs the real session on headless devices. The temporary folder is the first member, so it is
// destroyed last, after the store that keeps its database file there.
class BenchBoard {
public:
    BenchBoard() {
        store_ = std::make_unique<core::SqliteStore>(dir_.file("incroci.db"), &devices_.log,
                                                     core::SqliteStoreOptions{std::chrono::milliseconds(0)});
        services_ = devices_.services(store_.get(), false);
        // Mode and size go in before the puzzle starts, because Game reads them back from the
        // store to build its cell and clock keys.
        store_->setText("modalita", "classica");
        store_->setText("dimensioneGriglia", "15x15");
        session_ = std::make_unique<app::Session>(services_, INCROCI_DATA_DIR,
                                                  INCROCI_DATA_DIR "/../tests/fixtures/puzzles");
        engine_ = &session_->engine();
        std::string why;
        if (!engine_->start("2classica15x15", why)) throw std::runtime_error("bench: " + why);
        engine_->frame(1.0f / 60);
    }
    ~BenchBoard() {
        // The session goes before the store, since its services hold a raw pointer to it.
        session_.reset();
        store_.reset();
    }

    engine::Engine& engine() { return *engine_; }
    core::SqliteStore& store() { return *store_; }
    core::SceneLibrary& library() { return session_->library(); }
    engine::Services& services() { return services_; }
    // Looked up afresh on each call and dereferenced directly, so the current scene must hold a
    // Game.
    board::Game& game() { return *engine_->scene()->find<board::Game>(); }
    // Queues the tap and then runs one whole frame, so a timing around this call includes that
    // frame's work.
    void tap(const std::string& object) {
        engine_->queue(engine::InputEvent::tap(object));
        engine_->frame(1.0f / 60);
    }

private:
    testsupport::TempFolder dir_;
    headless::HeadlessDevices devices_{nullptr, 7};
    engine::Services services_;
    std::unique_ptr<core::SqliteStore> store_;
    std::unique_ptr<app::Session> session_;
    engine::Engine* engine_ = nullptr;
};

}  // namespace bench
