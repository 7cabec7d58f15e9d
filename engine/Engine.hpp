// The frame loop: input, Start, Update, timed waits, frame services, scene change, store commit, in that order.
#pragma once

#include "engine/DrawnState.hpp"
#include "engine/Scene.hpp"
#include "engine/Services.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// Where scenes come from; the game decides which names are scenes.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    // Null when the name is not a scene of the game; throws LoadError when the scene is broken.
    virtual std::unique_ptr<Scene> load(const std::string& name, Services& services) = 0;
};

struct InputEvent {
    enum class Kind { Tap, Key, Text, Call, KeyPress, PhysicalKey };
    Kind kind = Kind::Tap;
    std::string object;  // Tap, Text: the object; Call: the object carrying the behaviour (may be empty)
    std::string text;    // Key: the key name; Text: the typed text
    std::string className;
    std::string operation;
    Argument argument;

    static InputEvent tap(std::string object) { return {Kind::Tap, std::move(object), {}, {}, {}, {}}; }
    static InputEvent key(std::string name) { return {Kind::Key, {}, std::move(name), {}, {}, {}}; }
    // A physical key pressing the button that declares it (see buttonForKey).
    static InputEvent keyPress(std::string object) { return {Kind::KeyPress, std::move(object), {}, {}, {}, {}}; }
    // A key of a real keyboard, by the name scenes give keys ("P", "Backspace"), resolved once, when it
    // runs: it presses the reachable button that declares it, and only when none does it reaches the
    // game by name (gameKeyName), so one key press never both types a letter and acts as a named key.
    static InputEvent physicalKey(std::string name) { return {Kind::PhysicalKey, {}, std::move(name), {}, {}, {}}; }
    static InputEvent typed(std::string object, std::string text) {
        return {Kind::Text, std::move(object), std::move(text), {}, {}, {}};
    }
    static InputEvent call(std::string object, std::string cls, std::string op, Argument arg) {
        return {Kind::Call, std::move(object), {}, std::move(cls), std::move(op), std::move(arg)};
    }
};

class Engine {
public:
    Engine(Services& services, SceneSource& source) : services_(services), source_(source) {}

    // Loads the first scene; nothing runs until the first frame. False, with the reason, when it fails.
    bool start(const std::string& name, std::string& error);
    void queue(InputEvent event) { input_.push_back(std::move(event)); }
    void frame(double dt);
    // Runs at the end of every frame, after the store's commit (what watches whether it was saved).
    void afterEveryFrame(std::function<void()> step) { afterFrame_.push_back(std::move(step)); }
    // The window or page went out of sight: every behaviour of the running scene hears it now.
    void hidden();

    // Something outside the scene that needs frames of its own (a store retrying a failed commit):
    // seconds until its next one, kNoFrame for none. Asked by nextFrameIn.
    void alsoNeedsFrames(std::function<double()> nextIn) { needs_.push_back(std::move(nextIn)); }

    // Seconds of game time from the end of the last frame until the next one is needed: 0 after a
    // frame that handled input or began a scene (what it set off shows in the next), else the
    // soonest of the scene's behaviours, its timed waits and the frame services; kNoFrame when
    // nothing is due and only input can change anything.
    double nextFrameIn() const;

    Scene* scene() const { return scene_.get(); }
    Services& services() const { return services_; }
    // Changes every time another scene replaces the running one.
    unsigned sceneGeneration() const { return generation_; }
    // True when what the running scene shows changed since the last call, a new scene included.
    // Only a front end that draws asks; headless play never pays for the comparison.
    bool lookChanged() { return scene_ && drawn_.changed(*scene_, generation_); }
    // What the last lookChanged() found changed (see DrawnState).
    const DrawnState& lastLook() const { return drawn_; }

private:
    void handle(const InputEvent& e);
    void switchScene(const std::string& name);
    void notLoaded(const std::string& name);

    Services& services_;
    SceneSource& source_;
    std::unique_ptr<Scene> scene_;
    std::deque<InputEvent> input_;
    unsigned generation_ = 0;
    unsigned framedGeneration_ = 0;  // the scene the last frame ran
    bool settling_ = false;          // the last frame handled input or began a scene
    DrawnState drawn_;
    std::vector<std::function<void()>> afterFrame_;
    std::vector<std::function<double()>> needs_;
};

// The topmost shown object under a point that catches taps: a button or a blocking image.
Object* catcherAt(const Scene& scene, float x, float y);
// The topmost shown button under a point, if it is tappable; blocking images stop the search.
Object* tappableAt(const Scene& scene, float x, float y);
// The button that declares this physical key, when no shown panel covers it now.
Object* buttonForKey(const Scene& scene, const std::string& key);
// The name the game knows a key by: lower case, spaces as underscores ("P" -> "p", "Left Shift" -> "left_shift").
std::string gameKeyName(const std::string& sceneKey);
// A key would reach this button: shown, tappable, and no shown panel above it at its centre.
bool keyReaches(const Scene& scene, const Object& button);
// A tap on the button would reach it: shown, tappable and not covered at its centre by a shown panel.
bool reachable(const Scene& scene, const Object& button);
// What a tap on the button's centre meets instead of it (null when the button is reachable or hidden).
const Object* coverOf(const Scene& scene, const Object& button);
// The shown, tappable buttons bound to an operation (with that text or integer argument when given).
std::vector<Object*> buttonsBoundTo(const Scene& scene, const std::string& operation, const std::string* argument);

}  // namespace engine
