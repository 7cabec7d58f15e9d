#include "platform/sdl/Window.hpp"

#include "engine/FramePacing.hpp"
#include "platform/sdl/BrowserPage.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "platform/sdl/QuietStandardError.hpp"

#include <SDL_image.h>

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

namespace sdl {

namespace {
constexpr double kFramePeriod = 1.0 / 60;  // frames that draw nothing, or a display without vsync
constexpr double kCaretBlink = 0.5;        // the caret shows and hides twice a second
// After a present with vsync the display sets the pace; this floor only keeps a display that claims
// vsync but does not wait (a virtual X server) from spinning, and stays under a 60 Hz vsync period.
constexpr double kShortestVsyncFrame = 0.012;
constexpr double kFrameLogSeconds = 2.0;

long long wallClockNanoseconds() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// A software GL driver (Mesa's llvmpipe) frees and takes again about a megabyte on every present;
// with glibc's defaults each of those moves the heap's end (a brk call or two per draw call). Kept
// in the heap, the same memory serves the next frame.
void keepDriverBuffers() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 8 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

bool anyShown(const engine::Scene& layer) {
    for (const auto& o : layer.objects())
        if (o->shown()) return true;
    return false;
}
}  // namespace

Window::Window(engine::Engine& engine, engine::Log& log)
    : engine_(engine), log_(log), input_([this](engine::InputEvent e) { engine_.queue(std::move(e)); }),
      overlayInput_([this](engine::InputEvent e) {
          if (overlay_ && e.kind == engine::InputEvent::Kind::Tap) overlay_->press(e.object);
      }),
      noticeInput_([this](engine::InputEvent e) {
          engine::Notices* notices = engine_.services().notices;
          if (notices && e.kind == engine::InputEvent::Kind::Tap && e.object == NoticeView::kOk)
              notices->dismiss(noticeView_.cardTopic());
      }) {}

Window::~Window() {
    renderer_.reset();
    picture_.close();
    if (!window_) return;
    SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::open(const WindowOptions& options, std::string& error) {
    keepDriverBuffers();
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
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (isBrowserPage() ? 0 : SDL_WINDOW_OPENGL));
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    IMG_Init(IMG_INIT_PNG);
    sdlRenderer_ = picture_.open(window_);
    if (!sdlRenderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    vsync_ = picture_.vsync();
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, options.dataDir, &log_);
    dataDir_ = options.dataDir;
    afterFirstFrame_ = options.afterFirstFrame;
    beforeEachFrame_ = options.beforeEachFrame;
    frameLog_ = options.frameLog;
    keyLog_ = options.keyLog;
    SDL_StopTextInput();  // letters are moves on the board; text input starts when a field is focused
    return true;
}

Viewport Window::viewport() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    engine::Scene* scene = engine_.scene();
    if (!scene || w <= 0 || h <= 0) return Viewport::fit(w, h);
    scene->shapes().fit(*scene, static_cast<float>(w) / h);  // a resize lays the scene out again at once
    return Viewport::fit(w, h, scene->shapes().width(), scene->shapes().height());
}

bool Window::objectPoint(const engine::Object& o, float& x, float& y) const {
    const float cx = o.rect.x + o.rect.w / 2, cy = o.rect.y + o.rect.h / 2;
    const common::ZoomLens lens = input_.zoom().lens();
    if (!lens.area || !lens.holds(o)) {
        windowPoint(cx, cy, x, y);
        return true;
    }
    const float px = lens.inner.pixelX(cx), py = lens.inner.pixelY(cy);
    if (px < lens.clip.x0 || px >= lens.clip.x1 || py < lens.clip.y0 || py >= lens.clip.y1) return false;
    const Viewport v = viewport();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    x = px * std::max(winW, 1) / std::max(v.width, 1);
    y = py * std::max(winH, 1) / std::max(v.height, 1);
    return true;
}

void Window::windowPoint(float sceneX, float sceneY, float& x, float& y) const {
    const Viewport v = viewport();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    x = v.pixelX(sceneX) * std::max(winW, 1) / std::max(v.width, 1);
    y = v.pixelY(sceneY) * std::max(winH, 1) / std::max(v.height, 1);
}

void Window::fieldTextIs(const std::string& utf8) {
    if (engine::Scene* scene = engine_.scene()) input_.fieldTextIs(*scene, utf8);
}

void Window::leaveField() {
    engine::Scene* scene = engine_.scene();
    if (scene && input_.focused(*scene)) input_.keyDown(*scene, "Return", false);  // Return leaves a field
}

void Window::saveState() {
    if (engine::Store* store = engine_.services().store) store->checkpoint();
}

