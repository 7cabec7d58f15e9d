// How the game reaches the advertising service a front end brought: found among the services by its
// type, its game identifier a setting, and videos and listeners that live no longer than their scene.
#pragma once

#include "economy/Adverts.hpp"
#include "engine/Scene.hpp"

#include <functional>
#include <string>

namespace economy {

// The name of the setting that holds the service's game identifier.
inline constexpr const char* kAdvertGameIdSetting = "advertGameId";

// Makes adverts the services' advertising service, stepped by the frame loop; one provided before
// is neither found nor stepped any more.
void provideAdverts(engine::Services& services, Adverts& adverts);
// The advertising service; null when the front end brought none.
Adverts* advertsOf(const engine::Services& services);
// The service's game identifier, a setting of the front end.
std::string advertGameId(const engine::Services& services);

// Shows a video advert; done runs in a later frame of this scene, and never once the scene is gone.
void showAdvert(engine::Scene& scene, const std::string& placement, std::function<void(AdResult)> done);
// Registers a listener with the advertising service for as long as the scene runs: it is taken off
// when the scene goes, and when owner (the behaviour that is the listener) is detached.
void addAdvertListener(engine::Scene& scene, AdvertListener& listener, const engine::Behaviour* owner = nullptr);
void removeAdvertListener(engine::Scene& scene, AdvertListener& listener);

}  // namespace economy
