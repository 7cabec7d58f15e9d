/*
 * Builds the banner and the video screen once, as objects of a private layer, and afterwards only
 * changes their activity, colours, texts and the banner's place. The constructor keeps pointers to
 * the parts that change. playVideo derives the whole picture from elapsed time and length and
 * stores no progress, so it can be called with times in any order. Showing the video and drawing
 * its state are separate calls, so a caller starting a video draws time 0 as well, or the last
 * picture would still be there.
 */
#include "economy/HouseAdvertView.hpp"

#include "core/Palette.hpp"
#include "economy/Adverts.hpp"
#include "economy/HouseAdvertCopy.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace economy {

namespace {

const engine::Colour kGround{0.09f, 0.27f, 0.52f, 1};
using core::palette::kAccent;
using core::palette::kWhite;
using core::palette::kInk;
const engine::Colour kGridLine{0.15f, 0.15f, 0.18f, 1};
const engine::Colour kSelection{1.0f, 0.92f, 0.016f, 1};
const engine::Colour kPale{0.89f, 0.93f, 0.98f, 1};
const engine::Colour kSkipGround{1, 1, 1, 0.22f};
const engine::Colour kBannerGround{0.98f, 0.72f, 0.05f, 1};  // warm, so nobody takes it for a control

constexpr float kTypingShare = 0.8f;  // the letters are all in by this share of the video

namespace words = houseAdvert;

engine::Label label(const std::string& text, float size, engine::Colour colour, bool bold) {
    engine::Label l;
    l.setText(text);
    l.fontSize = size;
    l.colour = colour;
    l.bold = bold;
    return l;
}

}  // namespace

// Callers keep the address of the returned object in members such as banner_ and cells_, so these
// objects have to stay in layer_ as long as the view lives.
engine::Object& HouseAdvertView::add(const std::string& name, engine::Object* parent, engine::Rect rect,
                                     engine::Colour colour) {
    engine::Object& o = layer_.addObject(name, parent);
    o.rect = rect;
    o.colour = colour;
    return o;
}

// layer_ is built with none_, which is declared before it in the class and therefore already
// constructed; the two members must keep that order.
HouseAdvertView::HouseAdvertView() : layer_("pubblicita", none_) {
    // The banner first, so that a video covers it.
    engine::Object& b = add("banner", nullptr, bannerArea(kBannerBottomCentre), kBannerGround);
    b.image.emplace();
    b.image->cornerRadius = 14;
    b.label = label(words::kBanner, 28, kInk, true);
    b.setActive(false);
    banner_ = &b;
    engine::Object& v = add("video", nullptr, {0, 0, engine::kSceneWidth, engine::kSceneHeight}, kGround);
    v.image.emplace();
    v.image->blocksTaps = true;
    video_ = &v;
    engine::Object& tag = add("etichetta", &v, {30, 40, 460, 70}, kWhite);
    tag.label = label(words::kTag, 28, kPale, false);
    tag.label->align = engine::Align::Left;
    // The object's name is the very string HouseAdverts::press compares a tap with.
    engine::Object& skip = add(kSkip, &v, {510, 30, 180, 86}, kSkipGround);
    skip.image.emplace();
    skip.image->cornerRadius = 18;
    skip.label = label(words::kSkip, 34, kWhite, true);
    skip.button.emplace();
    add("titoloVideo", &v, {40, 150, 640, 110}, kWhite).label = label(words::kTitle, 84, kWhite, true);
    add("sottotitolo", &v, {40, 262, 640, 60}, kWhite).label = label(words::kSubtitle, 36, kPale, false);
    engine::Object& grid = add("grigliaVideo", &v, {106, 356, 508, 508}, kGridLine);
    grid.image.emplace();
    for (int i = 0; i < 25; ++i) {
        // Column is i % 5 and row is i / 5, 100 units apart: cell 7 is column 2, row 1, at x 310,
        // y 460. Cells are 96 wide, which leaves 4 units of the grid's colour between neighbours.
        const float x = 110 + (i % 5) * 100.0f, y = 360 + (i / 5) * 100.0f;
        engine::Object& cell = add("cellaVideo" + std::to_string(i), &grid, {x, y, 100 - 4, 100 - 4}, kWhite);
        cell.image.emplace();
        cell.label = label("", 56, kInk, true);
        cells_[i] = &cell;
    }
    engine::Object& dial = add("contoVideo", &v, {300, 915, 120, 120}, kWhite);
    dial.image.emplace();
    dial.image->cornerRadius = 60;
    dial.label = label("", 60, kAccent, true);
    seconds_ = &dial;
    message_ = &add("messaggioVideo", &v, {40, 1055, 640, 64}, kWhite);
    message_->label = label("", 32, kWhite, false);
    add("invitoVideo", &v, {40, 1130, 640, 60}, kWhite).label =
        label(words::kInvitation, 28, kPale, false);
    v.setActive(false);

    // Fills the empty labels with the picture at time 0. It writes through cells_, seconds_ and
    // message_, so it has to come after all of them are set.
    playVideo(0, 5);
}

void HouseAdvertView::showVideo(bool on) { video_->setActive(on); }
void HouseAdvertView::showBanner(bool on, int positionCode) {
    // The place is updated even when the banner is being hidden.
    banner_->rect = bannerArea(positionCode);
    banner_->setActive(on);
}
bool HouseAdvertView::videoShown() const { return video_->active; }
bool HouseAdvertView::bannerShown() const { return banner_->active; }

void HouseAdvertView::playVideo(float elapsed, float length) {
    // The lower bound keeps the division below away from zero when length is 0.
    const float typing = std::max(0.1f, length * kTypingShare);
    const std::string_view showcase = words::kShowcase;
    // With length 5 typing takes 4 seconds, so at 2 seconds 2 / 4 * 25 = 12.5 gives 12 letters.
    // The clamp holds the count at 25 for the rest of the video.
    const int typed = std::clamp(static_cast<int>(elapsed / typing * 25), 0, 25);
    for (int i = 0; i < 25; ++i) {
        const bool shown = i < typed && static_cast<size_t>(i) < showcase.size();
        cells_[i]->label->setText(shown ? std::string(1, showcase[static_cast<size_t>(i)]) : "");
        // The cell about to be filled is highlighted: cell 12 when 12 letters are in. At 25 no
        // index matches and the highlight is gone.
        cells_[i]->colour = (i == typed) ? kSelection : kWhite;
    }
    // Rounds up, so 0.5 seconds left still reads 1. Taking off 0.001 first stops a float remainder
    // such as 3.0001 from reading 4; past the end the result stays 0.
    const int left = std::max(0, static_cast<int>(std::ceil(length - elapsed - 1e-3f)));
    seconds_->label->setText(std::to_string(left));
    message_->label->setText(words::countdown(left));
}

}  // namespace economy
