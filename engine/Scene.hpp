// A running scene: its object tree, its behaviours in scene order, and its timed waits.
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"
#include "engine/SceneShapes.hpp"
#include "engine/Services.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class BehaviourRegistry;

class Scene {
public:
    Scene(std::string name, Services& services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Services& services() const { return *services_; }
    // The saved state; a front end that gave no store is a fault of the program, refused by name.
    Store& store() const;
    // The diagnostic log; without one the lines go nowhere.
    Log& log() const;
    double frameTime() const { return services_->frameTime; }

    // Objects in tree order (parents before children, siblings in file order).
    Object& addObject(const std::string& name, Object* parent);
    Object* find(const std::string& name) const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    Behaviour& attach(Object& object, std::unique_ptr<Behaviour> behaviour);
    // Attaches a new behaviour of a class the scene's loader knows, with its fields at their defaults;
    // null, with a log line, when the class is unknown. It starts before the next Update.
    Behaviour* attach(Object& object, const std::string& className);
    void setRegistry(const BehaviourRegistry* registry) { registry_ = registry; }
    // Taken out at the end of the current frame step, so running loops stay valid.
    void detach(Behaviour& behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    // The behaviour of a class on a named object, or the first of that class in scene order.
    Behaviour* findBehaviour(const std::string& className, const std::string& objectName = "") const;
    template <class T>
    T* find() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // The scene's layouts for other window shapes (landscape, tablet), chosen by the output's aspect.
    SceneShapes& shapes() { return shapes_; }
    const SceneShapes& shapes() const { return shapes_; }

    // A scene change takes effect at the end of the frame.
    void loadScene(const std::string& name) { requestedScene_ = name; }
    const std::string& requestedScene() const { return requestedScene_; }
    void clearRequestedScene() { requestedScene_.clear(); }

    // Runs fn after the given seconds of game time, in the frame loop.
    void after(float seconds, std::function<void()> fn);

    // What a behaviour registered with a service lives no longer than it or its scene: fn runs when
    // the scene goes (onLeave), or when the behaviour is detached or the scene goes, whichever comes
    // first (whenDetached). Each runs once, the latest registered first.
    void onLeave(std::function<void()> fn);
    void whenDetached(const Behaviour& behaviour, std::function<void()> fn);

    // Keeps thing alive as long as the scene, freed after the hooks above have run (a listener
    // that a hook takes off its service, say).
    void keep(std::shared_ptr<void> thing) { kept_.push_back(std::move(thing)); }

    // Frame steps, called by the engine in this order.
    void runStarts();
    void runUpdates();
    void runHidden();
    void runDueWaits();

    // Runs the bindings of a button, in order.
    void press(Object& button);
    // Calls an operation on a behaviour; false (and a log line) when the operation or argument is wrong.
    bool call(Behaviour& target, const std::string& operation, const Argument& argument);

    // Seconds of game time until a behaviour or a timed wait of the scene needs a frame; kNoFrame
    // when none does. A behaviour not started yet needs one now.
    double nextFrameIn() const;

    // Frees behaviours detached during the last step.
    void sweepRemoved();

private:

    std::string name_;
    Services* services_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::unordered_map<std::string, Object*> byName_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    struct Wait {
        double due;
        std::function<void()> fn;
    };
    std::vector<Wait> waits_;
    std::string requestedScene_;
    bool anyRemoved_ = false;
    const BehaviourRegistry* registry_ = nullptr;
    std::vector<std::function<void()>> leaveHooks_;
    std::vector<std::pair<const Behaviour*, std::function<void()>>> detachHooks_;
    SceneShapes shapes_;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace engine
