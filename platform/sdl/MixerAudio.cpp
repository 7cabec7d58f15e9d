#include "platform/sdl/MixerAudio.hpp"


#include <SDL.h>

#include <filesystem>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)  // emscripten defines __unix__ too
#include <dlfcn.h>
#endif

namespace sdl {

namespace {

constexpr int kEffectsChannel = 0;  // the only mixing channel: a new effect cuts the one before

// ALSA prints its own lines about a missing sound card on standard error, saying again what our
// one log line says. Its error handler is the library's own, so it is silenced there, without
// closing standard error for the rest of the game while the device is looked for on another thread.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);  // kept open: SDL loads the same one
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(&quietAlsa);
        return true;
    }();
    (void)done;
#endif
}

// Opens the sound device; false with the reason when there is none.
bool openDevice(std::string& why) {
    silenceAlsa();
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
    settle();
    std::lock_guard<std::mutex> lock(mutex_);
    return openLocked();
}

void MixerAudio::sayUnsaidLocked() {
    if (unsaid_.empty()) return;
    if (log_) log_->line("platform/sdl/MixerAudio.cpp: no sound device (" + unsaid_ + "); the game plays silent");
    unsaid_.clear();
}

bool MixerAudio::openLocked() {
    sayUnsaidLocked();
    if (tried_) return open_;
    tried_ = true;
    std::string why;
    open_ = openDevice(why);
    if (!open_ && log_)
        log_->warning("platform/sdl/MixerAudio.cpp: no sound device (" + why + "); the game plays silent");
    return open_;
}

void MixerAudio::openInBackground() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (tried_ || opening_) return;
    opening_ = true;
#if defined(__EMSCRIPTEN__)
    // A page has no threads here; the browser's audio opens at once and plays from the first tap.
    std::string why;
    open_ = openDevice(why);
    tried_ = true;
    opening_ = false;
    unsaid_ = open_ ? "" : why;
    if (open_ && !pendingMusic_.empty()) playLocked(engine::AudioChannel::Music, pendingMusic_, pendingLoop_);
    pendingMusic_.clear();
    return;
#endif
    // On a machine without a sound card the search takes about a tenth of a second: not on the frame thread.
    opener_ = std::thread([this] {
        std::string why;
        const bool ok = openDevice(why);
        std::lock_guard<std::mutex> lock(mutex_);
        tried_ = true;
        open_ = ok;
        opening_ = false;
        unsaid_ = ok ? "" : why;  // the log belongs to the frame thread: said at the next call from there
        if (ok && !pendingMusic_.empty()) playLocked(engine::AudioChannel::Music, pendingMusic_, pendingLoop_);
        pendingMusic_.clear();
        SDL_TLSCleanup();  // SDL frees its per-thread data (error texts) only for threads it made itself
    });
}

void MixerAudio::settle() {
    if (opener_.joinable()) opener_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    sayUnsaidLocked();
}

bool MixerAudio::hasDevice() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

MixerAudio::~MixerAudio() {
    if (opener_.joinable()) opener_.join();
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
    std::lock_guard<std::mutex> lock(mutex_);
    if (opening_) {
        if (channel == engine::AudioChannel::Music) {
            pendingMusic_ = clip;
            pendingLoop_ = loop;
        }
        return;
    }
    playLocked(channel, clip, loop);
}

void MixerAudio::playLocked(engine::AudioChannel channel, const std::string& clip, bool loop) {
    if (!openLocked() || clip.empty()) return;
    if (channel == engine::AudioChannel::Music) {
        if (Mix_Music* m = music(clip)) Mix_PlayMusic(m, loop ? -1 : 1);
    } else if (Mix_Chunk* c = effect(clip)) {
        Mix_PlayChannel(kEffectsChannel, c, loop ? -1 : 0);
    }
}

void MixerAudio::stop(engine::AudioChannel channel) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (opening_) {
        if (channel == engine::AudioChannel::Music) pendingMusic_.clear();
        return;
    }
    if (!openLocked()) return;
    if (channel == engine::AudioChannel::Music) Mix_HaltMusic();
    else Mix_HaltChannel(kEffectsChannel);
}

}  // namespace sdl
