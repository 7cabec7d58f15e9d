// The page's sharer: the card's PNG goes to the page under a safe name, and the page's answers reach
// their callers only at the next frame's deliver(), once each, whenever and in whatever order they come.
#include "platform/sdl/BrowserSharer.hpp"

#include <gtest/gtest.h>

namespace {

struct HandedOver {
    int request;
    std::vector<unsigned char> png;
    std::string name, title;
};

engine::ShareCard card(const std::string& stem) {
    engine::ShareCard c;
    c.title = "Decollo";
    c.pattern = {"#....", ".....", "....#", ".....", "....."};
    c.lines = {"★★★", "Tempo: 0:15 minuti"};
    c.footer = "Incroci";
    c.fileStem = stem;
    return c;
}

TEST(BrowserSharer, AnswersReachTheirCallersAtTheNextFrameOnly) {
    std::vector<HandedOver> page;
    sdl::BrowserSharer* self = nullptr;
    sdl::BrowserSharer sharer(nullptr, [&](int request, const std::vector<unsigned char>& png, const std::string& name,
                                           const std::string& title) {
        page.push_back({request, png, name, title});
        // A download answers inside the hand-over: still not before the next frame.
        if (name.rfind("subito", 0) == 0) self->answered(request, {engine::ShareResult::Downloaded, name, ""});
    });
    self = &sharer;
    std::vector<std::string> told;
    auto tell = [&told](const std::string& who) {
        return [&told, who](const engine::ShareOutcome& o) {
            told.push_back(who + " " + std::to_string(static_cast<int>(o.result)) + " " + o.where);
        };
    };

    sharer.share(card("subito"), tell("a"));
    sharer.share(card("../sheet è"), tell("b"));
    ASSERT_EQ(page.size(), 2u);
    const std::vector<unsigned char> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_GE(page[0].png.size(), signature.size());
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), page[0].png.begin()));
    EXPECT_EQ(page[0].name, "subito.png");
    EXPECT_EQ(page[1].name, "sheet.png") << "only safe characters reach the download's name";
    EXPECT_EQ(page[1].title, "Decollo");
    EXPECT_TRUE(told.empty()) << "nothing is told from inside the page's call";

    sharer.deliver();
    EXPECT_EQ(told, (std::vector<std::string>{"a 2 subito.png"}));

    // The sheet's promise settles between frames; a second answer to it, or one to no request, is dropped.
    sharer.answered(page[1].request, {engine::ShareResult::Cancelled, "", ""});
    sharer.answered(page[1].request, {engine::ShareResult::Shared, "", ""});
    sharer.answered(999, {engine::ShareResult::Shared, "", ""});
    EXPECT_EQ(told.size(), 1u);
    sharer.deliver();
    sharer.deliver();
    EXPECT_EQ(told, (std::vector<std::string>{"a 2 subito.png", "b 3 "}));

    // A caller that shares again from its answer gets a new request, answered in a later frame.
    sharer.share(card("subito2"), [&](const engine::ShareOutcome&) { sharer.share(card("subito3"), tell("d")); });
    sharer.deliver();
    EXPECT_EQ(told.size(), 2u);
    sharer.deliver();
    EXPECT_EQ(told.back(), "d 2 subito3.png");
}

TEST(BrowserSharer, WithNoPageTheShareFailsAtOnce) {
    // Outside a browser no page takes the card: the failure is told at once, with its reason.
    sdl::BrowserSharer sharer(nullptr);
    engine::ShareOutcome got;
    sharer.share(card("x"), [&](const engine::ShareOutcome& o) { got = o; });
    EXPECT_EQ(got.result, engine::ShareResult::Failed);
    EXPECT_NE(got.reason.find("BrowserSharer"), std::string::npos) << got.reason;
}

}  // namespace
