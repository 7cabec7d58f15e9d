// The rewarded-video button: tappable once a video is ready; a video watched to the end outside the
// adventure pays 2 stars. Attached at run time to the object `AdsButton` by the menu and the map.
#pragma once

#include "economy/Adverts.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"

#include <string>

namespace economy {

class RewardedAdsButton : public engine::Behaviour, public AdvertListener {
    INCROCI_BEHAVIOUR(RewardedAdsButton)

public:
    void Start() override;
    void OnDetach() override;

    // Registers as listener again (a finished video unregistered it), then shows myPlacementId.
    void ShowRewardedVideo();

    void onAdvertReady(const std::string& placement) override;
    void onAdvertFinished(const std::string& placement, AdResult result) override;

    std::string gameId;                        // empty: the front end's setting
    engine::Object* myButton = nullptr;        // the button of its own object, taken at Start
    std::string myPlacementId = "rewardedVideo";

private:
    engine::Binding tapHandler() const;
};

}  // namespace economy
