/*
 * Plays the game's own adverts as a small state machine stepped by deliver. A non-empty playing_
 * means a video is open: show sets it, and end clears it after a skip or the full length. Reports
 * go through callbacks_, while the picture is changed directly in view_. The start delay runs on
 * the options' clock, but a video advances by the frame times passed to deliver.
 */
#include "economy/HouseAdverts.hpp"

#include <chrono>

namespace economy {

namespace {
const std::string kVideo = "rewardedVideo";

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

HouseAdverts::HouseAdverts(HouseAdvertsOptions options, engine::Log* log)
    : options_(std::move(options)), log_(log) {
    // The clock must be filled in before the next line calls it, since calling an empty
    // std::function throws.
    if (!options_.clock) options_.clock = steadySeconds;
    createdAt_ = options_.clock();
}

void HouseAdverts::initialise(const std::string& gameId, bool testMode) {
    if (asked_) return;  // already starting, or started: nothing more to do
    asked_ = true;
    if (log_)
        log_->line("economy/HouseAdverts.cpp: no advert network; the game's own adverts stand in (game id " +
                   gameId + (testMode ? ", test mode" : "") + (options_.everyVideoFails ? ", every video fails" : "") +
                   ")");
}

bool HouseAdverts::isReady(const std::string& placement) const {
    // Nothing is ready while a video plays, so a second show reports a failure and leaves the
    // running video alone.
    return initialised_ && playing_.empty() && placement == kVideo;
}

void HouseAdverts::show(const std::string& placement) {
    if (options_.everyVideoFails || !isReady(placement)) {
        callbacks_.error(options_.everyVideoFails ? "the house adverts are set to fail every video (INCROCI_ADS_FAIL)"
                                                  : "no video of " + placement + " is ready");
        callbacks_.finished(placement, AdResult::Failed);
        return;
    }
    playing_ = placement;
    elapsed_ = 0;
    view_.playVideo(0, options_.videoLength);
    view_.showVideo(true);
    callbacks_.started(placement);
}

void HouseAdverts::press(const std::string& object) {
    if (object == HouseAdvertView::kSkip && videoOpen()) end(AdResult::Skipped);
}

void HouseAdverts::end(AdResult result) {
    // The report needs the placement's name, so it is made before playing_ is cleared.
    callbacks_.finished(playing_, result);
    playing_.clear();
    view_.showVideo(false);
    callbacks_.ready(kVideo);  // the next one is loaded at once: the house has plenty
}

void HouseAdverts::setBannerPosition(int code) {
    bannerPosition_ = code;
    view_.showBanner(bannerWanted_, bannerPosition_);
}

void HouseAdverts::showBanner(const std::string&) {
    bannerWanted_ = true;
    // Before the service has started only the wish is recorded here; deliver puts the banner up at
    // the start.
    view_.showBanner(initialised_, bannerPosition_);
}

void HouseAdverts::hideBanner(bool) {
    bannerWanted_ = false;
    view_.showBanner(false, bannerPosition_);
}

void HouseAdverts::deliver(float frameTime) {
    if (!initialised_ && options_.clock() - createdAt_ >= options_.startDelay) {
        initialised_ = true;
        callbacks_.ready(kVideo);
        if (bannerWanted_) view_.showBanner(true, bannerPosition_);
    }
    if (videoOpen()) {
        elapsed_ += frameTime;
        // The frame that reaches the length ends the video instead of drawing it again.
        if (elapsed_ >= options_.videoLength) end(AdResult::Finished);
        else view_.playVideo(elapsed_, options_.videoLength);
    }
    // Comes last, so that reports made earlier in this step can go out with it.
    callbacks_.deliver();
}

double HouseAdverts::nextFrameIn() const {
    if (callbacks_.waiting() || videoOpen()) return 0;  // the video's countdown moves every frame
    // The rest of the start delay: 0.25 seconds after creation, with a delay of 1, this is 0.75.
    if (!initialised_) return options_.startDelay - (options_.clock() - createdAt_);
    return engine::kNoFrame;
}

}  // namespace economy
