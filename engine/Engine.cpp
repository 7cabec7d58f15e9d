#include "engine/Engine.hpp"

#include "engine/SceneLoader.hpp"
#include "engine/Utf8.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

// The scene is replaced only after a successful load, so on false the engine keeps whatever scene
// and generation it had.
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
    } catch (const std::exception& e) {  // a LoadError, or anything else a broken file set off
        error = e.what();
        return false;
    }
}

void Engine::frame(double dt) {
    services_.frameTime = dt;
    services_.gameTime += dt;
    services_.keyboard.clear();
    if (!scene_) return;
    settling_ = !input_.empty() || framedGeneration_ != generation_;
    framedGeneration_ = generation_;
    while (!input_.empty()) {
        InputEvent e = std::move(input_.front());
        input_.pop_front();
        handle(e);
    }
    scene_->sweepRemoved();
    scene_->runStarts();
    scene_->runUpdates();
    scene_->runDueWaits();
    // By index: a step may plug another service in.
    for (std::size_t i = 0; i < services_.frameServices().size(); ++i) services_.frameServices()[i]->frameStep(dt);
    if (!scene_->requestedScene().empty()) {
        std::string next = scene_->requestedScene();
        scene_->clearRequestedScene();
        switchScene(next);
    }
    if (services_.store) services_.store->commit();
    for (const auto& step : afterFrame_) step();
}

void Engine::hidden() {
    if (!scene_) return;
    scene_->runHidden();
}

double Engine::nextFrameIn() const {
    if (!scene_) return kNoFrame;
    if (settling_ || !input_.empty() || framedGeneration_ != generation_) return 0;
    double next = scene_->nextFrameIn();
    for (const FrameService* service : services_.frameServices()) next = std::min(next, service->nextFrameIn());
    for (const auto& need : needs_) next = std::min(next, need());
    return next;
}

void Engine::handle(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            services_.keyboard.press(e.text);
            break;
        case InputEvent::Kind::Tap: {
            // Checked when the tap runs: a panel opened by an earlier input of this frame covers the button.
            Object* o = scene_->find(e.object);
            if (o && reachable(*scene_, *o)) scene_->press(*o);
            break;
        }
        case InputEvent::Kind::KeyPress: {
            Object* o = scene_->find(e.object);
            if (o && keyReaches(*scene_, *o)) scene_->press(*o);
            break;
        }
        case InputEvent::Kind::PhysicalKey:
            if (Object* o = buttonForKey(*scene_, e.text)) scene_->press(*o);
            else services_.keyboard.press(gameKeyName(e.text));
            break;
        case InputEvent::Kind::Text: {
            Object* o = scene_->find(e.object);
            if (o && o->textField) {
                std::string t = e.text;
                if (t.size() > o->textField->maxLength) {
                    size_t cut = o->textField->maxLength;  // never through the middle of a letter
                    while (cut > 0 && utf8Continues(static_cast<unsigned char>(t[cut]))) --cut;
                    t.resize(cut);
                }
                o->textField->text = t;
            }
            break;
        }
        case InputEvent::Kind::Call: {
            Behaviour* b = scene_->findBehaviour(e.className, e.object);
            if (b) scene_->call(*b, e.operation, e.argument);
            else if (services_.log)
                services_.log->error("scene " + scene_->name() + ": no behaviour " + e.className + " to call " + e.operation);
            break;
        }
    }
}

void Engine::switchScene(const std::string& name) {
    try {
        auto next = source_.load(name, services_);
        if (!next) {
            if (services_.log)
                services_.log->error("cannot load scene '" + name + "': it is not a scene of the game; staying on " +
                                     scene_->name());
            notLoaded(name);
            return;
        }
        // What the leaving scene does only once its successor is sure (a price paid) happens now.
        for (size_t i = 0, count = scene_->behaviours().size(); i < count; ++i)
            scene_->behaviours()[i]->OnSceneLoaded(name);
        scene_ = std::move(next);
        ++generation_;
    } catch (const std::exception& e) {  // the running scene goes on, whatever broke the next one
        if (services_.log)
            services_.log->error(std::string("cannot load scene '") + name + "': " + e.what() + "; staying on " +
                                 scene_->name());
        notLoaded(name);
    }
}

