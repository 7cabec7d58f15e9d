// The advertising service as the game sees it: rewarded videos by placement, one banner, and the
// callbacks that tell registered listeners how a video went, always run by the frame loop. Each
// front end brings one (the scripted adverts headless, the house adverts in the window and the page).
#pragma once

#include "engine/FrameService.hpp"
#include "engine/Geometry.hpp"

#include <string>

namespace economy {

enum class AdResult { Finished, Skipped, Failed };

// The service's banner position codes: 0, 1, 2 top left, centre, right; 3, 4, 5 bottom left,
// centre, right; 6 the middle of the screen.
inline constexpr int kBannerBottomCentre = 4;
// A banner's size in scene units (a phone's 320x50 banner on a 720-wide screen).
inline constexpr float kBannerWidth = 640, kBannerHeight = 100;
// The part of the 720x1280 scene a banner covers at a position code; an unknown code is bottom centre.
engine::Rect bannerArea(int positionCode);

// What a component hears from the service once it is registered.
class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void onAdvertReady(const std::string& /*placement*/) {}
    virtual void onAdvertError(const std::string& /*message*/) {}
    virtual void onAdvertStarted(const std::string& /*placement*/) {}
    virtual void onAdvertFinished(const std::string& /*placement*/, AdResult /*result*/) {}
};

// Stepped by the frame loop as one of its frame services (see provideAdverts in SceneAdverts.hpp).
class Adverts : public engine::FrameService {
public:
    // Starts the service; calling it again does no harm.
    virtual void initialise(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialised() const = 0;
    // A video of the placement can be shown now.
    virtual bool isReady(const std::string& placement) const = 0;
    // Plays a video; its start and its end reach every registered listener in later frames.
    virtual void show(const std::string& placement) = 0;
    // The listeners are a set: adding one twice registers it once. Behaviours register through
    // economy::addAdvertListener, so that their scene takes them off when it goes.
    virtual void addListener(AdvertListener& listener) = 0;
    virtual void removeListener(AdvertListener& listener) = 0;
    virtual void setBannerPosition(int positionCode) = 0;
    virtual void showBanner(const std::string& placement) = 0;
    // destroy false keeps the banner loaded, ready to show again.
    virtual void hideBanner(bool destroy) = 0;
    // Once a frame, after the timed waits: time passes for the service (frameTime seconds) and the
    // callbacks due run, one after another, on this thread.
    virtual void deliver(float frameTime) = 0;
    void frameStep(double frameTime) final { deliver(static_cast<float>(frameTime)); }
    // Seconds until the service needs a frame: callbacks waiting (0), a video playing, a start
    // expected; kNoFrame when it waits on nothing.
    double nextFrameIn() const override = 0;
};

}  // namespace economy
