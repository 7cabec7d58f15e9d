#include "economy/SceneAdverts.hpp"

#include <memory>

namespace economy {

void provideAdverts(engine::Services& services, Adverts& adverts) {
    if (Adverts* before = advertsOf(services)) services.removeFrameService(*before);
    services.provide<Adverts>(&adverts);
    services.addFrameService(adverts);
}

Adverts* advertsOf(const engine::Services& services) { return services.find<Adverts>(); }

std::string advertGameId(const engine::Services& services) { return services.setting(kAdvertGameIdSetting); }

namespace {
// Hears the end of the next video, once, then lets its scene drop it.
struct OneShotAdvert : AdvertListener {
    std::function<void(AdResult)> done;
    std::function<void(OneShotAdvert&)> over;
    void onAdvertFinished(const std::string&, AdResult result) override {
        auto fn = std::move(done);
        over(*this);
        if (fn) fn(result);
    }
};
}  // namespace

void showAdvert(engine::Scene& scene, const std::string& placement, std::function<void(AdResult)> done) {
    Adverts* adverts = advertsOf(scene.services());
    if (!adverts) return;
    auto one = std::make_shared<OneShotAdvert>();
    one->done = std::move(done);
    one->over = [&scene](OneShotAdvert& self) { removeAdvertListener(scene, self); };
    addAdvertListener(scene, *one);
    scene.keep(one);  // freed with the scene, after its hooks have taken it off the service
    adverts->show(placement);
}

void addAdvertListener(engine::Scene& scene, AdvertListener& l, const engine::Behaviour* owner) {
    Adverts* adverts = advertsOf(scene.services());
    if (!adverts) return;
    adverts->addListener(l);
    // Off when its behaviour goes (which the scene's end also is), else when the scene goes: never
    // later, so no freed listener's address is left to match a newer one. Taking one off twice is harmless.
    auto off = [adverts, &l] { adverts->removeListener(l); };
    if (owner) scene.whenDetached(*owner, off);
    else scene.onLeave(off);
}

void removeAdvertListener(engine::Scene& scene, AdvertListener& l) {
    if (Adverts* adverts = advertsOf(scene.services())) adverts->removeListener(l);
}

}  // namespace economy
