// Pays a rewarded video watched to the end into the store, whichever scene is up when it ends: the
// scene that asked for it may be gone by then (the player went on while it played). One for the run.
#pragma once

#include "economy/Adverts.hpp"
#include "engine/Services.hpp"

namespace economy {

// The end of a rewarded video: one that is owed ("incrociVideoDaPagare" 1) and finished pays
// 2 stars, a skipped one is owed nothing more. True when it paid.
bool settleRewardedVideo(engine::Store& store, engine::Log* log, AdResult result);

class VideoReward : public AdvertListener {
public:
    // Listens to the services' advertising service from now until it goes; a video owed by an earlier run,
    // killed while it played, was never watched to the end and is owed nothing.
    explicit VideoReward(engine::Services& services);
    ~VideoReward() override;
    VideoReward(const VideoReward&) = delete;
    VideoReward& operator=(const VideoReward&) = delete;

    void onAdvertFinished(const std::string& placement, AdResult result) override;

private:
    engine::Services& services_;
    Adverts* adverts_;  // the service it listens to, for the run
};

}  // namespace economy
