#include "platform/sdl/Window.hpp"

#include "platform/sdl/HouseAdverts.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "platform/sdl/QuietStandardError.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace sdl {

namespace {
constexpr float kLongestFrame = 0.1f;    // a stall (a drag of the window, a breakpoint) is not game time
constexpr Uint32 kFallbackFrameMs = 16;  // pacing when the display gives no vsync
}  // namespace

Window::Window(engine::Engine& engine, engine::Log& log)
    : engine_(engine), log_(log), input_([this](engine::InputEvent e) { engine_.queue(std::move(e)); }),
      advertInput_([this](engine::InputEvent e) {
          if (adverts_ && e.kind == engine::InputEvent::Kind::Tap) adverts_->press(e.object);
      }) {}

Window::~Window() {
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (!window_) return;
    SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::open(const WindowOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // kept, and told apart by SDL_TOUCH_MOUSEID
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    int started = 0;
    {
        QuietStandardError quiet;  // Wayland complains on its own when there is no session to join
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        error = std::string("cannot start the video: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drawing into memory, and the player would see nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        error = "no display to open the window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    int width = options.width, height = options.height;
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, 450, 800};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 500, 889};
        height = static_cast<int>(usable.h * 0.9);
        width = height * 9 / 16;
        if (width > usable.w * 0.9) {  // a screen turned on its side
            width = static_cast<int>(usable.w * 0.9);
            height = width * 16 / 9;
        }
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    IMG_Init(IMG_INIT_PNG);
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, options.dataDir, &log_);
    afterFirstFrame_ = options.afterFirstFrame;
    SDL_StopTextInput();  // letters are moves on the board; text input starts when a field is focused
    return true;
}

Viewport Window::viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return Viewport::fit(w, h);
}

void Window::saveState() {
    if (engine::Store* store = engine_.services().store) store->checkpoint();
}

void Window::pumpEvents() {
    SDL_Event e;
    const Viewport v = viewport();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    const float sx = static_cast<float>(v.width) / std::max(winW, 1), sy = static_cast<float>(v.height) / std::max(winH, 1);
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                saveState();  // before anything else: the process may not get further
                closed_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_TERMINATING:
                saveState();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    saveState();
                    hidden_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    hidden_ = false;
                }
                break;
            default:
                // A video covers the whole screen: nothing reaches the game beneath it.
                if (adverts_ && adverts_->videoOpen()) advertInput_.handle(e, adverts_->layer(), v, sx, sy);
                else if (engine::Scene* scene = engine_.scene()) input_.handle(e, *scene, v, sx, sy);
                break;
        }
    }
}

void Window::draw() {
    engine::Scene* scene = engine_.scene();
    if (!scene) return;
    const Viewport v = viewport();
    DrawState state = input_.drawState(*scene);
    state.caretOn = static_cast<long>(caretClock_ * 2) % 2 == 0;
    renderer_->draw(*scene, engine_.sceneGeneration(), v, state);
    if (adverts_)
        renderer_->drawOver(adverts_->layer(), v,
                            adverts_->videoOpen() ? advertInput_.drawState(adverts_->layer()) : DrawState{});
    // The system keyboard and the input method follow the focused field.
    const bool wantText = state.focused != nullptr;
    if (wantText != textInput_) {
        if (wantText) {
            const PixelRect r = v.toPixels(state.focused->rect);
            SDL_Rect at{r.x0, r.y0, r.w(), r.h()};
            SDL_SetTextInputRect(&at);
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
        textInput_ = wantText;
    }
}

bool Window::step(float dt) {
    pumpEvents();
    if (closed_) return false;
    engine_.frame(dt);
    caretClock_ += dt;
    if (engine::Scene* scene = engine_.scene()) input_.sync(*scene, engine_.sceneGeneration());
    draw();
    SDL_RenderPresent(sdlRenderer_);
    if (afterFirstFrame_) std::exchange(afterFirstFrame_, nullptr)();
    return true;
}

void Window::run(bool firstFrameOnly) {
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!closed_) {
        if (hidden_) {
            // Nothing to show: wait for the window to come back, and let no game time pass meanwhile.
            SDL_WaitEventTimeout(nullptr, 100);
            pumpEvents();
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = std::clamp(static_cast<float>((now - last) / ticks), 0.0f, kLongestFrame);
        last = now;
        if (firstFrameOnly) {
            // Timing the start-up: what may wait for the first frame is not part of it.
            afterFirstFrame_ = nullptr;
            step(dt);
            saveState();
            break;
        }
        if (!step(dt)) break;
        if (!vsync_) {
            const Uint32 spent = static_cast<Uint32>((SDL_GetPerformanceCounter() - now) * 1000 / ticks);
            if (spent < kFallbackFrameMs) SDL_Delay(kFallbackFrameMs - spent);
        }
    }
}

bool Window::shot(const std::string& file, std::string& error) {
    if (!engine_.scene()) {
        error = "no scene is running";
        return false;
    }
    draw();
    const Viewport v = viewport();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, v.width, v.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the window back: ") + SDL_GetError();
    else ok = savePng(s, file, error);
    SDL_FreeSurface(s);
    SDL_RenderPresent(sdlRenderer_);
    return ok;
}

}  // namespace sdl
