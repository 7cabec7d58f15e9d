// Starts SDL's video before the rest of the game is set up, and stops it when it goes. X11 reads its
// input-method tables (the Compose file) one character at a time, and once the process has a second
// thread (the store's checkpoint thread) every character costs a lock: about 7 ms of start-up.
// Started while the process is still single-threaded, they read at full speed.
#pragma once

namespace sdl {

class EarlyVideo {
public:
    EarlyVideo();
    ~EarlyVideo();
    EarlyVideo(const EarlyVideo&) = delete;
    EarlyVideo& operator=(const EarlyVideo&) = delete;

private:
    bool started_ = false;  // no display: the window says why when it tries to open
};

}  // namespace sdl
