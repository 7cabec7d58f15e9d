// The headless advertising service, without a network: the script (or a test) says how long the
// service takes to start, which placements report ready, and how each video ends. Every call the
// game makes is written in a journal.
#pragma once

#include "economy/AdvertCallbacks.hpp"

#include <set>
#include <string>
#include <vector>

namespace economy {

class ScriptedAdverts : public Adverts {
public:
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

    // The script's controls. The service is running from the start, with a "rewardedVideo" ready.
    // This stops it: from now on it starts seconds of game time after the next initialise (0: at
    // once), and until then it is not initialised and nothing is ready.
    void setInitialiseDelay(float seconds);
    // Once running, the service has a "rewardedVideo" ready and reports it, unless this is off.
    bool reportReadyOnStart = true;
    // The placement can be shown from now on, and the ready callback says so in the next delivery.
    void reportReady(const std::string& placement);
    // The video being shown ends; its callback runs in the next delivery.
    void report(AdResult r);

    bool videoOpen() const { return !playing_.empty(); }
    bool bannerShown() const { return bannerShown_; }
    const std::string& bannerPlacement() const { return bannerPlacement_; }
    int bannerPosition() const { return bannerPosition_; }
    size_t listeners() const { return callbacks_.listeners(); }
    bool listening(const AdvertListener& l) const { return callbacks_.has(l); }

    // "initialise ID test", "show rewardedVideo", "position 4", "banner adBanner", "hide keep"...
    std::vector<std::string> journal;
    std::vector<std::string> shown;  // the placements asked to show, in order

private:
    void start();

    AdvertCallbacks callbacks_;
    float delay_ = 0;
    bool asked_ = false;       // initialise was called since the delay was set
    float waited_ = 0;
    bool initialised_ = true;
    bool announce_ = true;     // the ready report of a service that has just started is due
    std::set<std::string> ready_;
    std::string playing_;
    std::string bannerPlacement_;
    int bannerPosition_ = kBannerBottomCentre;
    bool bannerShown_ = false;
};

}  // namespace economy