void Window::pumpEvents() {
    SDL_Event e;
    const Viewport v = viewport();
    const Viewport over = Viewport::fit(v.width, v.height);  // notices and videos keep the portrait space
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    const float sx = static_cast<float>(v.width) / std::max(winW, 1), sy = static_cast<float>(v.height) / std::max(winH, 1);
    input_.setPointDensity(sx);
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_KEYDOWN) keyDown_ = true;
        switch (e.type) {
            case SDL_QUIT:
                saveState();  // before anything else: the process may not get further
                closed_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine_.hidden();
                saveState();
                break;
            case SDL_APP_TERMINATING:
                saveState();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    if (!hidden_) engine_.hidden();  // the board pauses itself before its state is saved
                    saveState();
                    hidden_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    hidden_ = false;
                    stale_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    stale_ = true;
                    resized_ = true;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                stale_ = true;
                picture_.lost();
                break;
            default:
                // A notice to read, or a video, covers the whole screen: nothing reaches what lies beneath.
                if (noticeView_.waitsForTap()) noticeInput_.handle(e, noticeView_.layer(), over, sx, sy);
                else if (overlay_ && overlay_->coversScreen()) overlayInput_.handle(e, overlay_->layer(), over, sx, sy);
                else if (engine::Scene* scene = engine_.scene()) input_.handle(e, *scene, v, sx, sy);
                break;
        }
    }
}

DrawState Window::drawState() const {
    DrawState state = input_.drawState(*engine_.scene());
    // The caret blinks twice a second; without a focused field there is nothing to blink.
    state.caretOn = !state.focused || static_cast<long>(caretClock_ / kCaretBlink) % 2 == 0;
    return state;
}

