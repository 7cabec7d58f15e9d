// The profile panel's figures, refreshed every frame while it is the remembered panel.
#include "MenuFixture.hpp"

namespace {

// The time is split into whole minutes and the rest, without padding: 125 is 2 * 60 + 5, so "2m :
// 5s". Minutes do not roll over into hours, so 3600 reads "60m : 0s". Zero means that no record
// exists and shows "nessuno".
TEST(Profile, BestTimeReadsMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* shown;
    } cases[] = {{125, "2m : 5s"}, {59, "0m : 59s"}, {3600, "60m : 0s"}, {0, "nessuno"}};
    for (const Case& c : cases) {
        MenuGame g;
        g.store.setInt("TempoSvoltoRecord", c.seconds);
        g.store.setInt("nPartiteCompletate", 6);
        g.store.setInt("nPartiteCompletateAvventura", 2);
        g.start();
        g.tap("vaiProfilo");  // the key is read on the next frame
        g.frame();
        EXPECT_TRUE(g.shown("profilo"));
        EXPECT_EQ(g.object("recordTempo").text(), c.shown) << c.seconds;
        EXPECT_EQ(g.object("partiteTotCompletate").text(), "6");
        EXPECT_EQ(g.object("partiteCompletateAvventura").text(), "2");
        EXPECT_EQ(g.object("numeroStelleProfilo").text(), "30");
    }
}

TEST(Profile, FiguresFollowTheStoreWhileOpen) {
    MenuGame g;
    g.store.setText("posizioneMenu", "profilo");
    g.start();
    // Changed after the start, so figures read only once would still show the old values. 61
    // seconds give "1m : 1s".
    g.store.setInt("stelle", 99);
    g.store.setInt("TempoSvoltoRecord", 61);
    g.frame();
    EXPECT_EQ(g.object("numeroStelleProfilo").text(), "99");
    EXPECT_EQ(g.object("recordTempo").text(), "1m : 1s");
}

}  // namespace
