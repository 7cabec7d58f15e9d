// What the notices about the device look like (engine/Notices.hpp): a strip across the top for those
// that last until their poster withdraws them, and a card over a dimmed screen, with "Ho capito",
// for the one the player must read. Objects the renderer draws over the scene and its overlay.
#pragma once

#include "engine/Notices.hpp"
#include "engine/Scene.hpp"

#include <string>

namespace sdl {

class NoticeView {
public:
    NoticeView();

    // Brings the layer in line with the notices; true when what it shows changed.
    bool update(const engine::Notices& notices);
    const engine::Scene& layer() const { return layer_; }
    // A card is up: taps go to the layer, and nothing reaches the game beneath it.
    bool waitsForTap() const;
    // The topic the card shows, which a tap on kOk dismisses.
    const std::string& cardTopic() const { return cardTopic_; }

    static constexpr const char* kOk = "avvisoOk";

private:
    engine::Object& add(const std::string& name, engine::Object* parent, engine::Rect rect, engine::Colour colour);

    engine::Services none_;  // the layer runs no behaviours and needs no service
    engine::Scene layer_;
    engine::Object* strip_ = nullptr;
    engine::Object* stripText_ = nullptr;
    engine::Object* screen_ = nullptr;
    engine::Object* cardText_ = nullptr;
    std::string cardTopic_;
    unsigned revision_ = 0;
    bool known_ = false;
};

}  // namespace sdl