void Engine::notLoaded(const std::string& name) {
    // The behaviours of the scene that stays are told, so a player is not left before a dead button.
    const size_t count = scene_->behaviours().size();
    // The list is read afresh at each step because a behaviour being told may add others; the
    // count taken beforehand leaves those out.
    for (size_t i = 0; i < count; ++i) scene_->behaviours()[i]->OnSceneNotLoaded(name);
}

Object* catcherAt(const Scene& scene, float x, float y) {
    const auto& objects = scene.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        Object& o = **it;
        // A button that is not tappable still catches, so a tap does not fall through it to what
        // lies below.
        const bool catches = o.button || (o.image && o.image->blocksTaps);
        if (catches && o.rect.contains(x, y) && o.shown()) return &o;
    }
    return nullptr;
}

Object* tappableAt(const Scene& scene, float x, float y) {
    Object* o = catcherAt(scene, x, y);
    return (o && o->button && o->button->tappable) ? o : nullptr;
}

const Object* coverOf(const Scene& scene, const Object& button) {
    if (!button.shown()) return nullptr;
    const Object* top = catcherAt(scene, button.rect.x + button.rect.w / 2, button.rect.y + button.rect.h / 2);
    return top == &button ? nullptr : top;
}

// The last test refuses a button with no area: at width 0 its centre is x itself, and contains
// needs px < x + 0. coverOf can return null for such a button although a tap would miss it.
bool reachable(const Scene& scene, const Object& button) {
    return button.button && button.button->tappable && button.shown() && !coverOf(scene, button) &&
           button.rect.contains(button.rect.x + button.rect.w / 2, button.rect.y + button.rect.h / 2);
}

// Covered buttons are included; a caller that wants only those a tap would meet has to test
// reachable as well.
std::vector<Object*> buttonsBoundTo(const Scene& scene, const std::string& operation, const std::string* argument) {
    std::vector<Object*> found;
    for (const auto& o : scene.objects()) {
        if (!o->button || !o->button->tappable || !o->shown()) continue;
        for (const Binding& b : o->button->bindings) {
            if (b.operation != operation) continue;
            if (argument) {
                const Argument& a = b.argument;
                // An integer is compared as decimal text, so 7 matches "7" but not "07". A binding
                // without an argument never matches a given one, not even an empty text.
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

namespace engine {

// A key acts on a shown, tappable button that no shown panel (a blocking image above it) covers.
// Unlike a tap it also reaches a button that lies under other buttons, so keys with no place of
// their own on screen (the arrows over the grid) can be scene data too.
bool keyReaches(const Scene& scene, const Object& button) {
    if (!button.button || !button.button->tappable || !button.shown()) return false;
    const float cx = button.rect.x + button.rect.w / 2, cy = button.rect.y + button.rect.h / 2;
    const auto& objects = scene.objects();
    auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == &button; });
    if (it == objects.end()) return false;  // a button of another scene reaches nothing here
    for (++it; it != objects.end(); ++it) {
        const Object& o = **it;
        if (o.image && o.image->blocksTaps && o.rect.contains(cx, cy) && o.shown()) return false;
    }
    return true;
}

std::string gameKeyName(const std::string& sceneKey) {
    std::string name = sceneKey;
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Object* buttonForKey(const Scene& scene, const std::string& key) {
    if (key.empty()) return nullptr;
    // Several buttons may declare one key: those the key cannot reach are passed over, and the
    // first in scene order that it reaches is returned.
    for (const auto& o : scene.objects()) {
        if (!o->button) continue;
        const auto& keys = o->button->keys;
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        if (keyReaches(scene, *o)) return o.get();
    }
    return nullptr;
}

}  // namespace engine
