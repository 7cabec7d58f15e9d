#include "economy/Adverts.hpp"

namespace economy {

// Places the banner by position code, with y growing downwards.
engine::Rect bannerArea(int code) {
    using engine::kSceneHeight, engine::kSceneWidth;
    // On a 720-wide scene these are 20, 40 and 60.
    const float left = 20, centre = (kSceneWidth - kBannerWidth) / 2, right = kSceneWidth - kBannerWidth - 20;
    // With a height of 1280 these are 20, 1180 and 590; the bottom row has no margin.
    const float top = 20, bottom = kSceneHeight - kBannerHeight, middle = (kSceneHeight - kBannerHeight) / 2;
    switch (code) {
        case 0: return {left, top, kBannerWidth, kBannerHeight};
        case 1: return {centre, top, kBannerWidth, kBannerHeight};
        case 2: return {right, top, kBannerWidth, kBannerHeight};
        case 3: return {left, bottom, kBannerWidth, kBannerHeight};
        case 5: return {right, bottom, kBannerWidth, kBannerHeight};
        case 6: return {centre, middle, kBannerWidth, kBannerHeight};
        // Code 4, kBannerBottomCentre, lands here too.
        default: return {centre, bottom, kBannerWidth, kBannerHeight};
    }
}

}  // namespace economy
