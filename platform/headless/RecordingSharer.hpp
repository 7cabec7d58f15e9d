// Sharing without a screen: the card is kept for scripts and tests to read, and nothing is written.
#pragma once

#include "engine/Share.hpp"

#include <optional>

namespace headless {

class RecordingSharer : public engine::Sharer {
public:
    void share(const engine::ShareCard& card, std::function<void(const engine::ShareOutcome&)> done) override {
        last = card;
        ++count;
        done({engine::ShareResult::Saved, "(headless) " + card.fileStem + ".png", ""});
    }
    std::optional<engine::ShareCard> last;
    int count = 0;
};

}  // namespace headless
