// Adverts without a network: a video stays open until the script says how it ended.
#pragma once

#include "engine/Services.hpp"

#include <functional>
#include <string>
#include <vector>

namespace headless {

class ScriptedAdverts : public engine::Adverts {
public:
    bool isReady(const std::string&) const override { return ready; }
    void show(const std::string& placement, std::function<void(engine::AdResult)> done) override {
        shown.push_back(placement);
        pending_ = std::move(done);
    }
    void showBanner(const std::string& placement) override { banner = placement; }
    void hideBanner() override { banner.clear(); }
    void deliver() override {
        if (!ended_ || !pending_) return;
        auto done = std::move(pending_);
        pending_ = nullptr;
        ended_ = false;
        done(result_);
    }

    bool videoOpen() const { return static_cast<bool>(pending_); }
    // The video being shown ends; its callback runs in the next frame.
    void report(engine::AdResult r) {
        result_ = r;
        ended_ = true;
    }

    bool ready = true;
    std::vector<std::string> shown;
    std::string banner;

private:
    std::function<void(engine::AdResult)> pending_;
    engine::AdResult result_ = engine::AdResult::Failed;
    bool ended_ = false;
};

}  // namespace headless
