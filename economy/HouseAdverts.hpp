// The advertising service of the window and the page. There is no advert network there, and it says
// so: it shows the game's own adverts. Like a phone's advert library started with the app, it is
// ready about a second after the game starts, whoever asks first, then has a "rewardedVideo" ready;
// a video is a five-second showcase of the game with a countdown and "Salta"; the banner is a strip
// at its position. Everything it reports reaches the listeners from the frame loop; the front end
// draws its layer over the scene and sends it the taps while a video covers the screen.
#pragma once

#include "economy/AdvertCallbacks.hpp"
#include "economy/HouseAdvertView.hpp"
#include "engine/Services.hpp"

#include <functional>
#include <string>

namespace economy {

struct HouseAdvertsOptions {
    bool everyVideoFails = false;  // for trying the game's side of a failure (INCROCI_ADS_FAIL=1)
    double startDelay = 1.0;       // seconds of real time from the service's creation
    float videoLength = 5.0f;      // seconds of frames
    std::function<double()> clock;  // real seconds; the steady clock when not given
};

class HouseAdverts : public Adverts {
public:
    explicit HouseAdverts(HouseAdvertsOptions options = {}, engine::Log* log = nullptr);

    void initialise(const std::string& gameId, bool testMode) override;
    bool isInitialised() const override { return initialised_; }
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement) override;
    void addListener(AdvertListener& l) override { callbacks_.add(l); }
    void removeListener(AdvertListener& l) override { callbacks_.remove(l); }
    void setBannerPosition(int code) override;
    void showBanner(const std::string& placement) override;
    void hideBanner(bool destroy) override;
    void deliver(float frameTime) override;
    double nextFrameIn() const override;

    // A video covers the screen: taps go to it, not to the scene.
    bool videoOpen() const { return !playing_.empty(); }
    // A tap on an object of the advert's layer ("salta" skips the video).
    void press(const std::string& object);
    const engine::Scene& layer() const { return view_.layer(); }

private:
    void end(AdResult result);

    HouseAdvertsOptions options_;
    engine::Log* log_;
    AdvertCallbacks callbacks_;
    HouseAdvertView view_;
    bool asked_ = false;
    double createdAt_ = 0;
    bool initialised_ = false;
    std::string playing_;
    float elapsed_ = 0;
    int bannerPosition_ = kBannerBottomCentre;
    bool bannerWanted_ = false;
};

}  // namespace economy
