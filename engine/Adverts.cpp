/*
 * Computes the banner's rectangle from a position code and passes queued advert events on to the
 * registered listeners, in the order they were queued.
 */
#include "engine/Adverts.hpp"

#include <algorithm>

namespace engine {

Rect bannerArea(int code) {
    const float left = 20, centre = (kSceneWidth - kBannerWidth) / 2, right = kSceneWidth - kBannerWidth - 20;
    const float top = 20, bottom = kSceneHeight - kBannerHeight, middle = (kSceneHeight - kBannerHeight) / 2;
    switch (code) {
        case 0: return {left, top, kBannerWidth, kBannerHeight};
        case 1: return {centre, top, kBannerWidth, kBannerHeight};
        case 2: return {right, top, kBannerWidth, kBannerHeight};
        case 3: return {left, bottom, kBannerWidth, kBannerHeight};
        case 5: return {right, bottom, kBannerWidth, kBannerHeight};
        case 6: return {centre, middle, kBannerWidth, kBannerHeight};
        // Code 4 and any code outside 0 to 6 end up here, at the bottom centre.
        default: return {centre, bottom, kBannerWidth, kBannerHeight};
    }
}

void AdvertCallbacks::add(AdvertListener& l) {
    if (!has(l)) listeners_.push_back(&l);
}

void AdvertCallbacks::remove(AdvertListener& l) { std::erase(listeners_, &l); }

bool AdvertCallbacks::has(const AdvertListener& l) const {
    return std::find(listeners_.begin(), listeners_.end(), &l) != listeners_.end();
}

void AdvertCallbacks::deliver() {
    std::vector<Event> due;
    // Swapping empties the queue before any callback runs, so an event added to waiting_ during
    // delivery waits for the next call and the loop's own list does not change under it.
    due.swap(waiting_);
    for (const Event& e : due) {
        const std::vector<AdvertListener*> now = listeners_;  // a callback may add or remove listeners
        for (AdvertListener* l : now) {
            // A listener removed by an earlier callback is still in the copy and must be skipped;
            // one added meanwhile first hears the next event.
            if (!has(*l)) continue;
            switch (e.kind) {
                case Kind::Ready: l->onAdvertReady(e.text); break;
                case Kind::Error: l->onAdvertError(e.text); break;
                case Kind::Started: l->onAdvertStarted(e.text); break;
                case Kind::Finished: l->onAdvertFinished(e.text, e.result); break;
            }
        }
    }
}

}  // namespace engine
