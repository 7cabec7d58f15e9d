#include "platform/sdl/MixerAudio.hpp"

#include "platform/sdl/QuietStandardError.hpp"

#include <SDL.h>

#include <filesystem>

namespace sdl {

namespace {

constexpr int kEffectsChannel = 0;  // the only mixing channel: a new effect cuts the one before

// Opens the sound device; false with the reason when there is none.
bool openDevice(std::string& why) {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    return true;
}

}  // namespace

MixerAudio::MixerAudio(std::string audioDir, engine::Log* log) : dir_(std::move(audioDir)), log_(log) {}

bool MixerAudio::open() {
    if (tried_) return open_;
    tried_ = true;
    std::string why;
    open_ = openDevice(why);
    if (!open_ && log_)
        log_->warning("platform/sdl/MixerAudio.cpp: no sound device (" + why + "); the game plays silent");
    return open_;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [c, m] : music_)
        if (m) Mix_FreeMusic(m);
    for (auto& [c, e] : effects_)
        if (e) Mix_FreeChunk(e);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::fileOf(const std::string& clip) const {
    const std::filesystem::path base = std::filesystem::path(dir_) / clip;
    if (base.has_extension()) return base.string();
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path p = base;
        p += ext;
        if (std::filesystem::exists(p)) return p.string();
    }
    return base.string() + ".ogg";
}

void MixerAudio::missing(const std::string& clip, const std::string& why) {
    if (log_) log_->warning("platform/sdl/MixerAudio.cpp: cannot play the clip '" + clip + "': " + why);
}

Mix_Music* MixerAudio::music(const std::string& clip) {
    if (auto it = music_.find(clip); it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(fileOf(clip).c_str());
    if (!m) missing(clip, Mix_GetError());
    music_[clip] = m;
    return m;
}

Mix_Chunk* MixerAudio::effect(const std::string& clip) {
    if (auto it = effects_.find(clip); it != effects_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(fileOf(clip).c_str());
    if (!c) missing(clip, Mix_GetError());
    effects_[clip] = c;
    return c;
}

void MixerAudio::play(engine::AudioChannel channel, const std::string& clip, bool loop) {
    if (!open() || clip.empty()) return;
    if (channel == engine::AudioChannel::Music) {
        if (Mix_Music* m = music(clip)) Mix_PlayMusic(m, loop ? -1 : 1);
    } else if (Mix_Chunk* c = effect(clip)) {
        Mix_PlayChannel(kEffectsChannel, c, loop ? -1 : 0);
    }
}

void MixerAudio::stop(engine::AudioChannel channel) {
    if (!open()) return;
    if (channel == engine::AudioChannel::Music) Mix_HaltMusic();
    else Mix_HaltChannel(kEffectsChannel);
}

}  // namespace sdl
