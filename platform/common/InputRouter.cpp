/*
 * Turns mouse, finger and keyboard input into the taps, typed text and key events handed to sink_.
 * A press remembers a button by name, moves note whether the pointer is still over it, and a
 * release sends the tap only on that same button. The zoom gestures are offered pointer events
 * before the buttons are, and a claimed event never becomes a tap. sync ties this state to the
 * scene: a new generation clears it, otherwise the edited text is refreshed from the focused
 * field.
 */
#include "platform/common/InputRouter.hpp"

#include "engine/Utf8.hpp"

#include <algorithm>

namespace common {

namespace {

// Drops the last UTF-8 character.
void popCharacter(std::string& s) {
    // Removes bytes from the end up to and including the first that is not a continuation byte, so
    // the two bytes of "è" go together. It also stops when the string runs out.
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if (!engine::utf8Continues(c)) break;
    }
}

}  // namespace

engine::Object* textFieldAt(const engine::Scene& scene, float x, float y) {
    const auto& objects = scene.objects();
    // Walks from the last object to the first, so the first hit is the topmost one. A button or
    // blocking image over a field ends the search with null, which keeps a covered field from
    // taking the focus.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        engine::Object& o = **it;
        const bool catches = o.button || o.textField || (o.image && o.image->blocksTaps);
        if (!catches || !o.rect.contains(x, y) || !o.shown()) continue;
        return o.textField ? &o : nullptr;
    }
    return nullptr;
}

namespace {

// An output pixel in scene units, and where it falls on the zoomed grid when it lies there: the
// objects the zoom draws are hit-tested at that second place.
struct PointInScene {
    // zx and zy start as copies of the plain scene point and are replaced only when the pixel lies
    // on the zoomed area.
    PointInScene(const ZoomView& zoom, const Viewport& v, float px, float py)
        : x(v.sceneX(px)), y(v.sceneY(py)), zx(x), zy(y), onZoom(zoom.zoomed() && zoom.onArea(px, py)),
          lens(zoom.lens()) {
        if (onZoom) zoom.sceneOf(px, py, zx, zy);
    }
    // Objects the lens does not hold, such as a panel over the grid, are still tested at the plain
    // point even when the pixel lies on the zoomed area.
    bool zoomed(const engine::Object& o) const { return onZoom && lens.holds(o); }
    float xFor(const engine::Object& o) const { return zoomed(o) ? zx : x; }
    float yFor(const engine::Object& o) const { return zoomed(o) ? zy : y; }

    // Members are initialised in the order they are declared here, so x and y must stay ahead of
    // zx and zy, which copy them.
    float x, y, zx, zy;
    bool onZoom;
    ZoomLens lens;
};

}  // namespace

engine::Object* InputRouter::catcherAt(const engine::Scene& scene, const Viewport& v, float px, float py) const {
    const PointInScene p(zoom_, v, px, py);
    // Off the zoomed area one point serves for all objects. On it the same top-down walk is
    // repeated below, because each object has to be tested at its own point.
    if (!p.onZoom) return engine::catcherAt(scene, p.x, p.y);
    const auto& objects = scene.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        engine::Object& o = **it;
        const bool catches = o.button || (o.image && o.image->blocksTaps);
        if (catches && o.shown() && o.rect.contains(p.xFor(o), p.yFor(o))) return &o;
    }
    return nullptr;
}

engine::Object* InputRouter::tappableAt(const engine::Scene& scene, const Viewport& v, float px, float py) const {
    engine::Object* o = catcherAt(scene, v, px, py);
    // Whatever catches the point settles the matter: a blocking image or a button that is not
    // tappable gives null, and the search for a near button is not tried, so nothing beneath a
    // panel can be pressed.
    if (o) return (o->button && o->button->tappable) ? o : nullptr;
    // A finger on the thin line between two buttons (the grid's cells) means the nearer one: nothing
    // lies there to catch it, so take the closest tappable button a few pixels away.
    const PointInScene p(zoom_, v, px, py);
    engine::Object* nearest = nullptr;
    // The reach is set in output pixels and compared in scene units, so at scale 2 it is half as
    // many units. The lower limit on the scale prevents a division by zero.
    float best = kLineReachPixels / std::max(v.scale, 0.01f);
    for (const auto& object : scene.objects()) {
        engine::Object& b = *object;
        if (!b.button || !b.button->tappable || !b.shown()) continue;
        const float bx = p.xFor(b), by = p.yFor(b);
        // The gap along one axis, 0 within the button's span: for a button from 10 to 30, a point
        // at 35 gives 5 and a point at 20 gives 0.
        const float dx = std::max({b.rect.x - bx, 0.0f, bx - (b.rect.x + b.rect.w)});
        const float dy = std::max({b.rect.y - by, 0.0f, by - (b.rect.y + b.rect.h)});
        // The larger of the two gaps counts as the distance. Since equality passes, a button
        // exactly at the reach is accepted and a tie goes to the later object.
        if (std::max(dx, dy) <= best) {
            best = std::max(dx, dy);
            nearest = &b;
        }
    }
    return nearest;
}

