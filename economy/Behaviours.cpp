#include "economy/Behaviours.hpp"

#include "economy/BannerAdScript.hpp"
#include "economy/RewardedAdsButton.hpp"
#include "economy/Shop.hpp"
#include "economy/SoundsGame.hpp"

namespace economy {

void registerBehaviours(engine::BehaviourRegistry& r) {
    r.add(Shop::Info());
    r.add(SoundsGame::Info());
    r.add(RewardedAdsButton::Info());
    r.add(BannerAdScript::Info());
}

}  // namespace economy
