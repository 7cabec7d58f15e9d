// The banner advert: once the service has started, placed at the bottom centre and shown, once per
// scene start. It shows only while its own object (the scene's banner holder) is shown, and it
// leaves with its scene, so it never lies over another scene's keyboard or buttons.
#pragma once

#include "economy/Adverts.hpp"
#include "engine/Behaviour.hpp"

#include <memory>
#include <string>

namespace economy {

class BannerAdScript : public engine::Behaviour {
    INCROCI_BEHAVIOUR(BannerAdScript)

public:
    ~BannerAdScript() override;
    void Start() override;
    void Update() override;
    void OnDetach() override;

    // Hides the banner and keeps it loaded.
    void CloseBannerWhenInitialized();
    // Checks every 0.5 s of game time until the service has started, then places and shows the banner.
    void ShowBannerWhenInitialized();

    std::string gameId;  // empty: the front end's setting
    std::string placementId = "adBanner";
    bool testMode = false;  // kept for the scene's sake; the banner starts the service without it

private:
    void check();
    void hide();

    Adverts* adverts_ = nullptr;  // the service outlives every scene
    bool waiting_ = false;
    bool shown_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // a wait left behind after a removal does nothing
};

}  // namespace economy
