#include "platform/sdl/BrowserPage.hpp"

#include "platform/sdl/Window.hpp"

#include <algorithm>
#include <cstdlib>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <sys/stat.h>
#endif

namespace sdl {

#if defined(__EMSCRIPTEN__)

namespace {

constexpr double kLongestFrame = 0.1;  // a hidden page or a stall is not game time
// From a commit to the browser's copy: within the 2 seconds a closed tab may lose, and seldom
// enough that the folds and copies cost next to nothing.
constexpr double kSyncAfter = 1.0;

struct Page {
    Window* window = nullptr;
    engine::Engine* engine = nullptr;
    std::string storePath;
    double last = 0;
    bool pending = false;  // committed changes not yet in the browser's copy
    double since = 0;
    unsigned presents = 0;
    double longestFoldMs = 0;
    std::string spoken, buttons;  // what the page's reader elements hold
    unsigned ticks = 0;
};

Page* page = nullptr;

double seconds() { return emscripten_get_now() / 1000.0; }

// The store's log holds frames not folded into the main file yet: something was committed.
bool logHoldsFrames(const std::string& path) {
    struct stat st {};
    return stat((path + "-wal").c_str(), &st) == 0 && st.st_size > 0;
}

// Folds the log into the main file (on the frame thread: there are no others in a page), then the
// page copies the file into the browser's storage.
void saveNow(Page& p) {
    const double start = emscripten_get_now();
    if (engine::Store* store = p.engine->services().store) store->checkpoint();
    p.longestFoldMs = std::max(p.longestFoldMs, emscripten_get_now() - start);
    EM_ASM({ Module.incrociFoldMs = $0; if (Module.incrociSync) Module.incrociSync(); }, p.longestFoldMs);
    p.pending = false;
}

// The scene's words for a screen reader (its object "annuncio") go to the page's live region, and
// every button a tap reaches gets a named button of the page, its caption the name.
void speak(Page& p) {
    const engine::Scene* scene = p.engine->scene();
    if (!scene) return;
    const engine::Object* said = scene->find("annuncio");
    const std::string text = said ? said->text() : "";
    if (text != p.spoken) {
        p.spoken = text;
        EM_ASM({ if (Module.incrociSpeak) Module.incrociSpeak(UTF8ToString($0)); }, text.c_str());
    }
    if (++p.ticks % 10 != 0) return;  // the buttons change with panels, seldom: six looks a second
    std::string list;
    for (const auto& o : scene->objects())
        if (o->button && o->button->tappable && o->shown() && (!o->text().empty() || !o->button->name.empty()) &&
            engine::reachable(*scene, *o)) {
            std::string caption = o->button->name.empty() ? o->text() : o->button->name;
            std::replace(caption.begin(), caption.end(), '\n', ' ');
            list += o->name + "\t" + caption + "\n";
        }
    if (list != p.buttons) {
        p.buttons = list;
        EM_ASM({ if (Module.incrociButtons) Module.incrociButtons(UTF8ToString($0)); }, list.c_str());
    }
}

void tick(void* arg) {
    Page& p = *static_cast<Page*>(arg);
    const double now = seconds();
    const double dt = std::clamp(now - p.last, 0.0, kLongestFrame);
    p.last = now;
    p.window->step(dt);
    speak(p);
    if (p.window->presentedLastStep()) {
        ++p.presents;
        EM_ASM({ Module.incrociPresents = $0; if (Module.incrociPresented) Module.incrociPresented($0); }, p.presents);
    }
    if (!p.pending && logHoldsFrames(p.storePath)) {
        p.pending = true;
        p.since = now;
    }
    if (p.pending && now - p.since >= kSyncAfter) saveNow(p);
}

}  // namespace

// web/library.js: keeps two runtime helpers SDL calls in the build.
extern "C" void incroci_keep_runtime_helpers();

// The page calls this on visibilitychange (hidden) and pagehide.
extern "C" EMSCRIPTEN_KEEPALIVE void incroci_page_hidden() {
    if (page) saveNow(*page);
}

// Questions the browser tests ask the live game, answered as text: where an object's centre is on the
// page ("x y" in CSS pixels; empty when it is not shown, or is a button a tap cannot reach yet), a
// label's text (a text field's: what was typed), the scene's name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* incroci_place(const char* name) {
    static std::string answer;
    answer.clear();
    engine::Scene* scene = page ? page->engine->scene() : nullptr;
    const engine::Object* o = scene ? scene->find(name) : nullptr;
    const bool tappable = o && (!o->button || (o->button->tappable && engine::reachable(*scene, *o)));
    float x = 0, y = 0;
    if (o && o->shown() && tappable && page->window->objectPoint(*o, x, y))
        answer = std::to_string(x) + " " + std::to_string(y);
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* incroci_label(const char* name) {
    static std::string answer;
    engine::Scene* scene = page ? page->engine->scene() : nullptr;
    const engine::Object* o = scene ? scene->find(name) : nullptr;
    answer = o ? (o->textField ? o->textField->text : o->text()) : "";
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* incroci_scene() {
    static std::string answer;
    answer = page && page->engine->scene() ? page->engine->scene()->name() : "";
    return answer.c_str();
}

// The page's input element over a focused field (web/index.html): its whole text, or the field left.
extern "C" EMSCRIPTEN_KEEPALIVE void incroci_field_text(const char* utf8) {
    if (page) page->window->fieldTextIs(utf8);
}

extern "C" EMSCRIPTEN_KEEPALIVE void incroci_field_done() {
    if (page) page->window->leaveField();
}

void pageTextField(bool on, float x, float y, float width, float height, const std::string& text) {
    EM_ASM({ if (Module.incrociEditField) Module.incrociEditField($0, $1, $2, $3, $4, UTF8ToString($5)); }, on, x, y,
           width, height, text.c_str());
}

void pageSize(int& width, int& height) {
    width = EM_ASM_INT({ return window.innerWidth; });
    height = EM_ASM_INT({ return window.innerHeight; });
}

void runPage(Window& window, engine::Engine& engine, const std::string& storePath) {
    incroci_keep_runtime_helpers();
    page = new Page;  // lives as long as the page
    page->window = &window;
    page->engine = &engine;
    page->storePath = storePath;
    page->last = seconds();
    EM_ASM({ if (Module.incrociStarted) Module.incrociStarted(); });
    emscripten_set_main_loop_arg(tick, page, 0, 1);
    std::abort();  // not reached: the call above returns to the browser
}

#else

void pageSize(int&, int&) {}

void pageTextField(bool, float, float, float, float, const std::string&) {}

void runPage(Window&, engine::Engine&, const std::string&) { std::abort(); }

#endif

}  // namespace sdl
