// The floor for any SDL2 game here: a window of the game's size that clears and presents, sixty
// times a second, and does nothing else. scripts/bench-idle and scripts/bench-startup.sh run it
// beside the game and report the game's figures as multiples of this one's.
//   INCROCI_QUIT_AFTER_FIRST_FRAME=1  close right after the first present, printing its wall-clock
//                                     time (start-up time)
//   INCROCI_FRAME_LOG=FILE            write the length of each frame of the first two seconds to
//                                     FILE, one a line in milliseconds, then close
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int, char**) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench/floor/Floor.cpp: cannot start the video: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("Incroci floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench/floor/Floor.cpp: cannot open a window to draw in: %s\n", SDL_GetError());
        return 2;
    }
    const char* quit = std::getenv("INCROCI_QUIT_AFTER_FIRST_FRAME");
    const bool firstFrameOnly = quit && std::string(quit) == "1";
    const char* logFile = std::getenv("INCROCI_FRAME_LOG");
    std::vector<Uint64> starts;
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (firstFrameOnly) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("first frame presented at %lld ns\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            break;
        }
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
        // Sixty frames a second whether or not the display waits for its vsync (a virtual one does not).
        const double spent = (SDL_GetPerformanceCounter() - start) / ticks;
        if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
