/*
 * Owns a scene's objects and behaviours and drives them: runStarts, runUpdates and runDueWaits
 * call into behaviours and stored functions, and nextFrameIn reports how soon a frame is needed.
 * Button presses and named calls go through the class's reflection table. Detaching marks a
 * behaviour and drops it from its object at once, but sweepRemoved destroys it only at the end of
 * a pass, so code still running inside it stays valid until then.
 */
#include "engine/Scene.hpp"

#include "engine/Reflection.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

Services& Behaviour::services() const { return scene_->services(); }

Scene::Scene(std::string name, Services& services) : name_(std::move(name)), services_(&services) {}

Store& Scene::store() const {
    if (!services_->store) throw std::logic_error("scene '" + name_ + "': the front end gave its services no store");
    return *services_->store;
}

Log& Scene::log() const {
    struct Silent : Log {
        void write(LogLevel, const std::string&) override {}
    };
    // Without a log in the services, messages go to a shared sink that drops them, so callers need
    // no null check; store throws instead.
    static Silent silent;
    return services_->log ? *services_->log : silent;
}

Scene::~Scene() {
    // The services outlive every scene: nothing of this one may stay registered with them.
    for (auto it = detachHooks_.rbegin(); it != detachHooks_.rend(); ++it) it->second();
    // Both lists run newest first, and before any member is destroyed, so the hooks can still
    // reach objects and behaviours.
    for (auto it = leaveHooks_.rbegin(); it != leaveHooks_.rend(); ++it) (*it)();
}

void Scene::onLeave(std::function<void()> fn) { leaveHooks_.push_back(std::move(fn)); }

void Scene::whenDetached(const Behaviour& behaviour, std::function<void()> fn) {
    detachHooks_.emplace_back(&behaviour, std::move(fn));
}

Object& Scene::addObject(const std::string& name, Object* parent) {
    auto obj = std::make_unique<Object>();
    obj->name = name;
    obj->parent = parent;
    // Taken before the move into objects_; the object itself stays put on the heap, so parent, map
    // and caller can keep its address.
    Object& ref = *obj;
    if (parent) parent->children.push_back(&ref);
    objects_.push_back(std::move(obj));
    // A repeated name now leads to the newest object; the older one stays in the scene, but find
    // no longer reaches it.
    byName_[name] = &ref;
    return ref;
}

Object* Scene::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Behaviour& Scene::attach(Object& object, std::unique_ptr<Behaviour> behaviour) {
    behaviour->object_ = &object;
    behaviour->scene_ = this;
    object.behaviours.push_back(behaviour.get());
    behaviours_.push_back(std::move(behaviour));
    return *behaviours_.back();
}

Behaviour* Scene::attach(Object& object, const std::string& className) {
    const ClassInfo* info = registry_ ? registry_->find(className) : nullptr;
    if (!info) {
        log().error("scene " + name_ + ": cannot attach " + className + " to " + object.name +
                    ": no such behaviour class");
        return nullptr;
    }
    return &attach(object, info->create());
}

void Scene::detach(Behaviour& behaviour) {
    if (behaviour.removed_) return;
    // The hooks are moved out and erased before any runs, so a hook may register others without
    // disturbing the loop.
    std::vector<std::function<void()>> due;
    for (auto it = detachHooks_.rbegin(); it != detachHooks_.rend(); ++it)
        if (it->first == &behaviour) due.push_back(std::move(it->second));
    std::erase_if(detachHooks_, [&](const auto& h) { return h.first == &behaviour; });
    for (auto& fn : due) fn();
    behaviour.OnDetach();
    behaviour.removed_ = true;
    anyRemoved_ = true;
    auto& list = behaviour.object_->behaviours;
    list.erase(std::remove(list.begin(), list.end(), &behaviour), list.end());
}

Behaviour* Scene::findBehaviour(const std::string& className, const std::string& objectName) const {
    if (!objectName.empty()) {
        Object* o = find(objectName);
        return o ? o->behaviour(className) : nullptr;
    }
    for (const auto& b : behaviours_)
        if (!b->removed_ && b->classInfo().name == className) return b.get();
    return nullptr;
}

void Scene::after(float seconds, std::function<void()> fn) {
    waits_.push_back({services_->gameTime + seconds, std::move(fn)});
}

void Scene::runStarts() {
    // A Start may attach more behaviours; they start in the same frame, still before any Update.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        // Fetched by index, since an attach can reallocate the vector; b stays valid because the
        // behaviour itself lives on the heap.
        Behaviour* b = behaviours_[i].get();
        if (b->started_ || b->removed_) continue;
        b->started_ = true;
        b->Start();
    }
    sweepRemoved();
}

void Scene::runUpdates() {
    const size_t count = behaviours_.size();  // behaviours attached now wait for their Start
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].get();
        if (b->started_ && !b->removed_) b->Update();
    }
    sweepRemoved();
}

void Scene::runHidden() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i].get();
        if (b->started_ && !b->removed_) b->OnHidden();
    }
}

void Scene::runDueWaits() {
    const double now = services_->gameTime;
    // Due waits leave the list before any runs, because a function may call after and so
    // invalidate the iterator. With now at 10, waits due at 9.5 and 10 run in the order they were
    // added, and a wait of 0 seconds added by one of them runs at the next call.
    std::vector<Wait> due;
    for (auto it = waits_.begin(); it != waits_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = waits_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& w : due) w.fn();
    sweepRemoved();
}

double Scene::nextFrameIn() const {
    double next = kNoFrame;
    for (const auto& b : behaviours_) {
        if (b->removed_) continue;
        if (!b->started_) return 0;
        next = std::min(next, b->NextFrameIn());
    }
    // A wait due at 12.5 with game time at 12 gives 0.5; an overdue one gives a negative number,
    // which waitBeforeNextFrame raises to one period.
    for (const Wait& w : waits_) next = std::min(next, w.due - services_->gameTime);
    return next;
}

void Scene::press(Object& button) {
    if (!button.button) return;
    const auto bindings = button.button->bindings;  // a binding may change the button
    for (const Binding& b : bindings) {
        // Looked up afresh for each binding, since an earlier one may have detached the target; a
        // missing target is logged and the rest still run.
        Behaviour* target = findBehaviour(b.behaviourClass, b.target);
        if (!target) {
            log().error("scene " + name_ + ": button " + button.name + " is bound to " + b.behaviourClass +
                        "." + b.operation + " but no such behaviour is in the scene");
            continue;
        }
        call(*target, b.operation, b.argument);
    }
}

bool Scene::call(Behaviour& target, const std::string& operation, const Argument& argument) {
    const ClassInfo& info = target.classInfo();
    const OperationInfo* op = info.operation(operation);
    if (!op) {
        log().error("scene " + name_ + ": " + info.name + " has no operation " + operation);
        return false;
    }
    Object* objectArg = nullptr;
    if (op->argType == ArgType::Object) {
        // The argument's text is the object's name here; a name that finds nothing stops the call,
        // so the operation does not receive null.
        objectArg = find(argument.text);
        if (!objectArg) {
            log().error("scene " + name_ + ": " + info.name + "." + operation + " names missing object '" +
                        argument.text + "'");
            return false;
        }
    }
    op->call(target, argument, objectArg);
    return true;
}

void Scene::sweepRemoved() {
    if (!anyRemoved_) return;
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(),
                                     [](const std::unique_ptr<Behaviour>& b) { return b->removed_; }),
                      behaviours_.end());
    anyRemoved_ = false;
}

}  // namespace engine
