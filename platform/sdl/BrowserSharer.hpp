// Sharing in a browser page: the card's PNG goes to the page (web/share.js), which hands it to the
// browser's share sheet where the browser can share files, and offers it as a download elsewhere.
// The page answers later (the sheet is a promise); each answer reaches its caller at the start of
// the next frame, never from inside the page's JavaScript.
#pragma once

#include "engine/Share.hpp"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Log;
}

namespace sdl {

class BrowserSharer : public engine::Sharer {
public:
    // Hands a picture to the page: the request's number, the PNG, the file's name and the sheet's title.
    using HandOver = std::function<void(int request, const std::vector<unsigned char>& png, const std::string& name,
                                        const std::string& title)>;
    // handOver empty: the page's own (web/share.js), whose answers come through answered().
    explicit BrowserSharer(engine::Log* log, HandOver handOver = {});
    ~BrowserSharer() override;
    BrowserSharer(const BrowserSharer&) = delete;
    BrowserSharer& operator=(const BrowserSharer&) = delete;

    void share(const engine::ShareCard& card, std::function<void(const engine::ShareOutcome&)> done) override;
    // The page's answer to a request, kept for the next deliver(); an unknown request is dropped.
    void answered(int request, const engine::ShareOutcome& outcome);
    // Gives the answers that came to their callers, on the frame thread: the window's every frame.
    void deliver();

private:
    engine::Log* log_;
    HandOver handOver_;
    int nextRequest_ = 1;
    std::map<int, std::function<void(const engine::ShareOutcome&)>> waiting_;
    std::vector<std::pair<int, engine::ShareOutcome>> answers_;
};

}  // namespace sdl
