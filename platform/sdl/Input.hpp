// Turns mouse, touch and keyboard events into the engine's taps, key names and typed text.
#pragma once

#include "engine/Engine.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/Viewport.hpp"

#include <SDL.h>

#include <functional>
#include <string>

namespace sdl {

// The on-screen key a physical key stands for: A..Z the key of that letter, Backspace the back key.
// Null when the scene shows no such key (every scene but a puzzle) or a shown panel covers it.
engine::Object* keyToTap(const engine::Scene& scene, SDL_Keycode key, Uint16 mod = KMOD_NONE);
// The name a key reaches the game under: "space", "p", "a", "backspace"...; empty for modifiers.
std::string keyName(SDL_Keycode key);
// The topmost text field under a scene point, unless a button or a blocking image lies over it.
engine::Object* textFieldAt(const engine::Scene& scene, float x, float y);

class InputRouter {
public:
    using Sink = std::function<void(engine::InputEvent)>;
    explicit InputRouter(Sink sink) : sink_(std::move(sink)) {}

    // Pointer positions are in output pixels; the viewport maps them into the scene.
    void pointerDown(const engine::Scene& scene, const Viewport& v, float px, float py);
    void pointerMoved(const engine::Scene& scene, const Viewport& v, float px, float py);
    void pointerUp(const engine::Scene& scene, const Viewport& v, float px, float py);
    void keyDown(const engine::Scene& scene, SDL_Keycode key, bool repeat, Uint16 mod = KMOD_NONE);
    void textTyped(const engine::Scene& scene, const std::string& utf8);

    // Any SDL event. pointScale turns window coordinates into output pixels (above 1 on dense screens);
    // the mouse events SDL makes up from touches are ignored, the touches themselves count.
    void handle(const SDL_Event& e, const engine::Scene& scene, const Viewport& v, float pointScaleX,
                float pointScaleY);

    // After each engine frame: a new scene drops the press and the focus; the field's text is reread.
    void sync(const engine::Scene& scene, unsigned generation);

    DrawState drawState(const engine::Scene& scene) const;
    engine::Object* focused(const engine::Scene& scene) const;

private:
    void unfocus() { focused_.clear(); }

    Sink sink_;
    std::string pressed_;        // the button the pointer went down on
    bool over_ = false;          // the pointer is still over it
    bool down_ = false;
    SDL_FingerID finger_ = 0;    // the finger that owns the press, when a touch made it
    bool byFinger_ = false;
    std::string focused_;        // the text field that takes typed text
    std::string editing_;        // its text with what was typed since the last frame
    unsigned generation_ = 0;
    bool known_ = false;
};

}  // namespace sdl
