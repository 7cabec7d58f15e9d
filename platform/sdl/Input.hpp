// Translates SDL's mouse, touch, key and text events for the front end's input router.
#pragma once

#include "engine/Engine.hpp"
#include "platform/common/InputRouter.hpp"

#include <SDL.h>

#include <string>

namespace sdl {

using common::DrawState;
using common::Viewport;

// The name scenes give a key ("Q", "Backspace", "Return"; the keypad's Enter is Return); empty for
// the modifiers, which are never keys of their own. With Ctrl (or Command) held it is a chord
// ("Ctrl+Z", "Ctrl+Shift+Z"), which no letter key declares.
std::string sceneKeyName(SDL_Keycode key, Uint16 mod = KMOD_NONE);
// The on-screen key a physical key stands for: A..Z the key of that letter, Backspace the back key.
// Null when the scene shows no such key (every scene but a puzzle) or a shown panel covers it.
// With Ctrl (or the Command key) held the key is a chord ("Ctrl+Z", "Ctrl+Shift+Z"), never a letter.
engine::Object* keyToTap(const engine::Scene& scene, SDL_Keycode key, Uint16 mod = KMOD_NONE);
// The name a key reaches the game under when no button takes it: "space", "p", "backspace"...
std::string keyName(SDL_Keycode key);

class InputRouter : public common::InputRouter {
public:
    using common::InputRouter::InputRouter;
    using common::InputRouter::keyDown;

    void keyDown(const engine::Scene& scene, SDL_Keycode key, bool repeat, Uint16 mod = KMOD_NONE) {
        keyDown(scene, sceneKeyName(key, mod), repeat);
    }

    // Any SDL event. pointScale turns window coordinates into output pixels (above 1 on dense screens);
    // the mouse events SDL makes up from touches are ignored, the touches themselves count.
    void handle(const SDL_Event& e, const engine::Scene& scene, const Viewport& v, float pointScaleX,
                float pointScaleY);
};

}  // namespace sdl
