// The game's sounds: the theme on the music channel, the effects on theirs, each name its own clip.
#include "economy/SoundsGame.hpp"

#include "engine/Scene.hpp"

#include "platform/headless/MemoryLog.hpp"
#include "platform/headless/RecordingAudio.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AudioChannel;
using economy::SoundsGame;

class SoundsGameTest : public ::testing::Test {
protected:
    // The scene is built while the audio and log pointers are still unset; they are filled in
    // here, before the first call needs them. The scene takes over the SoundsGame, so the raw
    // pointer is good only as long as the scene lives.
    SoundsGameTest() : scene("Menu", services) {
        services.audio = &audio;
        services.log = &log;
        engine::Object& o = scene.addObject("suoni", nullptr);
        sounds = static_cast<SoundsGame*>(&scene.attach(o, std::make_unique<SoundsGame>()));
    }
    void call(const std::string& op, const std::string& name) {
        ASSERT_TRUE(scene.call(*sounds, op, engine::Argument::ofText(name)));
    }

    // The scene is declared after services because it is built from it, and after the audio and
    // the log so that it is destroyed before them.
    headless::RecordingAudio audio;
    headless::MemoryLog log;
    engine::Services services;
    engine::Scene scene;
    SoundsGame* sounds = nullptr;
};

// The names are compared as an ordered list, so moving a field fails the test just as renaming one
// does. The two channel fields must also have working defaults for a scene that does not set them.
TEST_F(SoundsGameTest, ItsFieldsComeInTheOrderScenesGiveThem) {
    std::vector<std::string> names;
    for (const auto& f : SoundsGame::Info().fields) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"audios", "audiosEffects", "menuTheme", "click", "click2",
                                               "effettoStella"}));
    EXPECT_EQ(sounds->audios, "music");
    EXPECT_EQ(sounds->audiosEffects, "effects");
}

// Only the theme loops; the effects play once. The record is cleared before each case, so exactly
// one entry shows that a call plays one clip and no more.
TEST_F(SoundsGameTest, EachNamePlaysItsClipOnItsChannel) {
    struct Case {
        const char* op;
        const char* name;
        AudioChannel channel;
        const char* clip;
        bool loop;
    } cases[] = {
        {"GetSound", "menuTheme", AudioChannel::Music, "menuTheme", true},
        {"GetSoundEffects", "click", AudioChannel::Effects, "click", false},
        {"GetSoundEffects", "click2", AudioChannel::Effects, "click2", false},
        {"GetSoundEffects", "effettoStella", AudioChannel::Effects, "effettoStella", false},
    };
    for (const auto& c : cases) {
        audio.played.clear();
        call(c.op, c.name);
        ASSERT_EQ(audio.played.size(), 1u) << c.name;
        EXPECT_EQ(audio.played[0].channel, c.channel) << c.name;
        EXPECT_EQ(audio.played[0].clip, c.clip) << c.name;
        EXPECT_EQ(audio.played[0].loop, c.loop) << c.name;
    }
}

// played keeps every call in order, while music and effects hold the clip now on each channel. The
// third call replaces click on the effects channel and must leave the theme where it is.
TEST_F(SoundsGameTest, ASecondEffectRestartsTheEffectsChannelWhileTheMusicGoesOn) {
    call("GetSound", "menuTheme");
    call("GetSoundEffects", "click");
    call("GetSoundEffects", "effettoStella");
    ASSERT_EQ(audio.played.size(), 3u);
    EXPECT_EQ(audio.played[2].channel, AudioChannel::Effects);
    EXPECT_EQ(audio.effects, "effettoStella");
    EXPECT_EQ(audio.music, "menuTheme") << "the effects cut the music off";
}

TEST_F(SoundsGameTest, AClipNamedByTheSceneIsTheOnePlayed) {
    // The name passed in selects a field, and the clip played is that field's value. The two are
    // equal by default, so only a changed value can show which of them is used.
    sounds->click = "click2";  // a scene may give another file for a name
    call("GetSoundEffects", "click");
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.played[0].clip, "click2");
}

TEST_F(SoundsGameTest, UnknownNamesAndNamesOfTheOtherChannelPlayNothing) {
    // The theme is started first so that a wrong call which stops or restarts the music would be
    // seen. With nothing playing, silence would prove less.
    call("GetSound", "menuTheme");
    const size_t before = audio.played.size();
    const std::pair<const char*, const char*> cases[] = {
        {"GetSound", "click"},              // an effect asked of the music
        {"GetSound", "effettoStella"},
        {"GetSound", "MenuTheme"},          // names are exact
        {"GetSoundEffects", "menuTheme"},   // the theme asked of the effects
        {"GetSoundEffects", "clic"},
        {"GetSoundEffects", ""},
    };
    for (const auto& [op, name] : cases) call(op, name);
    EXPECT_EQ(audio.played.size(), before);
    EXPECT_EQ(audio.music, "menuTheme") << "the music was changed or restarted";
    EXPECT_EQ(audio.effects, "");
    // An unknown sound name is ignored without a log line, unlike an unknown channel name.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SoundsGameTest, AChannelNameThatIsNoChannelIsLoggedAndPlaysNothing) {
    // The field is changed after the behaviour was attached, so the channel name has to be looked
    // up when the sound is played. The log line must quote the bad name, so that the faulty scene
    // value can be found.
    sounds->audiosEffects = "altoparlante";
    call("GetSoundEffects", "click");
    EXPECT_TRUE(audio.played.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("altoparlante"), std::string::npos) << log.lines[0];
}

}  // namespace
