// The game in a window: events in, one engine frame, the scene drawn letterboxed, presented with vsync.
#pragma once

#include "engine/Engine.hpp"
#include "platform/sdl/Input.hpp"
#include "platform/sdl/Renderer.hpp"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace sdl {

class HouseAdverts;

struct WindowOptions {
    std::string title = "Incroci";
    // Zero: portrait 9:16 at 90% of the screen's usable height, so the big grid's numbers can be read.
    int width = 0, height = 0;
    std::string dataDir;            // pictures are files under it
    // Runs once the first frame is on screen: slow set-up (the sound device) that can wait for it.
    std::function<void()> afterFirstFrame;
};

class Window {
public:
    Window(engine::Engine& engine, engine::Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason, when there is no display to open a window on.
    bool open(const WindowOptions& options, std::string& error);

    // One displayed frame: pending events, one engine frame of dt seconds, drawing, present.
    // False once the player has closed the window (the store is checkpointed by then).
    bool step(float dt);
    // Frames at the display's pace, each with its real duration, until the window is closed.
    // firstFrameOnly: stop right after the first presented frame (for timing the start-up).
    void run(bool firstFrameOnly = false);
    // Saves a PNG of what the window shows.
    bool shot(const std::string& file, std::string& error);

    bool closed() const { return closed_; }
    // The advertising service whose video and banner the window draws over the scene.
    void setAdverts(HouseAdverts* adverts) { adverts_ = adverts; }

private:
    void pumpEvents();
    void saveState();
    void draw();
    Viewport viewport() const;

    engine::Engine& engine_;
    engine::Log& log_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    InputRouter input_;
    HouseAdverts* adverts_ = nullptr;
    InputRouter advertInput_;  // taps while a video covers the screen
    bool vsync_ = false;
    bool closed_ = false;
    bool hidden_ = false;
    bool textInput_ = false;
    std::function<void()> afterFirstFrame_;
    double caretClock_ = 0;
};

}  // namespace sdl
