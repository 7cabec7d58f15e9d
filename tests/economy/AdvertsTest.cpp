// The video button and the banner on the scripted advertising service, in a small scene that
// carries them as the menu does: rewards, results, readiness, the banner's routine, scene changes.
#include "app/HeadlessGame.hpp"
#include "app/Session.hpp"
#include "economy/BannerAdScript.hpp"
#include "economy/RewardedAdsButton.hpp"
#include "economy/SceneAdverts.hpp"
#include "engine/MemoryStore.hpp"
#include "support/TestGame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Plays a small scene with a video button and a banner against a scripted advertising service, so
// a test decides when the service is ready and how a video ends. Vetrina bundles devices, store,
// services and session; a test changes the store or the service first, calls start(), then taps,
// reports results and steps frames. Outcomes are read from the stars in the store, the service's
// journal and listeners, and the log. The last two tests leave the fixture's steps aside: one
// drives the game program with a script, the other compares button rectangles with the banner's.
constexpr const char* kFixtureData = INCROCI_SOURCE_DIR "/tests/fixtures/adverts";
const std::string kWarning = "The ad did not finish due to an error.";

// The test scene on a fresh game with 30 stars, after a classic size was chosen.
struct Vetrina {
    // Runs once all the members below exist but before any scene starts, so the scene finds the
    // identifier, the stars and the size already in place.
    Vetrina() {
        services.setSetting(economy::kAdvertGameIdSetting, "prova-id");
        store.setInt("stelle", 30);
        store.setText("dimensioneGriglia", "5x5");
    }
    // With firstFrame false the scene is started but not yet stepped, which lets a test change an
    // object before its first frame.
    void start(bool firstFrame = true) {
        std::string why;
        ASSERT_TRUE(engine().start("Vetrina", why)) << why;
        if (firstFrame) frame();
    }
    void frame(float dt = 1.0f / 60) { engine().frame(dt); }
    void tap(const std::string& name) {
        // A queued tap alone would not tell why nothing happened, so the button is first checked
        // to be reachable. The tap takes effect in the frame that follows.
        ASSERT_TRUE(engine::reachable(scene(), object(name))) << name << " cannot be tapped";
        engine().queue(engine::InputEvent::tap(name));
        frame();
    }
    // Taps the video button and lets the service report how the video ended.
    void watch(economy::AdResult result) {
        tap("AdsButton");
        ASSERT_TRUE(ads().videoOpen());
        ads().report(result);
        frame();
    }
    engine::Engine& engine() { return session.engine(); }
    engine::Scene& scene() { return *engine().scene(); }
    engine::Object& object(const std::string& name) { return *scene().find(name); }
    bool tappable(const std::string& name) { return object(name).button->tappable; }
    economy::ScriptedAdverts& ads() { return devices.adverts; }
    // Compares whole entries: "initialise prova-id" does not count "initialise prova-id test",
    // which keeps the banner's start apart from the button's.
    size_t count(const std::string& entry) { return std::count(ads().journal.begin(), ads().journal.end(), entry); }
    bool warned() { return std::find(devices.log.lines.begin(), devices.log.lines.end(), kWarning) != devices.log.lines.end(); }

    // The order matters: services is made from devices and the address of store, and session from
    // services. Members are destroyed in reverse, so the session goes before what it was built on.
    app::HeadlessGameDevices devices{nullptr, 7};
    engine::MemoryStore store;
    engine::Services services = devices.services(&store, false);
    app::Session session{services, kFixtureData};
};

// Inheriting from Vetrina gives each TEST_F a fresh game and lets it call the helpers without a
// prefix.
struct AdvertsTest : testing::Test, Vetrina {};

TEST_F(AdvertsTest, AFinishedVideoPaysTwoStarsAndTheNextOneTwoMore) {
    start();
    EXPECT_EQ(count("initialise prova-id test"), 1u) << "the button starts the service with the game's identifier";
    ASSERT_TRUE(tappable("AdsButton"));
    watch(economy::AdResult::Finished);
    EXPECT_EQ(store.getInt("stelle"), 32);
    EXPECT_FALSE(ads().listening(*scene().find<economy::RewardedAdsButton>())) << "a paid video unregisters the button";
    EXPECT_EQ(ads().listeners(), 1u) << "only the run's video reward listens on";
    // The first video unregistered the button, so this second payment proves that a tap registers
    // it anew.
    watch(economy::AdResult::Finished);
    EXPECT_EQ(store.getInt("stelle"), 34) << "the button registers again before each video";
    EXPECT_EQ(ads().shown, (std::vector<std::string>{"rewardedVideo", "rewardedVideo"}));
}

