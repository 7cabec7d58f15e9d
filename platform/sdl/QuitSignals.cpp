#include "platform/sdl/QuitSignals.hpp"

#ifndef __EMSCRIPTEN__  // a page has no signals: catchQuitSignals() makes none there

#include <SDL.h>

#include <csignal>
#include <cstdlib>

#include <pthread.h>

namespace sdl {

namespace {
sigset_t quitSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}
}  // namespace

QuitSignals::QuitSignals() {
    const sigset_t set = quitSignals();
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return;  // SDL's own handler stays in charge
    waiter_ = std::thread([this, set] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0 || stopping_.load()) return;
            if (!SDL_WasInit(SDL_INIT_EVENTS)) std::_Exit(128 + signal);  // no window yet: nothing to close
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
}

QuitSignals::~QuitSignals() {
    if (!waiter_.joinable()) return;
    stopping_ = true;
    pthread_kill(waiter_.native_handle(), SIGTERM);  // blocked there, so it only ends the sigwait
    waiter_.join();
}

}  // namespace sdl

#endif
