// The advertising service of the window and the page: the house adverts, and the overlay through
// which the front end shows them over every scene and sends them the taps while a video covers the
// screen ("Salta").
#pragma once

#include "economy/HouseAdverts.hpp"
#include "platform/common/Overlay.hpp"

#include <utility>

namespace app {

class WindowAdverts final : public common::Overlay {
public:
    WindowAdverts(economy::HouseAdvertsOptions options, engine::Log* log) : adverts_(std::move(options), log) {}
    economy::HouseAdverts& adverts() { return adverts_; }

    const engine::Scene& layer() const override { return adverts_.layer(); }
    bool coversScreen() const override { return adverts_.videoOpen(); }
    void press(const std::string& object) override { adverts_.press(object); }

private:
    economy::HouseAdverts adverts_;
};

}  // namespace app
