#include "platform/common/InputRouter.hpp"

#include "engine/Utf8.hpp"

namespace common {

namespace {

// Drops the last UTF-8 character.
void popCharacter(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if (!engine::utf8Continues(c)) break;
    }
}

}  // namespace

engine::Object* textFieldAt(const engine::Scene& scene, float x, float y) {
    const auto& objects = scene.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        engine::Object& o = **it;
        const bool catches = o.button || o.textField || (o.image && o.image->blocksTaps);
        if (!catches || !o.rect.contains(x, y) || !o.shown()) continue;
        return o.textField ? &o : nullptr;
    }
    return nullptr;
}

void InputRouter::pointerDown(const engine::Scene& scene, const Viewport& v, float px, float py) {
    engine::Object* o = engine::tappableAt(scene, v.sceneX(px), v.sceneY(py));
    down_ = true;
    pressed_ = o ? o->name : "";
    over_ = o != nullptr;
}

void InputRouter::pointerMoved(const engine::Scene& scene, const Viewport& v, float px, float py) {
    if (!down_ || pressed_.empty()) return;
    engine::Object* o = engine::tappableAt(scene, v.sceneX(px), v.sceneY(py));
    over_ = o && o->name == pressed_;
}

void InputRouter::pointerUp(const engine::Scene& scene, const Viewport& v, float px, float py) {
    if (!down_) return;
    const float x = v.sceneX(px), y = v.sceneY(py);
    engine::Object* o = engine::tappableAt(scene, x, y);
    // A tap is a press and a release on the same button: sliding off it takes the press back.
    if (o && o->name == pressed_) sink_(engine::InputEvent::tap(o->name));
    if (engine::Object* field = textFieldAt(scene, x, y)) {
        focused_ = field->name;
        editing_ = field->textField->text;
    } else {
        unfocus();
    }
    down_ = false;
    byFinger_ = false;
    pressed_.clear();
    over_ = false;
}

void InputRouter::mouseDown(const engine::Scene& scene, const Viewport& v, float px, float py) {
    if (!down_) pointerDown(scene, v, px, py);
}

void InputRouter::mouseMoved(const engine::Scene& scene, const Viewport& v, float px, float py) {
    if (!byFinger_) pointerMoved(scene, v, px, py);
}

void InputRouter::mouseUp(const engine::Scene& scene, const Viewport& v, float px, float py) {
    if (!byFinger_) pointerUp(scene, v, px, py);
}

void InputRouter::fingerDown(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger) {
    if (down_) return;  // one finger plays at a time
    pointerDown(scene, v, px, py);
    byFinger_ = true;
    finger_ = finger;
}

void InputRouter::fingerMoved(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger) {
    if (byFinger_ && finger == finger_) pointerMoved(scene, v, px, py);
}

void InputRouter::fingerUp(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger) {
    if (byFinger_ && finger == finger_) pointerUp(scene, v, px, py);
}

void InputRouter::keyDown(const engine::Scene& scene, const std::string& key, bool repeat) {
    if (key.empty()) return;
    if (engine::Object* field = focused(scene)) {
        if (key == "Backspace" && !editing_.empty()) {
            popCharacter(editing_);
            sink_(engine::InputEvent::typed(field->name, editing_));
        } else if (key == "Return" || key == "Escape") {
            unfocus();
        }
        return;  // while a name is being typed, letters are text, not moves
    }
    if (repeat && key != "Backspace") return;  // a held letter does not repeat; a held Backspace does
    sink_(engine::InputEvent::physicalKey(key));
}

void InputRouter::textTyped(const engine::Scene& scene, const std::string& utf8) {
    engine::Object* field = focused(scene);
    if (!field) return;
    const std::string next = editing_ + utf8;
    if (next.size() > field->textField->maxLength) return;
    editing_ = next;
    sink_(engine::InputEvent::typed(field->name, editing_));
}

void InputRouter::fieldTextIs(const engine::Scene& scene, const std::string& utf8) {
    engine::Object* field = focused(scene);
    if (!field) return;
    std::string text = utf8;
    while (text.size() > field->textField->maxLength) popCharacter(text);
    if (text == editing_) return;
    editing_ = text;
    sink_(engine::InputEvent::typed(field->name, editing_));
}

void InputRouter::sync(const engine::Scene& scene, unsigned generation) {
    if (!known_ || generation != generation_) {
        down_ = over_ = byFinger_ = false;
        pressed_.clear();
        unfocus();
        generation_ = generation;
        known_ = true;
        return;
    }
    if (engine::Object* field = focused(scene)) editing_ = field->textField->text;
    else unfocus();
}

engine::Object* InputRouter::focused(const engine::Scene& scene) const {
    if (focused_.empty()) return nullptr;
    engine::Object* o = scene.find(focused_);
    return o && o->textField && o->shown() ? o : nullptr;
}

DrawState InputRouter::drawState(const engine::Scene& scene) const {
    DrawState s;
    if (down_ && over_ && !pressed_.empty()) {
        engine::Object* o = scene.find(pressed_);
        if (o && o->button && o->button->tappable && o->shown()) s.pressed = o;
    }
    s.focused = focused(scene);
    return s;
}

}  // namespace common
