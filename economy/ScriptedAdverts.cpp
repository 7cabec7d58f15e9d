/*
 * Simulates an advertising service whose start, ready placements and video endings are set by
 * calls from outside. Calls to initialise, show and the banner methods are written to the journal
 * before they take effect, so refused ones appear there too. deliver counts the start delay in
 * frame time, makes the ready report that is due, then hands over to callbacks_. A video stays
 * open until report ends it; time alone does not.
 */
#include "economy/ScriptedAdverts.hpp"

namespace economy {

namespace {
const std::string kVideo = "rewardedVideo";
}

void ScriptedAdverts::initialise(const std::string& gameId, bool testMode) {
    journal.push_back("initialise " + gameId + (testMode ? " test" : ""));
    // A service already running or starting keeps its state, and its wait is not begun again.
    if (initialised_ || asked_) return;
    asked_ = true;
    waited_ = 0;
    if (delay_ <= 0) start();
}

void ScriptedAdverts::start() {
    initialised_ = true;
    announce_ = true;
}

void ScriptedAdverts::setInitialiseDelay(float seconds) {
    delay_ = seconds;
    initialised_ = false;
    announce_ = false;
    asked_ = false;
    waited_ = 0;
    ready_.clear();
}

bool ScriptedAdverts::isReady(const std::string& placement) const {
    // Showing a placement does not take it out of ready_, so it can be shown again once the video
    // has ended.
    const bool loaded = ready_.count(placement) != 0 || (placement == kVideo && reportReadyOnStart);
    return initialised_ && playing_.empty() && loaded;
}

void ScriptedAdverts::reportReady(const std::string& placement) {
    ready_.insert(placement);
    callbacks_.ready(placement);
}

void ScriptedAdverts::show(const std::string& placement) {
    journal.push_back("show " + placement);
    shown.push_back(placement);
    if (!isReady(placement)) {
        // As a real service does: nothing to play is an error, and the video ends failed at once.
        callbacks_.error("no video of " + placement + " is ready");
        callbacks_.finished(placement, AdResult::Failed);
        return;
    }
    playing_ = placement;
    callbacks_.started(placement);
}

void ScriptedAdverts::report(AdResult r) {
    // With no video open there is nothing to end, and no callback is made.
    if (playing_.empty()) return;
    callbacks_.finished(playing_, r);
    playing_.clear();
}

void ScriptedAdverts::setBannerPosition(int code) {
    journal.push_back("position " + std::to_string(code));
    bannerPosition_ = code;
}

void ScriptedAdverts::showBanner(const std::string& placement) {
    journal.push_back("banner " + placement);
    bannerPlacement_ = placement;
    bannerShown_ = true;
}

void ScriptedAdverts::hideBanner(bool destroy) {
    journal.push_back(destroy ? "hide destroy" : "hide keep");
    bannerShown_ = false;
    if (destroy) bannerPlacement_.clear();
}

void ScriptedAdverts::deliver(float frameTime) {
    if (asked_ && !initialised_) {
        waited_ += frameTime;
        // The 1e-4 absorbs rounding in the summed frame times: with a delay of 0.5, a sum of
        // 0.49995 already starts the service.
        if (waited_ + 1e-4f >= delay_) start();
    }
    if (initialised_ && announce_) {
        // Cleared even when reportReadyOnStart is off, so switching that on later brings no late
        // report for this start.
        announce_ = false;
        if (reportReadyOnStart) callbacks_.ready(kVideo);
    }
    callbacks_.deliver();
}

double ScriptedAdverts::nextFrameIn() const {
    if (callbacks_.waiting() || (initialised_ && announce_)) return 0;
    // What is left of the wait: a delay of 2 with 0.5 waited gives 1.5.
    if (asked_ && !initialised_) return delay_ - waited_;
    return engine::kNoFrame;
}

}  // namespace economy