bool InputRouter::gestureDown(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t id,
                              double t) {
    // The zoom is brought up to date with this scene and viewport before it is asked about the
    // area.
    zoom_.follow(scene, v, density_);
    bool onArea = false;
    if (zoom_.available() && zoom_.onArea(px, py)) {
        // Only where nothing lies over the area (a panel, the clue list beside it) does it take gestures.
        const engine::Object* top = catcherAt(scene, v, px, py);
        onArea = true;
        if (top) {
            onArea = false;
            // An object counts as part of the area when it is the area itself or has it among its
            // parents, as a cell inside the grid would; bare area with no catcher counts too.
            for (const engine::Object* p = top; p; p = p->parent)
                if (p == zoom_.area()) onArea = true;
        }
    }
    // The recogniser is told of every press, on the area or not. The result is true when it claims
    // this one as a gesture.
    return !gestures_.down(zoom_, id, px, py, t, onArea);
}

void InputRouter::press(const engine::Scene& scene, const Viewport& v, float px, float py, bool gesture) {
    if (gesture) {  // the second tap of a double tap, or a second finger: no button is pressed
        down_ = true;
        takeBack();
        return;
    }
    if (down_) return;  // one pointer plays at a time
    engine::Object* o = tappableAt(scene, v, px, py);
    // Set even when no button was hit. pressed_ is then empty, so sliding onto a button and
    // letting go there does not tap it.
    down_ = true;
    // The name is kept and not the pointer, so the object is looked up afresh later and one that
    // has since gone is never touched.
    pressed_ = o ? o->name : "";
    over_ = o != nullptr;
}

void InputRouter::move(const engine::Scene& scene, const Viewport& v, float px, float py) {
    if (!down_ || pressed_.empty()) return;
    engine::Object* o = tappableAt(scene, v, px, py);
    // Worked out afresh at each move, so sliding back onto the button before letting go restores
    // the press.
    over_ = o && o->name == pressed_;
}

void InputRouter::release(const engine::Scene& scene, const Viewport& v, float px, float py, bool gesture) {
    if (!down_) return;
    const float x = v.sceneX(px), y = v.sceneY(py);
    // A gesture's release sends no tap and leaves the focus as it was, but still clears the press
    // below.
    engine::Object* o = gesture ? nullptr : tappableAt(scene, v, px, py);
    // A tap is a press and a release on the same button: sliding off it takes the press back.
    if (o && o->name == pressed_) sink_(engine::InputEvent::tap(o->name));
    // Focus changes on release, not on press, and a release anywhere but on a field drops it.
    // Editing starts from the text the field already holds.
    if (engine::Object* field = gesture ? nullptr : textFieldAt(scene, x, y)) {
        focused_ = field->name;
        editing_ = field->textField->text;
    } else if (!gesture) {
        unfocus();
    }
    down_ = false;
    byFinger_ = false;
    pressed_.clear();
    over_ = false;
}

void InputRouter::pointerDown(const engine::Scene& scene, const Viewport& v, float px, float py, double t) {
    const bool gesture = gestureDown(scene, v, px, py, ZoomGestures::kMouse, t);
    press(scene, v, px, py, gesture);
}

void InputRouter::pointerMoved(const engine::Scene& scene, const Viewport& v, float px, float py) {
    if (gestures_.moved(zoom_, ZoomGestures::kMouse, px, py)) takeBack();
    else move(scene, v, px, py);
}

void InputRouter::pointerUp(const engine::Scene& scene, const Viewport& v, float px, float py, double t) {
    const bool gesture = gestures_.up(zoom_, ZoomGestures::kMouse, px, py, t);
    release(scene, v, px, py, gesture);
}

void InputRouter::mouseDown(const engine::Scene& scene, const Viewport& v, float px, float py, double t) {
    // While any press is held, by a finger or by the mouse, a further mouse press is ignored and
    // does not reach the gestures either.
    if (!down_) pointerDown(scene, v, px, py, t);
}

