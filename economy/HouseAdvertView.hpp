// What the house adverts look like, in the game's own words (HouseAdvertCopy): a full-screen video
// of the game (a crossword filling in, a countdown, "Salta") and a banner strip, as objects of a
// layer that the front end draws over the scene.
#pragma once

#include "engine/Scene.hpp"

#include <string>

namespace economy {

class HouseAdvertView {
public:
    HouseAdvertView();

    void showVideo(bool on);
    // The video at elapsed seconds of its length: letters typed so far, the seconds left.
    void playVideo(float elapsed, float length);
    void showBanner(bool on, int positionCode);

    const engine::Scene& layer() const { return layer_; }
    bool videoShown() const;
    bool bannerShown() const;
    // The object of the skip button, for taps.
    static constexpr const char* kSkip = "salta";

private:
    engine::Object& add(const std::string& name, engine::Object* parent, engine::Rect rect, engine::Colour colour);

    engine::Services none_;  // the layer runs no behaviours and needs no service
    engine::Scene layer_;
    engine::Object* video_ = nullptr;
    engine::Object* banner_ = nullptr;
    engine::Object* seconds_ = nullptr;
    engine::Object* message_ = nullptr;
    engine::Object* cells_[25] = {};
};

}  // namespace economy
