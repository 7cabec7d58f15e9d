// Base of every behaviour: attached to one object of one scene, with an optional Start and Update.
#pragma once

#include "engine/FramePacing.hpp"
#include "engine/Reflection.hpp"

#include <string>

namespace engine {

class Scene;
struct Object;
struct Services;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual const ClassInfo& classInfo() const = 0;
    // Runs once, when the behaviour is new to a running scene, before any Update of that scene.
    virtual void Start() {}
    // Runs on every frame, in scene order.
    virtual void Update() {}
    // Seconds of game time until this behaviour needs a frame of its own (a clock's next second, an
    // animation's next step: 0). kNoFrame when its Update only follows input and the store, which
    // bring their own frames.
    virtual double NextFrameIn() const { return kNoFrame; }
    // Runs when the behaviour is taken off its object while its scene goes on (Scene::detach).
    virtual void OnDetach() {}
    // Runs when the game's window or page goes out of sight (sent to the background, minimised).
    virtual void OnHidden() {}
    // The scene this one asked for could not be loaded: this scene goes on running.
    virtual void OnSceneNotLoaded(const std::string& /*name*/) {}
    // The scene this one asked for has loaded and takes this one's place as soon as this returns.
    virtual void OnSceneLoaded(const std::string& /*name*/) {}

    Object& object() const { return *object_; }
    Scene& scene() const { return *scene_; }
    Services& services() const;

private:
    friend class Scene;
    Object* object_ = nullptr;
    Scene* scene_ = nullptr;
    bool started_ = false;
    bool removed_ = false;
};

// Declares the class table of a behaviour; define Info() in the .cpp with a ClassBuilder.
#define INCROCI_BEHAVIOUR(Class)                                            \
public:                                                                     \
    [[maybe_unused]] static constexpr const char* kClassName = #Class;      \
    static const ::engine::ClassInfo& Info();                               \
    const ::engine::ClassInfo& classInfo() const override { return Info(); }

}  // namespace engine