TEST_F(AdvertsTest, WhatEachEndOfAVideoDoes) {
    // One row per ending: the size in the store, the result reported, the stars expected from a
    // start of 30, whether the warning is logged, and whether the button is still registered
    // afterwards.
    struct Case {
        const char* size;
        economy::AdResult result;
        int stars;
        bool warning;
        bool stillListening;
    };
    const Case cases[] = {
        {"Avventura", economy::AdResult::Finished, 30, false, true},
        {"10x10", economy::AdResult::Skipped, 30, false, true},
        {"10x10", economy::AdResult::Failed, 30, true, true},
        {"", economy::AdResult::Finished, 32, false, false},  // no size ever chosen is not the adventure
    };
    for (const Case& c : cases) {
        // A game of its own for each row, since stars, log lines and listeners left by one row
        // would spoil the next.
        Vetrina t;
        t.store.setText("dimensioneGriglia", c.size);
        t.start();
        t.watch(c.result);
        const auto& button = *t.scene().find<economy::RewardedAdsButton>();
        EXPECT_EQ(t.store.getInt("stelle"), c.stars) << c.size << " " << int(c.result);
        EXPECT_EQ(t.warned(), c.warning) << c.size << " " << int(c.result);
        EXPECT_EQ(t.ads().listening(button), c.stillListening) << c.size << " " << int(c.result);
    }
}

TEST_F(AdvertsTest, TheButtonWaitsForAVideoOfItsOwnPlacement) {
    // Must come before start(), or the service would report its videos ready by itself and the
    // button would not have to wait.
    ads().reportReadyOnStart = false;
    start();
    EXPECT_FALSE(tappable("AdsButton"));
    ads().reportReady("interstitial");
    frame();
    EXPECT_FALSE(tappable("AdsButton")) << "a ready callback for another placement changes nothing";
    ads().reportReady("rewardedVideo");
    frame();
    EXPECT_TRUE(tappable("AdsButton"));
}

TEST_F(AdvertsTest, TheBannerIsPlacedAtTheBottomCentreThenShownOnceTheServiceHasStarted) {
    // The delay is set before the start so that the routine's first looks find the service not yet
    // started.
    ads().setInitialiseDelay(1.2f);
    start();
    EXPECT_EQ(count("initialise prova-id"), 1u) << "the banner starts the service without the test flag";
    for (int i = 0; i < 12; ++i) frame(0.1f);  // 1.2 s: the routine last looked at 1.0 s
    EXPECT_FALSE(ads().bannerShown());
    // Three more seconds, far longer than one wait of the routine, so the counts of 1 below also
    // show that the banner is not placed or shown again.
    for (int i = 0; i < 30; ++i) frame(0.1f);
    ASSERT_TRUE(ads().bannerShown());
    EXPECT_EQ(ads().bannerPlacement(), "adBanner");
    const auto& j = ads().journal;
    const auto placed = std::find(j.begin(), j.end(), "position 4"), shown = std::find(j.begin(), j.end(), "banner adBanner");
    // find gives the end of the journal for a missing entry, so a banner that was never placed
    // fails here too.
    EXPECT_LT(placed, shown) << "placed before it is shown";
    EXPECT_EQ(count("position 4"), 1u);
    EXPECT_EQ(count("banner adBanner"), 1u);

    tap("vai");
    EXPECT_EQ(scene().name(), "Altrove");
    EXPECT_FALSE(ads().bannerShown()) << "the banner leaves with its scene";
}

