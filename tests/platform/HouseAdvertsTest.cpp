// The window's house adverts on a clock of the test's own: ready a second after the game starts, the video's
// three ends, the countdown, and the banner at its place. Drawing and taps are in WindowPlayTest.
#include "economy/HouseAdverts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the adverts service frame by frame and compares what its listener heard, in order, with
// the expected lines. A House ties together a clock, a recording listener and the service: run()
// moves the clock and hands the service the same step, so no test waits in real time. A test calls
// initialise first and runs past the first second before it expects a video or a banner. A video's
// result is recorded as its number: 0 watched, 1 skipped, 2 failed.
struct Heard : economy::AdvertListener {
    std::vector<std::string> lines;
    void onAdvertReady(const std::string& p) override { lines.push_back("ready " + p); }
    void onAdvertError(const std::string&) override { lines.push_back("error"); }
    void onAdvertStarted(const std::string& p) override { lines.push_back("started " + p); }
    void onAdvertFinished(const std::string& p, economy::AdResult r) override {
        lines.push_back("finished " + p + " " + std::to_string(static_cast<int>(r)));
    }
};

struct House {
    explicit House(bool fails = false) : ads(options(fails)) { ads.addListener(heard); }
    economy::HouseAdvertsOptions options(bool fails) {
        economy::HouseAdvertsOptions o;
        o.everyVideoFails = fails;
        // The lambda holds the address of this House, so a House must stay where it was built: in
        // a copy the service would go on reading the old object's clock.
        o.clock = [this] { return now; };
        return o;
    }
    // Frames of a sixtieth of a second, the clock keeping pace.
    void run(float seconds) {
        // The added half rounds to the nearest frame: 0.9 seconds gives 54 frames, and a sixtieth
        // gives one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            now += 1.0 / 60;
            ads.deliver(1.0f / 60);
        }
    }
    const engine::Object& object(const std::string& name) const { return *ads.layer().find(name); }
    // now and heard stand before ads because members are built in this order and destroyed in
    // reverse, so the service never outlives its clock or listener.
    double now = 100;
    Heard heard;
    economy::HouseAdverts ads;
};

TEST(HouseAdverts, StartsAboutASecondAfterTheGameThenHasAVideoReady) {
    House h;
    h.ads.initialise("prova", true);
    h.run(0.9f);
    EXPECT_FALSE(h.ads.isInitialised());
    EXPECT_FALSE(h.ads.isReady("rewardedVideo"));
    h.run(0.2f);
    EXPECT_TRUE(h.ads.isInitialised());
    EXPECT_TRUE(h.ads.isReady("rewardedVideo"));
    EXPECT_FALSE(h.ads.isReady("adBanner"));
    EXPECT_EQ(h.heard.lines, (std::vector<std::string>{"ready rewardedVideo"}));
}

TEST(HouseAdverts, AVideoEndsWatchedSkippedOrFailed) {
    struct Case {
        bool fails;
        bool skip;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {false, false, {"started rewardedVideo", "finished rewardedVideo 0", "ready rewardedVideo"}},
        {false, true, {"started rewardedVideo", "finished rewardedVideo 1", "ready rewardedVideo"}},
        {true, false, {"error", "finished rewardedVideo 2"}},
    };
    for (const Case& c : cases) {
        House h(c.fails);
        h.ads.initialise("prova", true);
        h.run(1.1f);
        h.heard.lines.clear();
        h.ads.show("rewardedVideo");
        h.run(1.0f / 60);
        EXPECT_EQ(h.ads.videoOpen(), !c.fails);
        EXPECT_EQ(h.object("video").active, !c.fails);
        if (c.skip) h.ads.press("salta");
        // With the frame above this makes about 4.92 seconds, just short of five, so an unskipped
        // video is still open with 1 on its countdown.
        h.run(4.9f);
        if (!c.skip && !c.fails) {
            EXPECT_TRUE(h.ads.videoOpen()) << "a video lasts five seconds";
            EXPECT_EQ(h.object("contoVideo").text(), "1");
            h.run(0.2f);
        }
        EXPECT_FALSE(h.ads.videoOpen());
        EXPECT_FALSE(h.object("video").active);
        EXPECT_EQ(h.heard.lines, c.heard) << c.fails << c.skip;
    }
}

TEST(HouseAdverts, TheBannerShowsAtItsPlaceOnceTheServiceHasStarted) {
    House h;
    h.ads.initialise("prova", false);
    h.ads.setBannerPosition(economy::kBannerBottomCentre);
    // Asked for before the start and not again: the banner expected below comes from this one
    // request.
    h.ads.showBanner("adBanner");
    EXPECT_FALSE(h.object("banner").active) << "nothing to show before the service has started";
    h.run(1.1f);
    ASSERT_TRUE(h.object("banner").active);
    const engine::Rect r = h.object("banner").rect;
    EXPECT_EQ(r.y + r.h, engine::kSceneHeight);
    EXPECT_EQ(r.x + r.w / 2, engine::kSceneWidth / 2);
    h.ads.hideBanner(false);
    EXPECT_FALSE(h.object("banner").active);
}

}  // namespace
