// The services a scene gives its behaviours: store, audio, adverts, web, log, random, keyboard, frame time.
#pragma once

#include "engine/Store.hpp"

#include <functional>
#include <set>
#include <string>

namespace engine {

enum class AudioChannel { Music, Effects };

class Audio {
public:
    virtual ~Audio() = default;
    // Starts clip from the beginning on the channel, replacing whatever it was playing.
    virtual void play(AudioChannel channel, const std::string& clip, bool loop) = 0;
    virtual void stop(AudioChannel channel) = 0;
};

enum class AdResult { Finished, Skipped, Failed };

class Adverts {
public:
    virtual ~Adverts() = default;
    virtual bool isReady(const std::string& placement) const = 0;
    // The callback runs later, in the frame loop, with how the video ended.
    virtual void show(const std::string& placement, std::function<void(AdResult)> done) = 0;
    virtual void showBanner(const std::string& placement) = 0;
    virtual void hideBanner() = 0;
    // Runs the callbacks of videos that ended since the last frame; called by the frame loop.
    virtual void deliver() {}
};

class WebOpener {
public:
    virtual ~WebOpener() = default;
    // Returns false when the address was refused or could not be opened.
    virtual bool open(const std::string& url) = 0;
};

class Log {
public:
    virtual ~Log() = default;
    virtual void line(const std::string& text) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // A uniform integer in [low, high).
    virtual int range(int low, int high) = 0;
};

class Keyboard {
public:
    bool wentDown(const std::string& key) const { return down_.count(key) != 0; }
    void press(const std::string& key) { down_.insert(key); }
    void clear() { down_.clear(); }

private:
    std::set<std::string> down_;
};

struct Services {
    Store* store = nullptr;
    Audio* audio = nullptr;
    Adverts* adverts = nullptr;
    WebOpener* web = nullptr;
    Log* log = nullptr;
    Random* random = nullptr;
    Keyboard keyboard;
    double frameTime = 0;       // duration of the current frame, in seconds
    double gameTime = 0;        // seconds of game time since start
    bool developerBuild = false;  // fixed when the executable is built
};

}  // namespace engine
