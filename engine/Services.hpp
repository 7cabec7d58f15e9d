// The services a scene gives its behaviours: store, audio, web, log, random, calendar, sharing,
// keyboard, frame time, the notices about the device that the front end shows over every scene, the
// services a game or a front end brings of its own, the frame services and the settings.
#pragma once

#include "engine/Calendar.hpp"
#include "engine/FrameService.hpp"
#include "engine/Notices.hpp"
#include "engine/Share.hpp"
#include "engine/Store.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

enum class AudioChannel { Music, Effects };

class Audio {
public:
    virtual ~Audio() = default;
    // Starts clip from the beginning on the channel, replacing whatever it was playing.
    virtual void play(AudioChannel channel, const std::string& clip, bool loop) = 0;
    virtual void stop(AudioChannel channel) = 0;
};

class WebOpener {
public:
    virtual ~WebOpener() = default;
    // Returns false when the address was refused or could not be opened.
    virtual bool open(const std::string& url) = 0;
};

// Info lines are for developers; warnings and errors are worth a maintainer's look in any build.
enum class LogLevel { Info, Warning, Error };

class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogLevel level, const std::string& text) = 0;
    void line(const std::string& text) { write(LogLevel::Info, text); }
    void warning(const std::string& text) { write(LogLevel::Warning, text); }
    void error(const std::string& text) { write(LogLevel::Error, text); }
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
    WebOpener* web = nullptr;
    Log* log = nullptr;
    Random* random = nullptr;
    Notices* notices = nullptr;
    Calendar* calendar = nullptr;
    Sharer* sharer = nullptr;  // null where the front end cannot share
    Keyboard keyboard;
    double frameTime = 0;       // duration of the current frame, in seconds
    double gameTime = 0;        // seconds of game time since start
    bool developerBuild = false;  // fixed when the executable is built

    // Services a game or a front end brings of its own, found by their type (the one given to
    // provide, which a later provide of that type replaces): the engine never looks inside them.
    template <class T>
    void provide(T* service) {
        own_[std::type_index(typeid(T))] = const_cast<void*>(static_cast<const void*>(service));
    }
    template <class T>
    T* find() const {
        auto it = own_.find(std::type_index(typeid(T)));
        return it == own_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // The services the frame loop steps once a frame, in the order they came, each once.
    void addFrameService(FrameService& service);
    void removeFrameService(FrameService& service);
    const std::vector<FrameService*>& frameServices() const { return frameServices_; }

    // The front end's settings by name (a service's account name, say); empty when not set.
    void setSetting(const std::string& name, std::string value) { settings_[name] = std::move(value); }
    std::string setting(const std::string& name) const {
        auto it = settings_.find(name);
        return it == settings_.end() ? std::string() : it->second;
    }

private:
    std::map<std::type_index, void*> own_;
    std::vector<FrameService*> frameServices_;
    std::map<std::string, std::string> settings_;
};

}  // namespace engine
