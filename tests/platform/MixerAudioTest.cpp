// The sound device: without one the game is silent and says so once; with one, the game's own clips
// all load and each channel plays one clip at a time.
#include "platform/sdl/MixerAudio.hpp"

#include "platform/headless/MemoryLog.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using engine::AudioChannel;

// Picks the SDL sound driver for one test.
struct AudioDriver {
    // SDL reads the variable when the sound is opened, so this object must exist before open() is
    // called. Declared first in each test, it is also destroyed last, after the audio. The final 1
    // replaces a value already set.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// "nessuno" is not a driver SDL knows, so opening fails. The calls that follow must do nothing and
// add no second line to the log.
TEST(MixerAudioTest, WithNoDeviceTheGameIsSilentAndSaysSoOnce) {
    AudioDriver driver("nessuno");
    headless::MemoryLog log;
    sdl::MixerAudio audio(INCROCI_DATA_DIR "/audio", &log);
    EXPECT_FALSE(audio.open());
    audio.play(AudioChannel::Music, "menuTheme", true);
    audio.play(AudioChannel::Effects, "click", false);
    audio.stop(AudioChannel::Music);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no sound device"), std::string::npos) << log.lines[0];
}

// Mix_Playing(-1) counts the busy channels of the whole mixer. It stays at 1 after each of the
// three clips, so a new effect replaces the one before. Music is counted apart, and stopping the
// effects must leave it running.
TEST(MixerAudioTest, TheGamesClipsAllPlayOnTheirChannels) {
    AudioDriver driver("dummy");  // a device that plays into nothing
    headless::MemoryLog log;
    sdl::MixerAudio audio(INCROCI_DATA_DIR "/audio", &log);
    // On failure the log may be empty, so its size is checked before the first line is printed.
    ASSERT_TRUE(audio.open()) << (log.lines.empty() ? "" : log.lines[0]);
    audio.play(AudioChannel::Music, "menuTheme", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    for (const char* clip : {"click", "click2", "effettoStella"}) {
        audio.play(AudioChannel::Effects, clip, false);
        EXPECT_EQ(Mix_Playing(-1), 1) << clip << ": one effect at a time";
    }
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "an effect stopped the music";
    audio.stop(AudioChannel::Effects);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

// The request may arrive on either side of the opening, so nothing is checked before settle().
// Both orders must end with the music playing.
TEST(MixerAudioTest, MusicAskedForWhileTheDeviceIsLookedForStartsOnceItIsOpen) {
    AudioDriver driver("dummy");
    headless::MemoryLog log;
    sdl::MixerAudio audio(INCROCI_DATA_DIR "/audio", &log);
    audio.openInBackground();
    audio.play(AudioChannel::Music, "menuTheme", true);  // before or after the device is ready
    audio.settle();
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

// Sounds are asked for during and after the search, and open() is then tried again. All of it must
// leave a single line.
TEST(MixerAudioTest, WithNoDeviceTheSearchInTheBackgroundSaysSoOnce) {
    AudioDriver driver("nessuno");
    headless::MemoryLog log;
    sdl::MixerAudio audio(INCROCI_DATA_DIR "/audio", &log);
    audio.openInBackground();
    audio.play(AudioChannel::Music, "menuTheme", true);
    audio.settle();
    audio.play(AudioChannel::Effects, "click", false);
    EXPECT_FALSE(audio.open());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no sound device"), std::string::npos) << log.lines[0];
}

// The second request for the same clip must fail quietly, without repeating the line.
TEST(MixerAudioTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    AudioDriver driver("dummy");
    headless::MemoryLog log;
    sdl::MixerAudio audio(INCROCI_DATA_DIR "/audio", &log);
    ASSERT_TRUE(audio.open());
    audio.play(AudioChannel::Effects, "nonEsiste", false);
    audio.play(AudioChannel::Effects, "nonEsiste", false);
    EXPECT_EQ(Mix_Playing(-1), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("nonEsiste"), std::string::npos) << log.lines[0];
}

}  // namespace
