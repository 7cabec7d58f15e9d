// Turns a front end's pointer, key and text events into the engine's taps, keys and typed text:
// taps on release over the pressed button, one finger at a time, text fields focused by a tap.
#pragma once

#include "engine/Engine.hpp"
#include "platform/common/DrawState.hpp"
#include "platform/common/Viewport.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace common {

// The topmost text field under a scene point, unless a button or a blocking image lies over it.
engine::Object* textFieldAt(const engine::Scene& scene, float x, float y);

class InputRouter {
public:
    using Sink = std::function<void(engine::InputEvent)>;
    explicit InputRouter(Sink sink) : sink_(std::move(sink)) {}

    // Pointer positions are in output pixels; the viewport maps them into the scene. The mouse
    // calls are ignored while a finger owns the press.
    void pointerDown(const engine::Scene& scene, const Viewport& v, float px, float py);
    void pointerMoved(const engine::Scene& scene, const Viewport& v, float px, float py);
    void pointerUp(const engine::Scene& scene, const Viewport& v, float px, float py);
    void mouseDown(const engine::Scene& scene, const Viewport& v, float px, float py);
    void mouseMoved(const engine::Scene& scene, const Viewport& v, float px, float py);
    void mouseUp(const engine::Scene& scene, const Viewport& v, float px, float py);
    // Touches: one finger plays at a time; the others are ignored until it is lifted.
    void fingerDown(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger);
    void fingerMoved(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger);
    void fingerUp(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger);
    // A physical key, by the name scenes give keys ("Q", "Backspace", "Return"). It reaches the
    // engine once, as InputEvent::physicalKey, which decides whether it presses a button or goes to
    // the game by name. While a text field has the focus, keys edit the field instead.
    void keyDown(const engine::Scene& scene, const std::string& key, bool repeat);
    void textTyped(const engine::Scene& scene, const std::string& utf8);
    // The focused field's whole text, as an editor outside the scene holds it (a browser's input
    // element, fed by the phone's keyboard); cut at the field's length, never mid-letter.
    void fieldTextIs(const engine::Scene& scene, const std::string& utf8);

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
    std::int64_t finger_ = 0;    // the finger that owns the press, when a touch made it
    bool byFinger_ = false;
    std::string focused_;        // the text field that takes typed text
    std::string editing_;        // its text with what was typed since the last frame
    unsigned generation_ = 0;
    bool known_ = false;
};

}  // namespace common
