/*
 * Attaches, triggers and removes one behaviour on a button object, looking it up by class name on
 * each call so that no pointer to it is kept in between. A null button is ignored throughout.
 */
#include "core/VideoButton.hpp"

namespace core {

namespace {

constexpr const char* kVideoComponent = "RewardedAdsButton";

}  // namespace

void attachVideoButton(engine::Scene& scene, engine::Object* button) {
    if (button && !button->behaviour(kVideoComponent)) scene.attach(*button, kVideoComponent);
}

void showVideo(engine::Scene& scene, engine::Object* button) {
    if (!button) return;
    if (engine::Behaviour* video = button->behaviour(kVideoComponent))
        scene.call(*video, "ShowRewardedVideo", engine::Argument::none());
}

void removeVideoButton(engine::Scene& scene, engine::Object* button) {
    if (!button) return;
    if (engine::Behaviour* video = button->behaviour(kVideoComponent)) scene.detach(*video);
}

}  // namespace core
