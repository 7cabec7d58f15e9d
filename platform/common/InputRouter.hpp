// Turns a front end's pointer, key and text events into the engine's taps, keys and typed text:
// taps on release over the pressed button, one finger at a time, text fields focused by a tap. On a
// scene's zoom area it also tells the zoom's gestures from taps, and taps land through the zoom.
#pragma once

#include "engine/Engine.hpp"
#include "platform/common/DrawState.hpp"
#include "platform/common/Viewport.hpp"
#include "platform/common/ZoomGestures.hpp"
#include "platform/common/ZoomView.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace common {

// The topmost text field under a scene point, unless a button or a blocking image lies over it.
engine::Object* textFieldAt(const engine::Scene& scene, float x, float y);

class InputRouter {
public:
    static constexpr float kLineReachPixels = 4;

    using Sink = std::function<void(engine::InputEvent)>;
    explicit InputRouter(Sink sink) : sink_(std::move(sink)) {}

    // Pointer positions are in output pixels; the viewport maps them into the scene, through the
    // zoom where the zoom area is. t: the event's time in ms, negative when not known (then no double
    // tap is told). The mouse calls are ignored while a finger owns the press.
    void pointerDown(const engine::Scene& scene, const Viewport& v, float px, float py, double t = -1);
    void pointerMoved(const engine::Scene& scene, const Viewport& v, float px, float py);
    void pointerUp(const engine::Scene& scene, const Viewport& v, float px, float py, double t = -1);
    void mouseDown(const engine::Scene& scene, const Viewport& v, float px, float py, double t = -1);
    void mouseMoved(const engine::Scene& scene, const Viewport& v, float px, float py);
    void mouseUp(const engine::Scene& scene, const Viewport& v, float px, float py, double t = -1);
    // Touches: one finger plays at a time; the others are ignored until it is lifted, but for a
    // second finger on the zoom area, which pinches.
    void fingerDown(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger, double t = -1);
    void fingerMoved(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger);
    void fingerUp(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger, double t = -1);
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

    // The zoom area as the output shows it; follow brings it in line with the scene before a draw.
    const ZoomView& zoom() const { return zoom_; }
    void followZoom(const engine::Scene& scene, const Viewport& v) { zoom_.follow(scene, v, density_); }
    // Output pixels per point of the window (a page's devicePixelRatio): the zoom's sizes are points.
    void setPointDensity(float density) { density_ = density; }
    // The topmost shown catcher of taps under an output pixel, seen through the zoom: the zoom area's
    // objects at the scene point the zoom shows there, the others at the plain one.
    engine::Object* catcherAt(const engine::Scene& scene, const Viewport& v, float px, float py) const;
    // The tappable button under an output pixel, as catcherAt finds it; on a bare gap between
    // buttons, the nearest one within kLineReachPixels.
    engine::Object* tappableAt(const engine::Scene& scene, const Viewport& v, float px, float py) const;

private:
    void unfocus() { focused_.clear(); }
    // Hands a pointer going down to the zoom's gestures; true when they take it.
    bool gestureDown(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t id, double t);
    void press(const engine::Scene& scene, const Viewport& v, float px, float py, bool gesture);
    void move(const engine::Scene& scene, const Viewport& v, float px, float py);
    void release(const engine::Scene& scene, const Viewport& v, float px, float py, bool gesture);
    // The press made so far becomes no tap (a gesture took its pointer).
    void takeBack() { pressed_.clear(); over_ = false; }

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
    ZoomView zoom_;
    ZoomGestures gestures_;
    float density_ = 1;
};

}  // namespace common
