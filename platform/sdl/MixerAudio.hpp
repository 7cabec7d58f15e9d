// Sound through SDL2_mixer: a music channel that loops and an effects channel, one clip each at a
// time. With no sound device the game stays silent, saying so in one log line.
#pragma once

#include "engine/Services.hpp"

#include <SDL_mixer.h>

#include <map>
#include <string>

namespace sdl {

class MixerAudio : public engine::Audio {
public:
    // Clips are files in audioDir: a clip name without an extension finds NAME.ogg or NAME.wav.
    // The device is opened by open(), or by the first clip played, whichever comes first.
    MixerAudio(std::string audioDir, engine::Log* log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Looks for the sound device once; false when there is none (said in one log line).
    bool open();
    bool hasDevice() const { return open_; }
    void play(engine::AudioChannel channel, const std::string& clip, bool loop) override;
    void stop(engine::AudioChannel channel) override;

private:
    std::string fileOf(const std::string& clip) const;
    Mix_Music* music(const std::string& clip);
    Mix_Chunk* effect(const std::string& clip);
    void missing(const std::string& clip, const std::string& why);

    std::string dir_;
    engine::Log* log_;
    bool tried_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Music*> music_;   // null: the clip could not be read (said once)
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace sdl
