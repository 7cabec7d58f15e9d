// The board at rest asks for one frame a second, the clock's, and an hour of such frames still reads
// an hour; a paused clock asks for none.
#include "BoardFixture.hpp"

#include "engine/FramePacing.hpp"

namespace {

// Runs the frames the scene asks for over the given seconds, as a window that sleeps between them
// would, each sleep exactly as long as planned; returns how many frames ran.
int restFor(testing_support::TestGame& game, double seconds) {
    constexpr double kPeriod = 1.0 / 60;
    int frames = 0;
    for (double t = 0;;) {
        const double wait = engine::pacing::waitBeforeNextFrame(game.scene().nextFrameIn(), 0, kPeriod);
        if (wait == engine::kNoFrame || t + wait > seconds) break;
        t += wait;
        game.frame(static_cast<float>(engine::pacing::frameTime(wait, wait, kPeriod)));
        ++frames;
    }
    return frames;
}

TEST_F(BoardTest, AnHourAtRestIsAFrameASecondAndReadsAnHour) {
    open15();
    const int frames = restFor(game, 3600);
    EXPECT_LE(frames, 3700) << "a frame a second, not sixty";
    EXPECT_EQ(store().getInt("tempo2classica15x15"), 3600);
    EXPECT_EQ(game.object("secondiText").text(), "60:0");
}

TEST_F(BoardTest, APausedClockAsksForNoFrame) {
    open5();
    game.tap("apriShop");
    game.frame();
    EXPECT_EQ(game.scene().nextFrameIn(), engine::kNoFrame);
    game.tap("chiudiShop");
    game.frame();
    EXPECT_LE(game.scene().nextFrameIn(), 1.0);
}

}  // namespace
