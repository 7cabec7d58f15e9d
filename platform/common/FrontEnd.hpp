// What the program's wiring needs of a front end that shows the game: its devices for the engine's
// services, a layer of the game's own drawn over every scene, a frame loop, single frames for
// scripted play, and screenshots. The desktop window and the
// browser page are one such front end (platform/sdl); --headless needs none.
#pragma once

#include "engine/Services.hpp"
#include "platform/common/Overlay.hpp"

#include <string>

namespace common {

struct FrontEndOptions {
    std::string dataDir;         // pictures, sounds and fonts are files under it
    std::string storePath;       // the saved-state file (the browser page keeps a copy of it up to date)
    std::string frameLog;        // when set, the first two seconds' frame lengths go to this file
    std::string keyLog;          // when set, each key's time from the wake to its present goes to this file
    int width = 0, height = 0;   // the window's size in pixels; zero: the front end's own choice
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // False, with the reason, when there is nowhere to show the game (no display).
    virtual bool open(const FrontEndOptions& options, std::string& error) = 0;
    // Its devices, for the engine's services; they live as long as the front end.
    virtual engine::Audio* audio() = 0;
    virtual engine::WebOpener* web() = 0;
    // Where a solve's card goes (the pictures folder, a page's share sheet); null where it cannot go.
    virtual engine::Sharer* sharer() = 0;
    // What a service of the game shows over every scene (the house adverts); it outlives the front
    // end's frames. Null: nothing.
    virtual void setOverlay(Overlay* overlay) = 0;

    // One frame of dt seconds, drawn when something changed. False once the player closed the game.
    virtual bool step(double dt) = 0;
    // Frames at the display's pace until the player closes the game (the store is checkpointed by
    // then). In a browser the frames are the page's callbacks and this does not return.
    virtual void run(bool firstFrameOnly) = 0;
    // Saves a PNG of what is shown.
    virtual bool shot(const std::string& file, std::string& error) = 0;
    // Lets the last slow set-up (the sound device) end before the front end goes.
    virtual void settle() = 0;
};

// Screenshots drawn without a window (--headless), with the notices over the scene as the window shows them.
class Camera {
public:
    virtual ~Camera() = default;
    virtual bool shot(const engine::Scene& scene, unsigned generation, const engine::Notices* notices,
                      const std::string& file, std::string& error) = 0;
};

}  // namespace common
