/*
 * Turns a sound name into a clip and a channel and starts it, unless the stored setting has sound
 * off. GetSound and GetSoundEffects match the name against fixed words and pass the matching
 * fields on to play, which makes every check before it reaches the audio service.
 */
#include "economy/SoundsGame.hpp"

#include "core/Keys.hpp"
#include "engine/Scene.hpp"

namespace economy {

const engine::ClassInfo& SoundsGame::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<SoundsGame>()
                                              .field("audios", &SoundsGame::audios)
                                              .field("audiosEffects", &SoundsGame::audiosEffects)
                                              .field("menuTheme", &SoundsGame::menuTheme)
                                              .field("click", &SoundsGame::click)
                                              .field("click2", &SoundsGame::click2)
                                              .field("effettoStella", &SoundsGame::effettoStella)
                                              .op("GetSound", &SoundsGame::GetSound)
                                              .op("GetSoundEffects", &SoundsGame::GetSoundEffects)
                                              .build();
    return info;
}

// An unknown name gives nullopt instead of a default channel, so that play can log it and refuse.
// The match is exact: "Music" is not found.
std::optional<engine::AudioChannel> SoundsGame::channel(const std::string& name) const {
    if (name == "music") return engine::AudioChannel::Music;
    if (name == "effects") return engine::AudioChannel::Effects;
    return std::nullopt;
}

void SoundsGame::play(const std::string& channelName, const std::string& clip, bool loop) {
    engine::Audio* audio = services().audio;
    if (!audio) return;
    const engine::Store* store = services().store;
    // A missing store counts as sound on. This test comes before the channel lookup, so a wrong
    // channel name is logged only while sound is on.
    if (store && store->getInt(core::keys::suonoSpento) == 1) return;  // the player turned sound off
    const auto c = channel(channelName);
    if (!c) {
        scene().log().warning("economy/SoundsGame.cpp: on " + object().name + ", '" + channelName +
                              "' is not a sound channel (music or effects); '" + clip + "' not played");
        return;
    }
    audio->play(*c, clip, loop);
}

void SoundsGame::GetSound(const std::string& suono) {
    // The word compared is fixed, while the clip played is the field's value: with menuTheme set
    // to "intro", GetSound("menuTheme") plays "intro".
    if (suono == "menuTheme") play(audios, menuTheme, true);
}

void SoundsGame::GetSoundEffects(const std::string& suono) {
    if (suono == "click") play(audiosEffects, click, false);
    else if (suono == "click2") play(audiosEffects, click2, false);
    else if (suono == "effettoStella") play(audiosEffects, effettoStella, false);
}

}  // namespace economy
