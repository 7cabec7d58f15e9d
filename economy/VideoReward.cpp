/*
 * Settles the debt flag of a rewarded video when the advertising service reports an end, paying at
 * most once each time the flag is set.
 */
#include "economy/VideoReward.hpp"

#include "core/Keys.hpp"
#include "core/SavedCount.hpp"
#include "economy/SceneAdverts.hpp"

namespace economy {

namespace {
constexpr int kReward = 2;
}

bool settleRewardedVideo(engine::Store& store, engine::Log* log, AdResult result) {
    // A failure may be that of a second video asked for while the owed one plays: it settles nothing.
    if (result == AdResult::Failed || store.getInt(core::keys::videoDaPagare) != 1) return false;
    // Cleared before paying, and for a skipped video too, so a second end reported for the same
    // debt stops at the check above.
    store.setInt(core::keys::videoDaPagare, 0);
    if (result == AdResult::Skipped) return false;
    core::addToCount(store, log, core::keys::stelle, kReward);
    return true;
}

VideoReward::VideoReward(engine::Services& services) : services_(services), adverts_(advertsOf(services)) {
    if (!adverts_ || !services_.store) return;
    if (services_.store->has(core::keys::videoDaPagare)) services_.store->setInt(core::keys::videoDaPagare, 0);
    adverts_->addListener(*this);
}

VideoReward::~VideoReward() {
    // The same two conditions under which the constructor registered this listener.
    if (adverts_ && services_.store) adverts_->removeListener(*this);
}

void VideoReward::onAdvertFinished(const std::string&, AdResult result) {
    if (services_.store) settleRewardedVideo(*services_.store, services_.log, result);
}

}  // namespace economy
