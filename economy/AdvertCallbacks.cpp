/*
 * Holds events until deliver passes them to the registered listeners. Listeners are kept by
 * address and not owned, so each must be removed before it is destroyed.
 */
#include "economy/AdvertCallbacks.hpp"

#include <algorithm>

namespace economy {

void AdvertCallbacks::add(AdvertListener& l) {
    if (!has(l)) listeners_.push_back(&l);
}

void AdvertCallbacks::remove(AdvertListener& l) { std::erase(listeners_, &l); }

bool AdvertCallbacks::has(const AdvertListener& l) const {
    return std::find(listeners_.begin(), listeners_.end(), &l) != listeners_.end();
}

void AdvertCallbacks::deliver() {
    std::vector<Event> due;
    // Emptying the queue first keeps events added by callbacks out of the list being walked.
    due.swap(waiting_);
    for (const Event& e : due) {
        const std::vector<AdvertListener*> now = listeners_;  // a callback may add or remove listeners
        for (AdvertListener* l : now) {
            // The copy may still hold a listener removed during this event.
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

}  // namespace economy
