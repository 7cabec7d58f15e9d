#include "app/Game.hpp"

#include "app/Registry.hpp"
#include "core/Keys.hpp"
#include "core/SceneLibrary.hpp"
#include "core/SqliteStore.hpp"
#include "core/StorePath.hpp"
#include "engine/Engine.hpp"
#include "platform/headless/HeadlessDevices.hpp"
#include "platform/headless/ScriptRunner.hpp"
#include "platform/sdl/EarlyVideo.hpp"
#include "platform/sdl/MixerAudio.hpp"
#include "platform/sdl/Offscreen.hpp"
#include "platform/sdl/WebOpener.hpp"
#include "platform/sdl/Window.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

namespace app {

namespace {

// A puzzle scene started directly gets the mode and size its name implies, so it plays on a fresh store.
void presetPuzzleMode(engine::Store& store, const std::string& scene, const core::SceneLibrary& library) {
    if (!library.isPuzzle(scene)) return;
    const bool adventure = scene.rfind(core::keys::modeAvventura, 0) == 0;
    if (!store.has(core::keys::modalita))
        store.setText(core::keys::modalita, adventure ? core::keys::modeAvventura : core::keys::modeClassica);
    if (!store.has(core::keys::dimensioneGriglia)) {
        std::string size = core::keys::modeAvventura;
        if (!adventure)
            if (size_t at = scene.find(core::keys::modeClassica); at != std::string::npos)
                size = scene.substr(at + core::keys::modeClassica.size());
        store.setText(core::keys::dimensioneGriglia, size);
    }
}

// The player closed the window in the middle of a script.
struct WindowClosed {};

// Set to 1, the window closes itself right after its first presented frame: scripts/bench-startup.sh
// times the whole start-up of the process with it.
bool firstFrameOnly() {
    const char* v = std::getenv("INCROCI_QUIT_AFTER_FIRST_FRAME");
    return v && std::string(v) == "1";
}

}  // namespace

int run(const Options& options, bool developerBuild) {
    std::optional<sdl::EarlyVideo> video;  // before the store's thread exists: see EarlyVideo.hpp
    if (!options.headless) video.emplace();
    headless::HeadlessDevices devices(options.headless ? nullptr : &std::cerr);
    headless::MemoryLog& log = devices.log;
    std::unique_ptr<core::SqliteStore> store;
    try {
        const std::string path = options.store.empty() ? core::defaultStorePath() : options.store;
        store = std::make_unique<core::SqliteStore>(path, &log);
    } catch (const core::StoreLockedError& e) {
        std::cerr << "incroci: " << e.what() << '\n';
        return 3;
    } catch (const core::StoreError& e) {
        std::cerr << "incroci: " << e.what() << '\n';
        return 2;
    }
    if (options.headless)
        for (const auto& l : log.lines) std::cerr << l << '\n';  // a quarantined store is worth knowing about

    const engine::BehaviourRegistry registry = gameRegistry();
    std::unique_ptr<core::SceneLibrary> library;
    try {
        library = std::make_unique<core::SceneLibrary>(options.dataDir, registry, options.puzzlesDir);
    } catch (const std::exception& e) {
        std::cerr << "incroci: " << e.what() << '\n';
        return 2;
    }

    // The window's own sound and browser replace the recording ones; declared first, they outlive the engine.
    std::unique_ptr<sdl::MixerAudio> speakers;
    std::unique_ptr<sdl::BrowserOpener> browser;
    engine::Services services = devices.services(store.get(), developerBuild);
    engine::Engine engine(services, *library);

    std::unique_ptr<sdl::Window> window;
    // The sound device may still be looked for on its own thread: that ends before the window shuts SDL down.
    struct SoundSettled {
        std::unique_ptr<sdl::MixerAudio>& speakers;
        ~SoundSettled() {
            if (speakers) speakers->settle();
        }
    } soundSettled{speakers};
    if (!options.headless) {
        speakers = std::make_unique<sdl::MixerAudio>(options.dataDir + "/audio", &log);
        browser = std::make_unique<sdl::BrowserOpener>(&log);
        window = std::make_unique<sdl::Window>(engine, log);
        sdl::WindowOptions look;
        look.dataDir = options.dataDir;
        look.afterFirstFrame = [&speakers] { speakers->openInBackground(); };  // no frame waits for the sound device
        if (const char* log = std::getenv("INCROCI_FRAME_LOG")) look.frameLog = log;  // scripts/bench-startup.sh
        std::string why;
        if (!window->open(look, why)) {
            std::cerr << "incroci: " << why << " (without a display, use --headless --script FILE)\n";
            return 2;
        }
        services.audio = speakers.get();
        services.web = browser.get();
    }

    const std::string first = options.scene.empty() && window ? kOpeningScene : options.scene;
    if (!first.empty()) {
        presetPuzzleMode(*store, first, *library);
        std::string why;
        if (!engine.start(first, why)) {
            std::cerr << "incroci: cannot start scene: " << why << '\n';
            return 2;
        }
    }
    if (window && options.script.empty()) {
        window->run(firstFrameOnly());  // checkpoints the store when the window closes
        store->checkpoint();
        return 0;
    }

    std::ifstream file;
    std::istream* in = &std::cin;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "incroci: cannot open script " << options.script << '\n';
            return 2;
        }
        in = &file;
    }
    // Screenshots: of the window when there is one, else drawn by the same renderer off screen.
    headless::ScriptHooks hooks;
    std::unique_ptr<sdl::OffscreenCanvas> canvas;
    if (window) {
        hooks.frame = [&](float dt) {
            if (!window->step(dt)) throw WindowClosed{};  // one engine frame per displayed frame
        };
        hooks.shot = [&](const std::string& png, std::string& why) { return window->shot(png, why); };
    } else {
        hooks.shot = [&](const std::string& png, std::string& why) {
            if (!engine.scene()) {
                why = "no scene is running";
                return false;
            }
            if (!canvas) canvas = std::make_unique<sdl::OffscreenCanvas>(options.dataDir, &log);
            if (!canvas->ready(why)) return false;
            canvas->draw(*engine.scene(), engine.sceneGeneration());
            return canvas->save(png, why);
        };
    }
    headless::ScriptRunner runner(engine, log, &devices.adverts, std::cout, std::cerr, hooks);
    int status = 0;
    try {
        status = runner.run(*in);
    } catch (const WindowClosed&) {
        status = 0;  // the store was checkpointed when the window closed
    }
    store->checkpoint();
    return status;
}

int main(int argc, char** argv, bool developerBuild) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "incroci: " << error << '\n' << usage();
        return 2;
    }
    return run(*options, developerBuild);
}

}  // namespace app
