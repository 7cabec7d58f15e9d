/*
 * Hands the class description of each economy behaviour to the registry; every Info() returns a
 * reference to a function-local static, built on its first call.
 */
#include "economy/Behaviours.hpp"

#include "economy/BannerAdScript.hpp"
#include "economy/InterruttoreSuono.hpp"
#include "economy/RewardedAdsButton.hpp"
#include "economy/Shop.hpp"
#include "economy/SoundsGame.hpp"
#include "economy/SuonoComparsa.hpp"

namespace economy {

void registerBehaviours(engine::BehaviourRegistry& r) {
    r.add(Shop::Info());
    r.add(SoundsGame::Info());
    r.add(InterruttoreSuono::Info());
    r.add(SuonoComparsa::Info());
    r.add(RewardedAdsButton::Info());
    r.add(BannerAdScript::Info());
}

}  // namespace economy
