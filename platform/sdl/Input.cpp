/*
 * Names SDL key codes the way scenes do and sorts SDL events into the router's mouse, finger, key
 * and text calls. Mouse positions are multiplied by the point scale and finger positions by the
 * viewport's size, so both arrive in output pixels. Key presses are named by sceneKeyName(), which
 * keyToTap() and keyName() use too.
 */
#include "platform/sdl/Input.hpp"

namespace sdl {

namespace {

// An empty name marks a key that means nothing by itself. sceneKeyName() returns it before adding
// a prefix, so Ctrl pressed alone does not become "Ctrl+".
std::string plainKeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
        case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI: case SDLK_CAPSLOCK:
        case SDLK_UNKNOWN:
            return "";
        case SDLK_KP_ENTER:
            return SDL_GetKeyName(SDLK_RETURN);
        default:
            return SDL_GetKeyName(key);
    }
}

}  // namespace

std::string sceneKeyName(SDL_Keycode key, Uint16 mod) {
    std::string name = plainKeyName(key);
    // Shift counts only inside a chord: Shift and Z give "Z", while Ctrl, Shift and Z give
    // "Ctrl+Shift+Z".
    if (name.empty() || !(mod & (KMOD_CTRL | KMOD_GUI))) return name;
    return std::string("Ctrl+") + ((mod & KMOD_SHIFT) ? "Shift+" : "") + name;
}

engine::Object* keyToTap(const engine::Scene& scene, SDL_Keycode key, Uint16 mod) {
    return engine::buttonForKey(scene, sceneKeyName(key, mod));
}

std::string keyName(SDL_Keycode key) { return engine::gameKeyName(sceneKeyName(key)); }

void InputRouter::handle(const SDL_Event& e, const engine::Scene& scene, const Viewport& v, float sx, float sy) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // The same touch also arrives as a finger event, so taking its mouse event too would
            // press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown(scene, v, e.button.x * sx, e.button.y * sy, e.button.timestamp);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouseMoved(scene, v, e.motion.x * sx, e.motion.y * sy);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseUp(scene, v, e.button.x * sx, e.button.y * sy, e.button.timestamp);
            break;
        case SDL_FINGERDOWN:
            // SDL gives finger positions as fractions of the window: 0.5 across a viewport 800
            // wide is 400.
            fingerDown(scene, v, e.tfinger.x * v.width, e.tfinger.y * v.height, e.tfinger.fingerId, e.tfinger.timestamp);
            break;
        case SDL_FINGERMOTION:
            fingerMoved(scene, v, e.tfinger.x * v.width, e.tfinger.y * v.height, e.tfinger.fingerId);
            break;
        case SDL_FINGERUP:
            fingerUp(scene, v, e.tfinger.x * v.width, e.tfinger.y * v.height, e.tfinger.fingerId, e.tfinger.timestamp);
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

}  // namespace sdl