void Window::draw(const DrawState& state, bool whole) {
    const Viewport v = viewport();
    // What lies over the scene is drawn over it again at every present: not over the window's memory.
    if (picture_.inWindowMemory() && (anyShown(noticeView_.layer()) || (overlay_ && anyShown(overlay_->layer()))))
        whole = true;
    picture_.begin(v, whole);
    const common::ZoomLens lens = input_.zoom().lens();
    renderer_->setLens(lens);
    if (whole) {
        renderer_->draw(*engine_.scene(), engine_.sceneGeneration(), v, state);
    } else {
        for (const engine::Rect& r : changedAreas(state))
            for (const PixelRect& p : lens.areasOf(v, r)) {  // on a zoomed area, where the zoom shows it too
                renderer_->drawArea(*engine_.scene(), v, state, p);
                picture_.drawn(p, v);
            }
    }
    renderer_->setLens({});  // what is drawn over the scene is never zoomed
    picture_.sceneDone();
    const Viewport over = Viewport::fit(v.width, v.height);  // notices and videos keep the portrait space
    if (overlay_)
        renderer_->drawOver(overlay_->layer(), over,
                            overlay_->coversScreen() ? overlayInput_.drawState(overlay_->layer()) : DrawState{});
    updateNotices();
    renderer_->drawOver(noticeView_.layer(), over,
                        noticeView_.waitsForTap() ? noticeInput_.drawState(noticeView_.layer()) : DrawState{});
    // The system keyboard and the input method follow the focused field.
    const bool wantText = state.focused != nullptr;
    if (wantText != textInput_ && isBrowserPage()) {
        // A page opens the phone's keyboard only for an input element of its own, over the field.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (wantText) {
            const engine::Rect& r = state.focused->rect;
            windowPoint(r.x, r.y, x0, y0);
            windowPoint(r.x + r.w, r.y + r.h, x1, y1);
        }
        pageTextField(wantText, x0, y0, x1 - x0, y1 - y0, wantText ? state.focused->textField->text : "");
        textInput_ = wantText;
    } else if (wantText != textInput_) {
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

std::vector<engine::Rect> Window::changedAreas(const DrawState& state) const {
    std::vector<engine::Rect> areas = engine_.lastLook().changedAreas();
    // The input's part of the picture: the button under the finger, the focused field and its caret.
    for (const engine::Object* o : {shown_.pressed, state.pressed, shown_.focused, state.focused})
        if (o) areas.push_back(o->rect);
    // A zoom or a pan: the whole zoom area.
    if (!(input_.zoom().lens() == shownLens_)) areas.push_back(zoomArea_);
    return areas;
}

bool Window::updateNotices() {
    const engine::Notices* notices = engine_.services().notices;
    return notices && noticeView_.update(*notices);
}

bool Window::present() {
    if (!engine_.scene()) return false;
    bool changed = engine_.lookChanged();  // asked every frame, so it compares with the last frame
    if (updateNotices()) changed = true;
    // The overlay draws over the scene: a countdown or a banner coming and going is a change too.
    if (overlay_ && overlayLook_.changed(overlay_->layer(), 1)) changed = true;
    const Viewport v = viewport();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    input_.setPointDensity(static_cast<float>(v.width) / std::max(winW, 1));
    input_.followZoom(*engine_.scene(), v);  // the zoom follows the board's requests and the layout
    const DrawState state = drawState();
    const common::ZoomLens lens = input_.zoom().lens();
    if (lens.area) zoomArea_ = lens.area->rect;
    if (!(lens == shownLens_)) changed = true;
    // A press on the notice's button shows too.
    const DrawState noticeState = noticeView_.waitsForTap() ? noticeInput_.drawState(noticeView_.layer()) : DrawState{};
    if (noticeState.pressed != shownNoticePress_) changed = true;
    shownNoticePress_ = noticeState.pressed;
    if (!changed && !stale_ && common::sameInput(state, shown_)) return false;
    if (resized_ && picture_.inWindowMemory()) {
        renderer_.reset();  // its textures go with the renderer the resized window's memory replaces
        if (picture_.remade()) sdlRenderer_ = picture_.renderer();
        if (sdlRenderer_) renderer_ = std::make_unique<Renderer>(sdlRenderer_, dataDir_, &log_);
    }
    resized_ = false;
    if (!renderer_ || !sdlRenderer_) return false;
    // Exposed, resized, a new scene: the whole picture; otherwise what changed.
    const bool whole = stale_ || engine_.lastLook().wholeChanged();
    draw(state, whole);
    picture_.show(whole);
    shown_ = state;
    shownLens_ = lens;
    stale_ = false;
    return true;
}

bool Window::step(double dt) {
    const Uint64 woke = SDL_GetPerformanceCounter();
    keyDown_ = false;
    pumpEvents();
    if (closed_) return false;
    if (beforeEachFrame_) beforeEachFrame_();
    engine_.frame(dt);
    caretClock_ += dt;
    if (engine::Scene* scene = engine_.scene()) input_.sync(*scene, engine_.sceneGeneration());
    presented_ = present();
    if (keyDown_ && !keyLog_.empty()) logKey(woke);
    if (presented_ && afterFirstFrame_) std::exchange(afterFirstFrame_, nullptr)();
    return true;
}

double Window::untilNextFrame(double spent) const {
    double due = engine_.nextFrameIn();
    if (stale_) due = 0;
    // The start-up script times frames at the display's pace.
    if (!frameLog_.empty()) due = 0;
    if (shown_.focused) due = std::min(due, kCaretBlink - std::fmod(caretClock_, kCaretBlink));
    const double period = (presented_ && vsync_) ? kShortestVsyncFrame : kFramePeriod;
    return engine::pacing::waitBeforeNextFrame(due, spent, period);
}

void Window::rest(double seconds) {
    // An event ends the rest at once: a tap is answered in the next frame, not at the next tick.
    if (seconds == engine::kNoFrame) {
        SDL_WaitEvent(nullptr);
        return;
    }
    const int ms = static_cast<int>(std::ceil(seconds * 1000));  // never wake just before what is due
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

void Window::logKey(Uint64 woke) {
    if (FILE* f = std::fopen(keyLog_.c_str(), "a")) {
        std::fprintf(f, "%.1f\n", static_cast<double>(SDL_GetPerformanceCounter() - woke) * 1e6 / static_cast<double>(SDL_GetPerformanceFrequency()));
        std::fclose(f);
    }
}

void Window::logFrame(Uint64 start) {
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    frameStarts_.push_back(start);
    if ((start - frameStarts_.front()) / ticks < kFrameLogSeconds) return;
    if (FILE* f = std::fopen(frameLog_.c_str(), "w")) {
        for (size_t i = 1; i < frameStarts_.size(); ++i)
            std::fprintf(f, "%.3f\n", (frameStarts_[i] - frameStarts_[i - 1]) * 1000 / ticks);
        std::fclose(f);
    } else {
        log_.line("platform/sdl/Window.cpp: cannot write the frame log " + frameLog_);
    }
    frameLog_.clear();
    saveState();
    closed_ = true;
}

void Window::run(bool firstFrameOnly) {
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double planned = kFramePeriod;  // how long the loop meant the time since the last frame to be
    while (!closed_) {
        if (hidden_) {
            // Nothing to show: wait for the window to come back, and let no game time pass meanwhile.
            SDL_WaitEvent(nullptr);
            pumpEvents();
            last = SDL_GetPerformanceCounter();
            planned = kFramePeriod;
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // Real time, also across a rest: the board's clock keeps the time of the wall.
        const double elapsed = now >= last ? (now - last) / ticks : 0.0;
        const double dt = engine::pacing::frameTime(elapsed, planned, kFramePeriod);
        last = now;
        if (firstFrameOnly) {
            // Timing the start-up: what may wait for the first frame is not part of it. The moment of
            // the present goes to standard output, for scripts/bench-startup.sh.
            afterFirstFrame_ = nullptr;
            step(dt);
            std::printf("first frame presented at %lld ns\n", wallClockNanoseconds());
            std::fflush(stdout);
            saveState();
            break;
        }
        if (!step(dt)) break;
        if (!frameLog_.empty()) logFrame(now);
        const double spent = (SDL_GetPerformanceCounter() - now) / ticks;
        const double wait = untilNextFrame(spent);
        rest(wait);
        planned = wait == engine::kNoFrame ? engine::kNoFrame : spent + wait;
    }
}

bool Window::shot(const std::string& file, std::string& error) {
    if (!engine_.scene()) {
        error = "no scene is running";
        return false;
    }
    draw(drawState(), true);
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
    picture_.show(true);
    return ok;
}

}  // namespace sdl
