#include "engine/Engine.hpp"

#include "engine/SceneLoader.hpp"

namespace engine {

bool Engine::start(const std::string& name, std::string& error) {
    try {
        auto scene = source_.load(name, services_);
        if (!scene) {
            error = "'" + name + "' is not a scene of the game";
            return false;
        }
        scene_ = std::move(scene);
        ++generation_;
        return true;
    } catch (const LoadError& e) {
        error = e.what();
        return false;
    }
}

void Engine::frame(double dt) {
    services_.frameTime = dt;
    services_.gameTime += dt;
    services_.keyboard.clear();
    if (!scene_) return;
    while (!input_.empty()) {
        InputEvent e = std::move(input_.front());
        input_.pop_front();
        handle(e);
    }
    scene_->sweepRemoved();
    scene_->runStarts();
    scene_->runUpdates();
    scene_->runDueWaits();
    if (services_.adverts) services_.adverts->deliver();
    if (!scene_->requestedScene().empty()) {
        std::string next = scene_->requestedScene();
        scene_->clearRequestedScene();
        switchScene(next);
    }
    if (services_.store) services_.store->commit();
}

void Engine::handle(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            services_.keyboard.press(e.text);
            break;
        case InputEvent::Kind::Tap: {
            Object* o = scene_->find(e.object);
            if (o && o->button && o->button->tappable && o->shown()) scene_->press(*o);
            break;
        }
        case InputEvent::Kind::Text: {
            Object* o = scene_->find(e.object);
            if (o && o->textField) {
                std::string t = e.text;
                if (t.size() > o->textField->maxLength) t.resize(o->textField->maxLength);
                o->textField->text = t;
            }
            break;
        }
        case InputEvent::Kind::Call: {
            Behaviour* b = scene_->findBehaviour(e.className, e.object);
            if (b) scene_->call(*b, e.operation, e.argument);
            else if (services_.log)
                services_.log->line("scene " + scene_->name() + ": no behaviour " + e.className + " to call " + e.operation);
            break;
        }
    }
}

void Engine::switchScene(const std::string& name) {
    try {
        auto next = source_.load(name, services_);
        if (!next) {
            if (services_.log)
                services_.log->line("cannot load scene '" + name + "': it is not a scene of the game; staying on " +
                                    scene_->name());
            return;
        }
        scene_ = std::move(next);
        ++generation_;
    } catch (const LoadError& e) {
        if (services_.log)
            services_.log->line(std::string("cannot load scene '") + name + "': " + e.what() + "; staying on " +
                                scene_->name());
    }
}

Object* tappableAt(const Scene& scene, float x, float y) {
    const auto& objects = scene.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        Object& o = **it;
        const bool catches = o.button || (o.image && o.image->blocksTaps);
        if (!catches || !o.rect.contains(x, y) || !o.shown()) continue;
        return (o.button && o.button->tappable) ? &o : nullptr;
    }
    return nullptr;
}

std::vector<Object*> buttonsBoundTo(const Scene& scene, const std::string& operation, const std::string* argument) {
    std::vector<Object*> found;
    for (const auto& o : scene.objects()) {
        if (!o->button || !o->button->tappable || !o->shown()) continue;
        for (const Binding& b : o->button->bindings) {
            if (b.operation != operation) continue;
            if (argument) {
                const Argument& a = b.argument;
                const bool same = (a.kind == Argument::Kind::Int) ? std::to_string(a.number) == *argument
                                                                  : a.text == *argument && a.kind != Argument::Kind::None;
                if (!same) continue;
            }
            found.push_back(o.get());
            break;
        }
    }
    return found;
}

}  // namespace engine
