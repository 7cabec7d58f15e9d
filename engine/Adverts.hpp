// The advertising service as the game sees it: rewarded videos by placement, one banner, and the
// callbacks that tell registered listeners how a video went, always run by the frame loop.
#pragma once

#include "engine/FramePacing.hpp"
#include "engine/Geometry.hpp"

#include <string>
#include <vector>

namespace engine {

enum class AdResult { Finished, Skipped, Failed };

// The service's banner position codes: 0, 1, 2 top left, centre, right; 3, 4, 5 bottom left,
// centre, right; 6 the middle of the screen.
inline constexpr int kBannerBottomCentre = 4;
// A banner's size in scene units (a phone's 320x50 banner on a 720-wide screen).
inline constexpr float kBannerWidth = 640, kBannerHeight = 100;
// The part of the 720x1280 scene a banner covers at a position code; an unknown code is bottom centre.
Rect bannerArea(int positionCode);

// What a component hears from the service once it is registered.
class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void onAdvertReady(const std::string& /*placement*/) {}
    virtual void onAdvertError(const std::string& /*message*/) {}
    virtual void onAdvertStarted(const std::string& /*placement*/) {}
    virtual void onAdvertFinished(const std::string& /*placement*/, AdResult /*result*/) {}
};

class Adverts {
public:
    virtual ~Adverts() = default;
    // Starts the service; calling it again does no harm.
    virtual void initialise(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialised() const = 0;
    // A video of the placement can be shown now.
    virtual bool isReady(const std::string& placement) const = 0;
    // Plays a video; its start and its end reach every registered listener in later frames.
    virtual void show(const std::string& placement) = 0;
    // The listeners are a set: adding one twice registers it once. Behaviours register through
    // Scene::addAdvertListener, so that their scene takes them off when it goes.
    virtual void addListener(AdvertListener& listener) = 0;
    virtual void removeListener(AdvertListener& listener) = 0;
    virtual void setBannerPosition(int positionCode) = 0;
    virtual void showBanner(const std::string& placement) = 0;
    // destroy false keeps the banner loaded, ready to show again.
    virtual void hideBanner(bool destroy) = 0;
    // Called by the frame loop once a frame, after the timed waits: time passes for the service
    // (frameTime seconds) and the callbacks due run, one after another, on this thread.
    virtual void deliver(float frameTime) = 0;
    // Seconds until the service needs a frame: callbacks waiting (0), a video playing, a start
    // expected; kNoFrame when it waits on nothing.
    virtual double nextFrameIn() const = 0;
};

// The listener set and the callbacks waiting for the frame loop; both services keep one.
class AdvertCallbacks {
public:
    void add(AdvertListener& listener);
    void remove(AdvertListener& listener);
    bool has(const AdvertListener& listener) const;
    size_t listeners() const { return listeners_.size(); }

    void ready(const std::string& placement) { waiting_.push_back({Kind::Ready, placement, AdResult::Failed}); }
    void error(const std::string& message) { waiting_.push_back({Kind::Error, message, AdResult::Failed}); }
    void started(const std::string& placement) { waiting_.push_back({Kind::Started, placement, AdResult::Failed}); }
    void finished(const std::string& placement, AdResult r) { waiting_.push_back({Kind::Finished, placement, r}); }

    // Runs the waiting callbacks in the order they came, each on the listeners registered at that
    // moment: one removed by an earlier callback is not called. Callbacks queued meanwhile wait a frame.
    void deliver();
    bool waiting() const { return !waiting_.empty(); }

private:
    enum class Kind { Ready, Error, Started, Finished };
    struct Event {
        Kind kind;
        std::string text;
        AdResult result;
    };
    std::vector<AdvertListener*> listeners_;  // in the order they came, each once
    std::vector<Event> waiting_;
};

}  // namespace engine
