// A request to end the game (SIGTERM, SIGINT) reaches a window that sleeps until the next event.
// SDL's own handler only notes the signal for its next look at the queue, and a game at rest may not
// look for a long time; here the signals go to a thread of their own, which puts SDL's quit event in
// the queue, and that wakes the wait. Made while the process has a single thread, so every thread
// made later leaves these signals to it.
#pragma once

#include <atomic>
#include <thread>

namespace sdl {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    std::atomic<bool> stopping_{false};
    std::thread waiter_;
};

}  // namespace sdl
