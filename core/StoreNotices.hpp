// What the player is told, on screen and in Italian, about the saved-state store: progress that
// cannot be saved right now, a damaged store or log that was set aside at start.
#pragma once

#include "core/SqliteStore.hpp"
#include "engine/Notices.hpp"

#include <optional>
#include <string>

namespace core {

class StoreNotices {
public:
    // Failures are told once they have lasted this long: a commit that fails once and works at the
    // next frame is not worth a word.
    static constexpr double kPatience = 2.0;
    static constexpr const char* kSaving = "store.saving";
    static constexpr const char* kMovedAside = "store.movedAside";
    static constexpr const char* kDamagedLog = "store.damagedLog";

    // Tells at once, until tapped away, what opening the store set aside.
    StoreNotices(const SqliteStore& store, engine::Notices& notices);

    // After every frame's commit; now is the game's clock in seconds.
    void update(double now);

    // The texts, whole, for a kind of trouble and a file name.
    static std::string cannotSave(CommitTrouble trouble);
    static std::string movedAside(const std::string& keptAs);
    static std::string damagedLog(const std::string& keptAs);

private:
    const SqliteStore& store_;
    engine::Notices& notices_;
    std::optional<double> failingSince_;
};

}  // namespace core
