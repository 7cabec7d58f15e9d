#include "economy/RewardedAdsButton.hpp"

#include "core/Keys.hpp"
#include "economy/SceneAdverts.hpp"
#include "economy/VideoReward.hpp"
#include "engine/Scene.hpp"

#include <algorithm>

namespace economy {

namespace {
const std::string kVideoPlacement = "rewardedVideo";

// The argument is left out of the comparison: two bindings that call the same operation on the
// same target and class count as one.
bool sameBinding(const engine::Binding& a, const engine::Binding& b) {
    return a.target == b.target && a.behaviourClass == b.behaviourClass && a.operation == b.operation;
}
}  // namespace

const engine::ClassInfo& RewardedAdsButton::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<RewardedAdsButton>()
                                              .field("gameId", &RewardedAdsButton::gameId)
                                              .field("myButton", &RewardedAdsButton::myButton)
                                              .field("myPlacementId", &RewardedAdsButton::myPlacementId)
                                              .op("ShowRewardedVideo", &RewardedAdsButton::ShowRewardedVideo)
                                              .build();
    return info;
}

// Start and OnDetach both build the binding here, so the one removed matches the one added as long
// as the object's name has not changed in between.
engine::Binding RewardedAdsButton::tapHandler() const {
    return {object().name, kClassName, "ShowRewardedVideo", engine::Argument::none()};
}

void RewardedAdsButton::Start() {
    if (!object().button) {
        scene().log().error("economy/RewardedAdsButton.cpp: " + object().name +
                            " has no button, so no video can be asked for from it");
        return;
    }
    myButton = &object();
    Adverts* ads = advertsOf(services());
    myButton->button->tappable = ads && ads->isReady(kVideoPlacement);
    // Attached again after a removal, it must not end up with two handlers: one tap, one video.
    auto& bindings = myButton->button->bindings;
    const engine::Binding mine = tapHandler();
    if (std::none_of(bindings.begin(), bindings.end(), [&](const engine::Binding& b) { return sameBinding(b, mine); }))
        bindings.push_back(mine);
    addAdvertListener(scene(), *this, this);
    if (gameId.empty()) gameId = advertGameId(services());
    if (ads) ads->initialise(gameId, true);
}

void RewardedAdsButton::OnDetach() {
    // The button no longer shows a video: it neither calls this component nor looks tappable.
    if (!myButton || !myButton->button) return;
    // Returning early above covers a component whose Start found no button: myButton was never set
    // there, so there is nothing to undo.
    const engine::Binding mine = tapHandler();
    std::erase_if(myButton->button->bindings, [&](const engine::Binding& b) { return sameBinding(b, mine); });
    myButton->button->tappable = false;
}

void RewardedAdsButton::ShowRewardedVideo() {
    Adverts* ads = advertsOf(services());
    if (!ads) return;
    addAdvertListener(scene(), *this, this);
    // Owed from now, so that its end pays it even when this scene is gone by then.
    engine::Store& store = scene().store();
    store.setInt(core::keys::videoDaPagare, store.getText(core::keys::dimensioneGriglia) != core::keys::modeAvventura ? 1 : 0);
    ads->show(myPlacementId);
}

void RewardedAdsButton::onAdvertReady(const std::string& placement) {
    if (placement == myPlacementId && myButton && myButton->button) myButton->button->tappable = true;
}

void RewardedAdsButton::onAdvertFinished(const std::string&, AdResult result) {
    engine::Store& store = scene().store();
    // Paid here unless the run's video reward, which hears every video first, has paid it already.
    settleRewardedVideo(store, services().log, result);
    switch (result) {
        case AdResult::Failed:
            scene().log().warning("The ad did not finish due to an error.");
            break;
        case AdResult::Finished:
            // In the adventure the map pays its own way (no video is owed there); the component stays registered.
            if (store.getText(core::keys::dimensioneGriglia) != core::keys::modeAvventura) {
                removeAdvertListener(scene(), *this);
            }
            break;
        case AdResult::Skipped:
            break;
    }
}

}  // namespace economy
