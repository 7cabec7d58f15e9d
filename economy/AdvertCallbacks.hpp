// The listener set of an advertising service and the callbacks waiting for the frame loop; both
// services keep one.
#pragma once

#include "economy/Adverts.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace economy {

class AdvertCallbacks {
public:
    void add(AdvertListener& listener);
    void remove(AdvertListener& listener);
    bool has(const AdvertListener& listener) const;
    std::size_t listeners() const { return listeners_.size(); }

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

}  // namespace economy
