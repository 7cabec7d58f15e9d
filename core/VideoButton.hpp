// The rewarded-video component on a scene's `AdsButton`, reached by its class name, so that the menu
// and the map attach, ask and remove it without knowing the economy's code.
#pragma once

#include "engine/Scene.hpp"

namespace core {

void attachVideoButton(engine::Scene& scene, engine::Object* button);  // once: a second call adds nothing
void showVideo(engine::Scene& scene, engine::Object* button);
void removeVideoButton(engine::Scene& scene, engine::Object* button);

}  // namespace core