TEST_F(AdvertsTest, AHiddenHolderKeepsTheBannerAway) {
    store.setText("ads", "no");
    // The first frame is held back so that the holder is hidden before its routine can run.
    start(false);
    object("bannerAds").setActive(false);  // what the menu does on its first frame with "ads" = "no"
    for (int i = 0; i < 30; ++i) frame(0.1f);
    EXPECT_FALSE(ads().bannerShown());
    EXPECT_EQ(count("banner adBanner"), 0u);
    object("bannerAds").setActive(true);
    // Six frames make 0.6 s, enough for the waiting routine to look again and find its holder
    // active.
    for (int i = 0; i < 6; ++i) frame(0.1f);
    ASSERT_TRUE(ads().bannerShown()) << "shown at the routine's next look";
    object("bannerAds").setActive(false);
    frame();
    EXPECT_FALSE(ads().bannerShown()) << "hiding the holder takes the banner with it";
}

// The player watched it: the stars are paid whichever scene is up when it ends.
TEST_F(AdvertsTest, AVideoThatEndsAfterItsSceneIsLeftIsPaidAllTheSame) {
    struct Case {
        economy::AdResult result;
        const char* sizeMeanwhile;  // what the next scene wrote while the video played
        int stars;
    };
    // A finished video pays 2 stars, 30 to 32, even if the size becomes Avventura after the tap;
    // what counts is the size when the video was asked for.
    const Case cases[] = {
        {economy::AdResult::Finished, "5x5", 32},
        {economy::AdResult::Finished, "Avventura", 32},  // asked for in the menu, so paid as the menu's
        {economy::AdResult::Skipped, "5x5", 30},
        {economy::AdResult::Failed, "5x5", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.result)) + " " + c.sizeMeanwhile);
        Vetrina t;
        t.start();
        t.tap("AdsButton");
        ASSERT_TRUE(t.ads().videoOpen());
        // Leaves the scene while the video is still open, so the button that asked for it no
        // longer exists when the result arrives.
        t.tap("vai");
        ASSERT_EQ(t.scene().name(), "Altrove");
        EXPECT_EQ(t.ads().listeners(), 1u) << "the scene took its listeners with it; the run's video reward stays";
        // Written after the tap and before the result, the only moment at which it could wrongly
        // influence the payment.
        t.store.setText("dimensioneGriglia", c.sizeMeanwhile);
        t.ads().report(c.result);
        t.frame();
        EXPECT_EQ(t.store.getInt("stelle"), c.stars);
        EXPECT_FALSE(t.warned()) << "the warning is the button's, and the button is gone";
        t.ads().report(economy::AdResult::Finished);  // a second end of the same video pays nothing more
        t.frame();
        EXPECT_EQ(t.store.getInt("stelle"), c.stars);
    }
}

TEST_F(AdvertsTest, AnAdventureVideoIsOwedNothingWhereverItEnds) {
    store.setText("dimensioneGriglia", "Avventura");
    start();
    tap("AdsButton");
    tap("vai");
    // The reverse of the case above: the tap was made in the adventure, so changing to a paying
    // size before the end earns nothing and the stars stay at 30.
    store.setText("dimensioneGriglia", "5x5");
    ads().report(economy::AdResult::Finished);
    frame();
    EXPECT_EQ(store.getInt("stelle"), 30);
}

TEST(AdvertsRun, AVideoOwedWhenAnEarlierRunWasKilledIsNotPaid) {
    app::HeadlessGameDevices devices{nullptr, 7};
    engine::MemoryStore store;
    store.setInt("stelle", 30);
    store.setInt("incrociVideoDaPagare", 1);
    engine::Services services = devices.services(&store, false);
    // Building the session is enough to clear the leftover mark; no scene is started and no frame
    // runs.
    app::Session session{services, kFixtureData};
    EXPECT_EQ(store.getInt("incrociVideoDaPagare"), 0);
}

