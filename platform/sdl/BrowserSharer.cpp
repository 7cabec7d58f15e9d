/*
 * Turns a share card into a PNG, hands it over under a request number, and matches the answer that
 * comes back to the callback stored under that number. share() puts the callback in waiting_,
 * answered() queues the outcome in answers_, and deliver() empties that queue and runs the
 * callbacks. A card that yields no picture, or a sharer with no hand-over, fails inside share()
 * itself, before a number is used up. Outside emscripten there is no default hand-over, so one
 * must be passed in.
 */
#include "platform/sdl/BrowserSharer.hpp"

#include "engine/Services.hpp"
#include "platform/sdl/PicturesFolderSharer.hpp"
#include "platform/sdl/ShareCardPicture.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace sdl {

#if defined(__EMSCRIPTEN__)

// web/share.js: shares or downloads the picture, then calls incroci_share_answered.
extern "C" void incroci_share_png(int request, const unsigned char* png, int length, const char* name,
                                  const char* title);

namespace {
BrowserSharer* answering = nullptr;  // the page's sharer, which the page's answers reach
}

// The page's answer: 1 shared, 2 downloaded (text: the file's name), 3 cancelled, else failed (text: why).
extern "C" EMSCRIPTEN_KEEPALIVE void incroci_share_answered(int request, int result, const char* text) {
    // An answer that comes after the sharer is destroyed has nobody to reach and is dropped.
    if (!answering) return;
    engine::ShareOutcome outcome;
    outcome.result = result == 1   ? engine::ShareResult::Shared
                     : result == 2 ? engine::ShareResult::Downloaded
                     : result == 3 ? engine::ShareResult::Cancelled
                                   : engine::ShareResult::Failed;
    if (outcome.result == engine::ShareResult::Downloaded) outcome.where = text ? text : "";
    if (outcome.result == engine::ShareResult::Failed) outcome.reason = std::string("web/share.js: ") + (text ? text : "");
    answering->answered(request, outcome);
}

#endif

BrowserSharer::BrowserSharer(engine::Log* log, HandOver handOver) : log_(log), handOver_(std::move(handOver)) {
#if defined(__EMSCRIPTEN__)
    if (!handOver_) {
        // The last sharer built without a hand-over gets the page's answers; one given its own
        // hand-over leaves the pointer alone.
        answering = this;
        handOver_ = [](int request, const std::vector<unsigned char>& png, const std::string& name,
                       const std::string& title) {
            incroci_share_png(request, png.data(), static_cast<int>(png.size()), name.c_str(), title.c_str());
        };
    }
#endif
}

BrowserSharer::~BrowserSharer() {
#if defined(__EMSCRIPTEN__)
    // A later sharer may have taken the pointer over, so only its present holder clears it.
    if (answering == this) answering = nullptr;
#endif
}

void BrowserSharer::share(const engine::ShareCard& card, std::function<void(const engine::ShareOutcome&)> done) {
    std::string error;
    const std::vector<unsigned char> png = shareCardPng(card, log_, error);
    if (png.empty() || !handOver_) {
        done({engine::ShareResult::Failed, "",
              "platform/sdl/BrowserSharer: " + (error.empty() ? std::string("no page to hand the card to") : error)});
        return;
    }
    const int request = nextRequest_++;
    // Stored before the hand-over, so that an answer given during that very call already finds its
    // request.
    waiting_[request] = std::move(done);
    handOver_(request, png, safeFileStem(card.fileStem) + ".png", card.title);
}

void BrowserSharer::answered(int request, const engine::ShareOutcome& outcome) {
    if (waiting_.count(request)) answers_.emplace_back(request, outcome);
}

void BrowserSharer::deliver() {
    // A caller may share again from its done: the answers are taken out first.
    std::vector<std::pair<int, engine::ShareOutcome>> ready;
    ready.swap(answers_);
    for (const auto& [request, outcome] : ready) {
        auto it = waiting_.find(request);
        if (it == waiting_.end()) continue;  // answered twice: the first answer counts
        auto done = std::move(it->second);
        // The entry goes before done runs, so a second answer to the same number later in ready
        // finds nothing to call.
        waiting_.erase(it);
        done(outcome);
    }
}

}  // namespace sdl
