/*
 * Builds two object trees once, a strip and a dimmed screen holding a card, and afterwards just
 * switches them on or off and replaces their text. update() does this when the revision of the
 * notices differs from the one it took last, so calling it often costs little. waitsForTap() and
 * cardTopic() report what the last update() chose, and are as fresh as that call.
 */
#include "platform/sdl/NoticeView.hpp"

#include "platform/common/OverlayLayer.hpp"

namespace sdl {

namespace {

const engine::Colour kStripGround{0.70f, 0.11f, 0.09f, 1};  // a warning, not one of the game's controls
const engine::Colour kDim{0, 0, 0, 0.55f};
const engine::Colour kCard{1, 1, 1, 1};
const engine::Colour kInk{0.1f, 0.1f, 0.12f, 1};
const engine::Colour kWhite{1, 1, 1, 1};
const engine::Colour kAccent{0.13f, 0.42f, 0.78f, 1};

}  // namespace

engine::Object& NoticeView::add(const std::string& name, engine::Object* parent, engine::Rect rect,
                                engine::Colour colour) {
    return common::addOverlayObject(layer_, name, parent, rect, colour);
}

NoticeView::NoticeView() : layer_("avvisi", none_) {
    engine::Object& strip = add("avvisoStriscia", nullptr, {0, 0, engine::kSceneWidth, 124}, kStripGround);
    strip.image.emplace();
    strip.setActive(false);
    strip_ = &strip;
    stripText_ = &add("avvisoStrisciaTesto", &strip, {16, 4, engine::kSceneWidth - 32, 116}, kWhite);
    stripText_->label = common::overlayLabel("", 25, kWhite, true);

    engine::Object& screen = add("avvisoSchermo", nullptr, {0, 0, engine::kSceneWidth, engine::kSceneHeight}, kDim);
    screen.image.emplace();
    screen.image->blocksTaps = true;
    screen.setActive(false);
    screen_ = &screen;
    engine::Object& card = add("avvisoCarta", &screen, {50, 380, 620, 500}, kCard);
    card.image.emplace();
    card.image->cornerRadius = 24;
    card.image->blocksTaps = true;
    // Rectangles are in scene units even for a child: the card starts at 50, 380 and its text at
    // 80, 410, which is 30 units inside it.
    cardText_ = &add("avvisoTesto", &card, {80, 410, 560, 330}, kInk);
    cardText_->label = common::overlayLabel("", 30, kInk, false);
    engine::Object& ok = add(kOk, &card, {210, 770, 300, 84}, kAccent);
    ok.image.emplace();
    ok.image->cornerRadius = 18;
    ok.label = common::overlayLabel("", 34, kWhite, true);
    ok.label->setText("Ho capito");
    ok.button.emplace();
}

bool NoticeView::update(const engine::Notices& notices) {
    // The revision starts at 0, which a real one may equal, so known_ lets the first call through
    // whatever the number.
    if (known_ && notices.revision() == revision_) return false;
    known_ = true;
    revision_ = notices.revision();
    std::string lasting;
    const engine::Notice* card = nullptr;
    for (const engine::Notice& n : notices.shown()) {
        if (n.dismissable) {
            if (!card) card = &n;  // one at a time, oldest first
        } else {
            // Lasting notices share the strip, one below the other: "A" and "B" become "A\nB".
            lasting += (lasting.empty() ? "" : "\n") + n.text;
        }
    }
    strip_->setActive(!lasting.empty());
    stripText_->label->setText(lasting);
    screen_->setActive(card != nullptr);
    cardText_->label->setText(card ? card->text : "");
    // Emptied along with the card, so a tap cannot find the topic of a notice that is gone.
    cardTopic_ = card ? card->topic : "";
    return true;
}

bool NoticeView::waitsForTap() const { return screen_->active; }

}  // namespace sdl
