/*
 * Keeps at most one notice per topic and raises a revision number when the list really changes.
 * show and tell share put and differ only in the dismissable flag; withdraw removes either kind,
 * dismiss only the dismissable.
 */
#include "engine/Notices.hpp"

#include <algorithm>

namespace engine {

void Notices::put(const std::string& topic, const std::string& text, bool dismissable) {
    auto it = std::find_if(shown_.begin(), shown_.end(), [&](const Notice& n) { return n.topic == topic; });
    if (it == shown_.end()) {
        shown_.push_back({topic, text, dismissable});
    } else {
        if (it->text == text && it->dismissable == dismissable) return;
        // Rewritten in place, so the notice keeps its position among the others.
        it->text = text;
        it->dismissable = dismissable;
    }
    ++revision_;
}

void Notices::show(const std::string& topic, const std::string& text) { put(topic, text, false); }
void Notices::tell(const std::string& topic, const std::string& text) { put(topic, text, true); }

void Notices::withdraw(const std::string& topic) {
    if (std::erase_if(shown_, [&](const Notice& n) { return n.topic == topic; }) > 0) ++revision_;
}

void Notices::dismiss(const std::string& topic) {
    if (std::erase_if(shown_, [&](const Notice& n) { return n.topic == topic && n.dismissable; }) > 0) ++revision_;
}

}  // namespace engine
