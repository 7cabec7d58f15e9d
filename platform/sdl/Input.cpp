#include "platform/sdl/Input.hpp"

#include "engine/Utf8.hpp"

#include <cctype>

namespace sdl {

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

engine::Object* keyToTap(const engine::Scene& scene, SDL_Keycode key, Uint16 mod) {
    if (key == SDLK_KP_ENTER) key = SDLK_RETURN;
    // Scenes name keys as SDL does ("Q", "Backspace", "Return"); the button says which key presses it.
    // With Ctrl (or the Command key) held the key is a chord ("Ctrl+Z", "Ctrl+Shift+Z"), never a letter.
    std::string name = SDL_GetKeyName(key);
    if (mod & (KMOD_CTRL | KMOD_GUI)) name = std::string("Ctrl+") + ((mod & KMOD_SHIFT) ? "Shift+" : "") + name;
    return engine::buttonForKey(scene, name);
}

std::string keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
        case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI: case SDLK_CAPSLOCK:
        case SDLK_UNKNOWN:
            return "";
        default:
            break;
    }
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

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

void InputRouter::keyDown(const engine::Scene& scene, SDL_Keycode key, bool repeat, Uint16 mod) {
    if (engine::Object* field = focused(scene)) {
        if (key == SDLK_BACKSPACE && !editing_.empty()) {
            popCharacter(editing_);
            sink_(engine::InputEvent::typed(field->name, editing_));
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
            unfocus();
        }
        return;  // while a name is being typed, letters are text, not moves
    }
    if (repeat && key != SDLK_BACKSPACE) return;
    if (engine::Object* k = keyToTap(scene, key, mod)) sink_(engine::InputEvent::keyPress(k->name));
    if (repeat) return;
    const std::string name = keyName(key);
    if (!name.empty()) sink_(engine::InputEvent::key(name));
}

void InputRouter::textTyped(const engine::Scene& scene, const std::string& utf8) {
    engine::Object* field = focused(scene);
    if (!field) return;
    const std::string next = editing_ + utf8;
    if (next.size() > field->textField->maxLength) return;
    editing_ = next;
    sink_(engine::InputEvent::typed(field->name, editing_));
}

void InputRouter::handle(const SDL_Event& e, const engine::Scene& scene, const Viewport& v, float sx, float sy) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || down_) break;
            pointerDown(scene, v, e.button.x * sx, e.button.y * sy);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || byFinger_) break;
            pointerMoved(scene, v, e.motion.x * sx, e.motion.y * sy);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || byFinger_) break;
            pointerUp(scene, v, e.button.x * sx, e.button.y * sy);
            break;
        case SDL_FINGERDOWN:
            if (down_) break;  // one finger plays at a time
            pointerDown(scene, v, e.tfinger.x * v.width, e.tfinger.y * v.height);
            byFinger_ = true;
            finger_ = e.tfinger.fingerId;
            break;
        case SDL_FINGERMOTION:
            if (byFinger_ && e.tfinger.fingerId == finger_)
                pointerMoved(scene, v, e.tfinger.x * v.width, e.tfinger.y * v.height);
            break;
        case SDL_FINGERUP:
            if (byFinger_ && e.tfinger.fingerId == finger_)
                pointerUp(scene, v, e.tfinger.x * v.width, e.tfinger.y * v.height);
            break;
        case SDL_KEYDOWN:
            keyDown(scene, e.key.keysym.sym, e.key.repeat != 0, e.key.keysym.mod);
            break;
        case SDL_TEXTINPUT:
            textTyped(scene, e.text.text);
            break;
        default:
            break;
    }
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

}  // namespace sdl
