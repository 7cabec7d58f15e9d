// The floors the game's whole-process figures are measured against: bare SDL2 windows of the game's
// size, linked to SDL2 alone, each doing the least a game could do for one situation. The scripts
// (scripts/bench-idle.sh, scripts/bench-startup.sh) run one beside the game and report the game's
// figures as multiples of the floor's. INCROCI_FLOOR picks it:
//   vsync   (the default) clears and presents sixty times a second, whatever happens
//   events  presents only when an event comes, otherwise waits (the floor for a game at rest)
//   clock   as events, and draws a label of the board clock's size once a second
//   cell    as events, and draws a grid cell's rectangle for every key that goes down
// Other settings:
//   INCROCI_QUIT_AFTER_FIRST_FRAME=1  close right after the first present, printing its wall-clock
//                                     time (start-up time)
//   INCROCI_FRAME_LOG=FILE            write the length of each frame of the first two seconds to
//                                     FILE, one a line in milliseconds, then close
//   INCROCI_KEY_LOG=FILE              for every key that goes down, append the microseconds from the
//                                     wake that brought it to the end of the present that shows it
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

enum class Mode { Vsync, Events, Clock, Cell };

Mode modeFromEnvironment() {
    const char* m = std::getenv("INCROCI_FLOOR");
    const std::string mode = m ? m : "vsync";
    if (mode == "events") return Mode::Events;
    if (mode == "clock") return Mode::Clock;
    if (mode == "cell") return Mode::Cell;
    return Mode::Vsync;
}

// The game's window: portrait 9:16 at 90% of the screen's usable height.
void gameWindowSize(int& width, int& height) {
    SDL_Rect usable{0, 0, 450, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 500, 889};
    height = static_cast<int>(usable.h * 0.9);
    width = height * 9 / 16;
}

// A rectangle given in the game's 720x1280 scene units, in pixels of this window.
SDL_Rect scenePixels(int width, float x, float y, float w, float h) {
    const float scale = width / 720.0f;
    return {static_cast<int>(x * scale), static_cast<int>(y * scale), static_cast<int>(w * scale),
            static_cast<int>(h * scale)};
}

}  // namespace

int main(int, char**) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench/floor/Floor.cpp: cannot start the video: %s\n", SDL_GetError());
        return 2;
    }
    const Mode mode = modeFromEnvironment();
    int width = 450, height = 800;
    gameWindowSize(width, height);
    SDL_Window* window = SDL_CreateWindow("Incroci floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench/floor/Floor.cpp: cannot open a window to draw in: %s\n", SDL_GetError());
        return 2;
    }
    const char* quit = std::getenv("INCROCI_QUIT_AFTER_FIRST_FRAME");
    const bool firstFrameOnly = quit && std::string(quit) == "1";
    const char* logFile = std::getenv("INCROCI_FRAME_LOG");
    const char* keyLog = std::getenv("INCROCI_KEY_LOG");
    std::vector<Uint64> starts;
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    // The board clock's label (176x68 at 240,26) and one cell of the 15x15 grid, in scene units.
    const SDL_Rect clockLabel = scenePixels(width, 240, 26, 176, 68);
    const float cell = 700.0f / 15;
    Uint32 nextSecond = SDL_GetTicks() + 1000;
    int seconds = 0, keys = 0;
    bool running = true, first = true;
    while (running) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event e;
        bool any = first, key = false;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_KEYDOWN) key = true;
            any = true;
        }
        const bool tick = mode == Mode::Clock && SDL_TICKS_PASSED(SDL_GetTicks(), nextSecond);
        if (tick) {
            nextSecond += 1000;
            ++seconds;
        }
        if (mode == Mode::Vsync || first) {
            SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        } else if (tick) {
            // The label: its card and a mark that moves with the seconds, as a digit would.
            SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
            SDL_RenderFillRect(renderer, &clockLabel);
            SDL_SetRenderDrawColor(renderer, 30, 30, 30, 255);
            SDL_Rect digit{clockLabel.x + (seconds % 4) * clockLabel.w / 4, clockLabel.y, clockLabel.w / 4, clockLabel.h};
            SDL_RenderFillRect(renderer, &digit);
            SDL_RenderPresent(renderer);
        } else if (mode == Mode::Cell && key) {
            const SDL_Rect r = scenePixels(width, 10 + (keys % 15) * cell, 130 + cell, cell, cell);
            ++keys;
            SDL_SetRenderDrawColor(renderer, 255, 236, 120, 255);
            SDL_RenderFillRect(renderer, &r);
            SDL_RenderPresent(renderer);
        } else if (any) {
            SDL_RenderPresent(renderer);
        }
        if (key && keyLog) {
            if (FILE* f = std::fopen(keyLog, "a")) {
                std::fprintf(f, "%.1f\n", (SDL_GetPerformanceCounter() - start) * 1e6 / ticks);
                std::fclose(f);
            }
        }
        if (firstFrameOnly) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first frame presented at %lld ns\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            break;
        }
        first = false;
        if (logFile) {
            starts.push_back(start);
            if ((start - starts.front()) / ticks >= 2.0) {
                if (FILE* f = std::fopen(logFile, "w")) {
                    for (size_t i = 1; i < starts.size(); ++i)
                        std::fprintf(f, "%.3f\n", (starts[i] - starts[i - 1]) * 1000 / ticks);
                    std::fclose(f);
                }
                break;
            }
        }
        if (mode == Mode::Vsync || logFile) {
            // Sixty frames a second whether or not the display waits for its vsync (a virtual one does not).
            const double spent = (SDL_GetPerformanceCounter() - start) / ticks;
            if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        } else if (mode == Mode::Clock) {
            const Uint32 now = SDL_GetTicks();
            SDL_WaitEventTimeout(nullptr, SDL_TICKS_PASSED(now, nextSecond) ? 0 : static_cast<int>(nextSecond - now));
        } else {
            SDL_WaitEvent(nullptr);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
