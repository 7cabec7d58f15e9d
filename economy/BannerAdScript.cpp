/*
 * Waits for the advertising service with a chain of scene timers, then shows one banner. Start
 * finds the service and begins the chain; check either shows the banner or books its own next run.
 * waiting_ marks a booked check and shown_ a banner on display, and either one turns a further
 * request into a no-op. Update, OnDetach and the destructor take the banner away through hide.
 */
#include "economy/BannerAdScript.hpp"

#include "economy/SceneAdverts.hpp"
#include "engine/Object.hpp"
#include "engine/Scene.hpp"

namespace economy {

namespace {
constexpr float kRetry = 0.5f;  // seconds of game time between two looks at the service
}

const engine::ClassInfo& BannerAdScript::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<BannerAdScript>()
                                              .field("gameId", &BannerAdScript::gameId)
                                              .field("placementId", &BannerAdScript::placementId)
                                              .field("testMode", &BannerAdScript::testMode)
                                              .op("CloseBannerWhenInitialized", &BannerAdScript::CloseBannerWhenInitialized)
                                              .op("ShowBannerWhenInitialized", &BannerAdScript::ShowBannerWhenInitialized)
                                              .build();
    return info;
}

BannerAdScript::~BannerAdScript() { hide(); }

void BannerAdScript::Start() {
    adverts_ = advertsOf(services());
    if (!adverts_) return;
    if (gameId.empty()) gameId = advertGameId(services());
    adverts_->initialise(gameId, false);
    ShowBannerWhenInitialized();
}

void BannerAdScript::ShowBannerWhenInitialized() {
    if (waiting_ || shown_ || !adverts_) return;  // one routine at a time, one banner per scene start
    check();
}

void BannerAdScript::check() {
    waiting_ = false;
    if (adverts_->isInitialised() && object().shown()) {
        // The position goes first, so the banner does not appear in an old place and then jump.
        adverts_->setBannerPosition(kBannerBottomCentre);
        adverts_->showBanner(placementId);
        shown_ = true;
        return;
    }
    waiting_ = true;
    // The weak_ptr does not keep the component alive, and it is tested before this is touched:
    // once alive_ is gone, the callback ends there.
    scene().after(kRetry, [this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired()) check();
    });
}

void BannerAdScript::Update() {
    // The holder hidden ("ads" = "no" in the menu) takes the banner away with it.
    if (shown_ && !object().shown()) hide();
}

void BannerAdScript::OnDetach() {
    hide();
    alive_.reset();
}

void BannerAdScript::CloseBannerWhenInitialized() {
    if (adverts_) adverts_->hideBanner(false);
    shown_ = false;
}

void BannerAdScript::hide() {
    // Clearing shown_ makes a repeat harmless: the destructor's call after OnDetach no longer
    // reaches the service.
    if (shown_ && adverts_) adverts_->hideBanner(false);
    shown_ = false;
}

}  // namespace economy
