// Audio without a device: remembers what each channel was asked to play.
#pragma once

#include "engine/Services.hpp"

#include <string>
#include <vector>

namespace headless {

class RecordingAudio : public engine::Audio {
public:
    struct Played {
        engine::AudioChannel channel;
        std::string clip;
        bool loop;
    };

    void play(engine::AudioChannel channel, const std::string& clip, bool loop) override {
        played.push_back({channel, clip, loop});
        (channel == engine::AudioChannel::Music ? music : effects) = clip;
    }
    void stop(engine::AudioChannel channel) override {
        (channel == engine::AudioChannel::Music ? music : effects).clear();
    }

    std::vector<Played> played;
    std::string music;    // clip now on the music channel
    std::string effects;  // clip now on the effects channel
};

}  // namespace headless
