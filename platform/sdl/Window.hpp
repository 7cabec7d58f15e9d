// The game in a window: events in, one engine frame, and what changed on screen drawn again and shown,
// letterboxed; between frames the loop sleeps until an event comes or something is due.
#pragma once

#include "engine/DrawnState.hpp"
#include "engine/Engine.hpp"
#include "platform/common/Overlay.hpp"
#include "platform/sdl/Input.hpp"
#include "platform/sdl/KeptPicture.hpp"
#include "platform/sdl/NoticeView.hpp"
#include "platform/sdl/Renderer.hpp"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdl {

struct WindowOptions {
    std::string title = "Incroci";
    // Zero: portrait 9:16 at 90% of the screen's usable height, so the big grid's numbers can be read.
    int width = 0, height = 0;
    std::string dataDir;            // pictures are files under it
    // Runs once the first frame is on screen: slow set-up (the sound device) that can wait for it.
    std::function<void()> afterFirstFrame;
    // Runs at the start of every frame, before the game's: what came between frames (a browser's
    // answer to a share) reaches the game on the frame thread.
    std::function<void()> beforeEachFrame;
    // When set, the length of every frame of the first two seconds is written to this file (one a
    // line, in milliseconds), and the window then closes itself: the start-up script reads it.
    std::string frameLog;
    // When set, for every key that goes down, the microseconds from the wake that brought it to the
    // end of the present that shows it are added to this file, one a line.
    std::string keyLog;
};

class Window {
public:
    Window(engine::Engine& engine, engine::Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason, when there is no display to open a window on.
    bool open(const WindowOptions& options, std::string& error);

    // One frame: pending events, one engine frame of dt seconds, then drawing and present when the
    // picture changed (or the window was exposed or resized). False once the player has closed the
    // window (the store is checkpointed by then).
    bool step(double dt);
    // Frames when something is due (at most at the display's pace), each counting the real time since
    // the last, until the window is closed. A frame that changes nothing on screen is not drawn.
    // firstFrameOnly: stop right after the first presented frame (for timing the start-up).
    void run(bool firstFrameOnly = false);
    // Saves a PNG of what the window shows.
    bool shot(const std::string& file, std::string& error);

    bool closed() const { return closed_; }
    // Where a scene point is in the window's own coordinates (a page's CSS pixels in a browser).
    void windowPoint(float sceneX, float sceneY, float& x, float& y) const;
    // Where an object's centre shows in the window's own coordinates, through the zoom when it lies
    // in the zoomed area; false when the zoom leaves it out of view.
    bool objectPoint(const engine::Object& o, float& x, float& y) const;
    // The zoom area as the window shows it (for tests and the page's questions).
    const common::ZoomView& zoom() const { return input_.zoom(); }
    // From the browser page's own editor for the focused field: its whole text, or the field left.
    void fieldTextIs(const std::string& utf8);
    void leaveField();
    // Whether the last step drew and presented a picture.
    bool presentedLastStep() const { return presented_; }
    // What a service of the game draws over the scene, under the notices (the house adverts).
    void setOverlay(common::Overlay* overlay) { overlay_ = overlay; }

private:
    void pumpEvents();
    void saveState();
    DrawState drawState() const;
    // whole: everything again; otherwise only what changed since the last present, into the kept picture.
    void draw(const DrawState& state, bool whole);
    // The scene areas to draw again: the objects that changed, and those the input shows otherwise.
    std::vector<engine::Rect> changedAreas(const DrawState& state) const;
    // Brings the notices' layer in line with the engine's notices; true when it changed.
    bool updateNotices();
    // Draws and presents when the picture differs from the one on screen; true when it did.
    bool present();
    // Seconds the loop may sleep after a frame that took spent seconds (kNoFrame: until an event).
    double untilNextFrame(double spent) const;
    void rest(double seconds);
    void logFrame(Uint64 start);
    void logKey(Uint64 woke);
    Viewport viewport() const;

    engine::Engine& engine_;
    engine::Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    InputRouter input_;
    common::Overlay* overlay_ = nullptr;
    engine::DrawnState overlayLook_;  // what the overlay showed at the last present
    InputRouter overlayInput_;  // taps while the overlay covers the screen
    NoticeView noticeView_;    // the notices about the device, over everything else
    InputRouter noticeInput_;  // taps while a notice waits to be read
    bool vsync_ = false;
    KeptPicture picture_;  // so that a frame draws again only what changed
    bool resized_ = false;
    std::string dataDir_;
    bool closed_ = false;
    bool hidden_ = false;
    bool textInput_ = false;
    std::function<void()> afterFirstFrame_;
    std::function<void()> beforeEachFrame_;
    double caretClock_ = 0;
    bool stale_ = true;  // exposed, resized, or never drawn: draw the next frame whatever changed
    bool presented_ = false;  // the last step presented
    DrawState shown_;         // the input's part of the picture on screen
    common::ZoomLens shownLens_;  // the zoom on screen
    engine::Rect zoomArea_;       // the zoom area's rectangle when last zoomed
    const engine::Object* shownNoticePress_ = nullptr;
    std::string frameLog_;
    std::string keyLog_;
    bool keyDown_ = false;  // the events of this frame held a key going down
    std::vector<Uint64> frameStarts_;
};

}  // namespace sdl