void InputRouter::mouseMoved(const engine::Scene& scene, const Viewport& v, float px, float py) {
    // Mouse movement is ignored while a finger holds the press, as it could otherwise mark that
    // press as having slid off its button.
    if (!byFinger_) pointerMoved(scene, v, px, py);
}

void InputRouter::mouseUp(const engine::Scene& scene, const Viewport& v, float px, float py, double t) {
    if (!byFinger_) pointerUp(scene, v, px, py, t);
}

void InputRouter::fingerDown(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger, double t) {
    if (down_ && !byFinger_) return;  // the mouse has the press
    // This comes before the check on down_ so that the recogniser learns of a second finger;
    // returning earlier would leave it unable to see a pinch.
    const bool gesture = gestureDown(scene, v, px, py, finger, t);
    if (down_) {
        if (gesture) takeBack();  // a second finger on the area: the pinch, not the first finger's tap
        return;                   // else one finger plays at a time
    }
    press(scene, v, px, py, gesture);
    byFinger_ = true;
    // Only this finger may move or release the press; the others reach the gestures alone.
    finger_ = finger;
}

void InputRouter::fingerMoved(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger) {
    // Every finger is offered to the gestures, not just the one that pressed, since a pinch needs
    // the movement of both.
    if (gestures_.moved(zoom_, finger, px, py)) {
        if (byFinger_) takeBack();
        return;
    }
    if (byFinger_ && finger == finger_) move(scene, v, px, py);
}

void InputRouter::fingerUp(const engine::Scene& scene, const Viewport& v, float px, float py, std::int64_t finger, double t) {
    // The recogniser must hear of every finger lifted, even one that pressed no button, or it
    // would go on counting that finger as down.
    const bool gesture = gestures_.up(zoom_, finger, px, py, t);
    if (byFinger_ && finger == finger_) release(scene, v, px, py, gesture);
}

void InputRouter::keyDown(const engine::Scene& scene, const std::string& key, bool repeat) {
    if (key.empty()) return;
    if (engine::Object* field = focused(scene)) {
        // The event carries the whole remaining text, not the key. Backspace on an empty field
        // sends nothing, and a held one keeps deleting, as repeat is not looked at in this branch.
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
    // The limit is in bytes, and input that does not fit is refused whole: with a limit of 5,
    // "perc" plus "è" makes 6 and leaves "perc".
    if (next.size() > field->textField->maxLength) return;
    editing_ = next;
    sink_(engine::InputEvent::typed(field->name, editing_));
}

// Takes the field's complete text, where textTyped appends. Text that is too long is cut by whole
// characters, so "perchè", 7 bytes, becomes "perch" under a limit of 5.
void InputRouter::fieldTextIs(const engine::Scene& scene, const std::string& utf8) {
    engine::Object* field = focused(scene);
    if (!field) return;
    std::string text = utf8;
    while (text.size() > field->textField->maxLength) popCharacter(text);
    // Unchanged text sends no event, so reporting the same content repeatedly is harmless.
    if (text == editing_) return;
    editing_ = text;
    sink_(engine::InputEvent::typed(field->name, editing_));
}

void InputRouter::sync(const engine::Scene& scene, unsigned generation) {
    // Names remembered from one scene could match different objects in the next, so everything is
    // dropped. known_ covers the first call, when generation_ does not yet hold a scene's number.
    if (!known_ || generation != generation_) {
        zoom_.reset();
        gestures_.reset();
        down_ = over_ = byFinger_ = false;
        pressed_.clear();
        unfocus();
        generation_ = generation;
        known_ = true;
        return;
    }
    // The field's own text replaces the local copy, so a change the game made to it is what the
    // next keystroke builds on. A field that has gone or been hidden loses the focus.
    if (engine::Object* field = focused(scene)) editing_ = field->textField->text;
    else unfocus();
}

engine::Object* InputRouter::focused(const engine::Scene& scene) const {
    if (focused_.empty()) return nullptr;
    engine::Object* o = scene.find(focused_);
    // Checked on each call, so a field that is hidden or no longer editable stops receiving keys
    // at once, even before sync clears its name.
    return o && o->textField && o->shown() ? o : nullptr;
}

DrawState InputRouter::drawState(const engine::Scene& scene) const {
    DrawState s;
    if (down_ && over_ && !pressed_.empty()) {
        engine::Object* o = scene.find(pressed_);
        // The button is checked again because it may have been hidden or disabled since the press.
        // caretOn keeps its default of true here.
        if (o && o->button && o->button->tappable && o->shown()) s.pressed = o;
    }
    s.focused = focused(scene);
    return s;
}

}  // namespace common
