// What the house adverts look like: a full-screen video of the game (a crossword filling in, a
// countdown, "Salta") and a banner strip, as objects the renderer draws over the scene.
#pragma once

#include "engine/Scene.hpp"

#include <functional>
#include <string>

namespace common {

// The words of the house adverts, brought by the game: the front end knows none of its own.
struct HouseAdvertCopy {
    std::string banner;      // the banner's text
    std::string tag;         // the video's top line
    std::string skip;        // the skip button
    std::string title, subtitle;
    std::string invitation;  // the line under the countdown
    std::string showcase;    // the 25 letters the video's 5x5 square fills in, row by row
    std::function<std::string(int secondsLeft)> countdown;  // the countdown's line
};

class HouseAdvertView {
public:
    explicit HouseAdvertView(HouseAdvertCopy copy = {});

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

    HouseAdvertCopy copy_;
    engine::Services none_;  // the layer runs no behaviours and needs no service
    engine::Scene layer_;
    engine::Object* video_ = nullptr;
    engine::Object* banner_ = nullptr;
    engine::Object* seconds_ = nullptr;
    engine::Object* message_ = nullptr;
    engine::Object* cells_[25] = {};
};

}  // namespace common