TEST_F(AdvertsTest, RemovedAndAttachedAgainByClassTheButtonShowsOneVideoPerTap) {
    start();
    engine::Object& button = object("AdsButton");
    // Counts the button's bindings to ShowRewardedVideo. If detaching left one behind, attaching
    // again would make two and a single tap could ask for two videos.
    auto handlers = [&] {
        return std::count_if(button.button->bindings.begin(), button.button->bindings.end(),
                             [](const engine::Binding& b) { return b.operation == "ShowRewardedVideo"; });
    };
    ASSERT_EQ(handlers(), 1);
    scene().detach(*button.behaviour("RewardedAdsButton"));  // as the menu's DestroyAdsButtonS does
    frame();
    EXPECT_EQ(handlers(), 0);
    EXPECT_FALSE(tappable("AdsButton"));
    EXPECT_EQ(ads().listeners(), 1u) << "only the run's video reward";

    ASSERT_NE(scene().attach(button, "RewardedAdsButton"), nullptr);  // CreateAdsButtonS
    frame();
    EXPECT_EQ(handlers(), 1);
    // The ready report came before this new behaviour existed, so it has to ask for the present
    // state and not wait for another report.
    EXPECT_TRUE(tappable("AdsButton")) << "a video is ready already";
    watch(economy::AdResult::Finished);
    EXPECT_EQ(ads().shown.size(), 1u);
    EXPECT_EQ(store.getInt("stelle"), 32);
    EXPECT_EQ(scene().attach(button, "Pubblicita"), nullptr);
}

// The script commands that stand in for the service: its start-up delay, its ready report, the results.
TEST(AdvertsScript, TheServiceIsDrivenFromAScript) {
    testing_support::TempDir dir;
    // Start-up takes 1 s: after 5 frames of 0.1 s the banner is still hidden, and after 12 more,
    // at 1.7 s, it is up. The button stays off until its placement is reported ready. Skipped
    // leaves 30 stars, failed logs the warning, finished pays two.
    const std::string script =
        "ad delay 1\nad autoready off\nframes 5 0.1\n"
        "expect tappable AdsButton = false\nexpect banner = hidden\n"
        "frames 12 0.1\nexpect banner = adBanner 4\nexpect tappable AdsButton = false\n"
        "ad ready rewardedVideo\nframe\nexpect tappable AdsButton = true\n"
        "tap AdsButton\nframe\nad skipped\nframe\nexpect get int stelle = 30\n"
        "tap AdsButton\nframe\nad failed\nframe\nlog\n"
        "tap AdsButton\nframe\nad finished\nframe\nget int stelle\n";
    std::string out;
    const int status = testing_support::runProgram(std::string(INCROCI_BINARY_DIR "/incroci --headless --store ") +
                                                       dir.file("s.db") + " --data " + kFixtureData +
                                                       " --scene Vetrina --script -",
                                                   script, &out);
    EXPECT_EQ(status, 0) << out;
    // Only the log and the last get print anything, so the whole output is one warning and 32; a
    // warning for the skipped video would show as an extra line.
    EXPECT_EQ(out, "log: " + kWarning + "\n32\n");
}

// The test scene and every scene of the game that shows a banner keep its place free of buttons,
// those of hidden panels too, so the banner never covers a key or a control.
TEST(AdvertsScenes, NoButtonLiesWhereTheBannerGoes) {
    const engine::Rect b = economy::bannerArea(economy::kBannerBottomCentre);
    for (const std::string& data : {std::string(kFixtureData), std::string(INCROCI_DATA_DIR)}) {
        // New devices, store and services for each data folder, while the session below replaces
        // the fixture's own so that it can read that folder.
        Vetrina game;
        app::Session session(game.services, data);
        for (const auto& entry : std::filesystem::directory_iterator(data + "/scenes")) {
            // The styles file lies among the scenes but is not one, so it is not started.
            if (entry.path().extension() != ".json" || entry.path().stem() == "styles") continue;
            std::string why;
            ASSERT_TRUE(session.engine().start(entry.path().stem().string(), why)) << why;
            const engine::Scene& scene = *session.engine().scene();
            if (!scene.find<economy::BannerAdScript>()) continue;
            for (const auto& o : scene.objects()) {
                if (!o->button) continue;
                const engine::Rect& r = o->rect;
                // The comparisons are strict, so rectangles that merely share an edge do not
                // overlap: a button ending at y 100 is clear of a banner that begins at y 100.
                const bool overlap = r.x < b.x + b.w && b.x < r.x + r.w && r.y < b.y + b.h && b.y < r.y + r.h;
                EXPECT_FALSE(overlap) << scene.name() << ": " << o->name << " lies under the banner";
            }
        }
    }
}

}  // namespace
