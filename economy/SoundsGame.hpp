// The game's sounds: the menu theme on the music channel, clicks and the star chime on the effects one.
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Services.hpp"

#include <optional>
#include <string>

namespace economy {

class SoundsGame : public engine::Behaviour {
    INCROCI_BEHAVIOUR(SoundsGame)

public:
    // "menuTheme" starts the theme from the beginning, looping; any other name plays nothing.
    void GetSound(const std::string& suono);
    // "click", "click2" and "effettoStella" start that effect from the beginning; other names play nothing.
    void GetSoundEffects(const std::string& suono);

    std::string audios = "music";          // the channel of the theme
    std::string audiosEffects = "effects";  // the channel of the effects
    std::string menuTheme = "menuTheme";    // clips: files under data/audio/
    std::string click = "click";
    std::string click2 = "click2";
    std::string effettoStella = "effettoStella";

private:
    std::optional<engine::AudioChannel> channel(const std::string& name) const;
    void play(const std::string& channelName, const std::string& clip, bool loop);
};

}  // namespace economy
