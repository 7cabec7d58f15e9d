// The house adverts as the window and the page show them: their layer drawn over every scene, and
// the taps while a video covers the screen ("Salta").
#pragma once

#include "economy/HouseAdverts.hpp"
#include "platform/common/Overlay.hpp"

namespace app {

class HouseAdvertOverlay final : public common::Overlay {
public:
    explicit HouseAdvertOverlay(economy::HouseAdverts& adverts) : adverts_(adverts) {}
    const engine::Scene& layer() const override { return adverts_.layer(); }
    bool coversScreen() const override { return adverts_.videoOpen(); }
    void press(const std::string& object) override { adverts_.press(object); }

private:
    economy::HouseAdverts& adverts_;
};

}  // namespace app
