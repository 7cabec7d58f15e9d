// How the front ends show the notices: a strip for those that last, a card with "Ho capito" that
// covers the screen for the one the player must read.
#include "platform/sdl/NoticeView.hpp"

#include <gtest/gtest.h>

namespace {

const engine::Object& object(const sdl::NoticeView& view, const std::string& name) {
    const engine::Object* o = view.layer().find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
}

TEST(NoticeView, ShowsLastingNoticesInAStripAndOneToReadOnACard) {
    engine::Notices notices;
    sdl::NoticeView view;
    EXPECT_TRUE(view.update(notices));
    EXPECT_FALSE(object(view, "avvisoStriscia").shown());
    EXPECT_FALSE(view.waitsForTap());

    notices.show("salvataggio", "Impossibile salvare i progressi: spazio esaurito.");
    EXPECT_TRUE(view.update(notices));
    EXPECT_FALSE(view.update(notices));  // nothing new: nothing to draw again
    EXPECT_TRUE(object(view, "avvisoStriscia").shown());
    EXPECT_EQ(object(view, "avvisoStrisciaTesto").label->text, "Impossibile salvare i progressi: spazio esaurito.");
    EXPECT_FALSE(view.waitsForTap());  // play goes on under it

    notices.tell("archivio", "Una copia è stata conservata come incroci.db.corrupt-20270103T120000Z.");
    notices.tell("registro", "Una copia del registro.");
    view.update(notices);
    EXPECT_TRUE(view.waitsForTap());
    EXPECT_TRUE(object(view, sdl::NoticeView::kOk).shown());
    EXPECT_TRUE(object(view, "avvisoSchermo").image->blocksTaps);
    EXPECT_EQ(view.cardTopic(), "archivio");
    EXPECT_EQ(object(view, "avvisoTesto").label->text,
              "Una copia è stata conservata come incroci.db.corrupt-20270103T120000Z.");

    notices.dismiss(view.cardTopic());
    view.update(notices);
    EXPECT_EQ(view.cardTopic(), "registro");
    notices.dismiss("salvataggio");  // only its poster takes a lasting notice away
    notices.dismiss("registro");
    view.update(notices);
    EXPECT_FALSE(view.waitsForTap());
    EXPECT_TRUE(object(view, "avvisoStriscia").shown());
    notices.withdraw("salvataggio");
    view.update(notices);
    EXPECT_FALSE(object(view, "avvisoStriscia").shown());
}

}  // namespace
