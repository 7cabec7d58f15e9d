// Sound through SDL2_mixer: a music channel that loops and an effects channel, one clip each at a
// time. With no sound device the game stays silent, saying so in one log line. The device can be
// looked for on a thread of its own, so no frame waits for it.
#pragma once

#include "engine/Services.hpp"

#include <SDL_mixer.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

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
    // Looks for the device on another thread and returns at once. Music asked for meanwhile starts
    // when the device is ready; effects asked for meanwhile are not played.
    void openInBackground();
    // Waits for a search started by openInBackground to end (before SDL shuts down).
    void settle();
    bool hasDevice() const;
    void play(engine::AudioChannel channel, const std::string& clip, bool loop) override;
    void stop(engine::AudioChannel channel) override;

private:
    bool openLocked();
    void sayUnsaidLocked();
    void playLocked(engine::AudioChannel channel, const std::string& clip, bool loop);
    std::string fileOf(const std::string& clip) const;
    Mix_Music* music(const std::string& clip);
    Mix_Chunk* effect(const std::string& clip);
    void missing(const std::string& clip, const std::string& why);

    std::string dir_;
    engine::Log* log_;
    mutable std::mutex mutex_;  // the frame thread and the thread that opens the device
    std::thread opener_;
    bool opening_ = false;      // the opener thread is looking for the device
    bool tried_ = false;
    bool open_ = false;
    std::string pendingMusic_;  // asked for while the device was being opened
    bool pendingLoop_ = false;
    std::string unsaid_;        // why the opener thread found no device, until the frame thread logs it
    std::map<std::string, Mix_Music*> music_;   // null: the clip could not be read (said once)
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace sdl
