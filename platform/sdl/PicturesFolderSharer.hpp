// Sharing in the window: the card's picture is saved as a PNG in the player's pictures folder,
// under a new name each time (never over an existing file), and its path is told.
#pragma once

#include "engine/Share.hpp"

#include <string>

namespace engine {
class Log;
}

namespace sdl {

class PicturesFolderSharer : public engine::Sharer {
public:
    // folder empty: the player's pictures folder (PicturesFolder.hpp), looked up at each share.
    explicit PicturesFolderSharer(engine::Log* log, std::string folder = "") : log_(log), folder_(std::move(folder)) {}
    void share(const engine::ShareCard& card, std::function<void(const engine::ShareOutcome&)> done) override;

private:
    engine::Log* log_;
    std::string folder_;
};

// The stem with every character but ASCII letters, digits and '-' left out ("incroci" when nothing is left).
std::string safeFileStem(const std::string& stem);

}  // namespace sdl
