#include "app/Game.hpp"

#include "app/HeadlessGame.hpp"
#include "app/SceneMode.hpp"
#include "app/Session.hpp"
#include "app/WindowAdverts.hpp"
#include "core/Keys.hpp"
#include "core/MenuIniziale.hpp"
#include "core/SceneLibrary.hpp"
#include "core/SqliteStore.hpp"
#include "core/StoreFolding.hpp"
#include "core/StoreNotices.hpp"
#include "core/StorePath.hpp"
#include "economy/SceneAdverts.hpp"
#include "engine/Engine.hpp"
#include "platform/common/FrontEnd.hpp"
#include "platform/sdl/SdlFrontEnd.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace app {

namespace {

// --scene stands in for the opening scene and the menu: a fresh store first gets the first-run values,
// then the scene's own mode and size are written, so its letters and clock live under its own keys.
void prepareStore(engine::Store& store, const std::string& scene, const core::SceneLibrary& library) {
    namespace keys = core::keys;
    core::repairClassicCounters(store);
    if (!store.has(keys::nuovoArrivato)) core::writeFirstRunValues(store, library.counts());
    // The menu shows the panel the opening scene would have asked for.
    if (scene == keys::sceneMenu && store.getText(keys::posizioneMenu).empty())
        store.setText(keys::posizioneMenu, "MenuPrincipale");
    const std::optional<SceneMode> played = sceneMode(scene, library);
    if (!played) return;
    store.setText(keys::modalita, played->mode);
    store.setText(keys::dimensioneGriglia, played->size);
    if (played->mode == keys::modeAvventura) return;
    store.setText(keys::dimensioneGriglia2, played->size);  // as the menu's choice of size would
}

// The player closed the window in the middle of a script.
struct WindowClosed {};

// Set to 1, the window closes itself right after its first presented frame: scripts/bench-startup.sh
// times the whole start-up of the process with it.
bool firstFrameOnly() {
    const char* v = std::getenv("INCROCI_QUIT_AFTER_FIRST_FRAME");
    return v && std::string(v) == "1";
}

// The advert settings: INCROCI_ADS_GAME_ID names the game to the advertising service, and
// INCROCI_ADS_FAIL=1 makes every video of the window's house adverts fail.
std::string advertGameId() {
    const char* v = std::getenv("INCROCI_ADS_GAME_ID");
    return v && *v ? v : kAdvertGameIdPlaceholder;
}

bool everyVideoFails() {
    const char* v = std::getenv("INCROCI_ADS_FAIL");
    return v && std::string(v) == "1";
}

// The window's and the page's advertising service, started with the game as a phone's is: plugged
// in before the session, so that the run's video reward listens to it.
std::unique_ptr<WindowAdverts> windowAdverts(engine::Services& services, engine::Log& log) {
    economy::HouseAdvertsOptions options;
    options.everyVideoFails = everyVideoFails();
    auto house = std::make_unique<WindowAdverts>(options, &log);
    economy::provideAdverts(services, house->adverts());
    return house;
}

// The window's log keeps only recent lines, and the player build shows only what a maintainer must see.
headless::MemoryLogOptions logOptions(const Options& options, bool developerBuild) {
    headless::MemoryLogOptions o;
    if (options.headless) return o;  // the script runner's `log` prints every line
    o.echoFrom = developerBuild ? engine::LogLevel::Info : engine::LogLevel::Warning;
    o.keep = kWindowLogLines;
    return o;
}

// Quit: everything committed and folded. Changes the disk would not take are told, with a status of
// their own, since the player would otherwise find them missing at the next start.
int finish(core::SqliteStore& store, int status) {
    store.checkpoint();
    const std::vector<std::string> lost = store.uncommittedKeyNames();
    if (lost.empty()) return status;
    std::string keys;
    for (std::size_t i = 0; i < lost.size() && i < 10; ++i) keys += (i ? ", " : "") + lost[i];
    if (lost.size() > 10) keys += " and " + std::to_string(lost.size() - 10) + " more";
    std::cerr << "incroci: could not save " << lost.size() << (lost.size() == 1 ? " change" : " changes")
              << " to the saved-state store " << store.path() << " (" << store.commitFailure()
              << "); lost when the game quits: " << keys << '\n';
    return kExitUnsaved;
}

}  // namespace

int run(const Options& options, bool developerBuild) {
    std::shared_ptr<void> quitSignals;  // before any other thread exists: see platform/sdl/QuitSignals.hpp
    std::shared_ptr<void> video;        // before the store's thread exists: see platform/sdl/EarlyVideo.hpp
    if (!options.headless) {
        quitSignals = sdl::catchQuitSignals();
        video = sdl::startVideoEarly();
    }
    // What the engine keeps references to lives on the heap: in a browser page the frame loop returns
    // to the browser and this function's stack is given up (platform/sdl/BrowserPage.hpp).
    auto devicesKept = std::make_unique<HeadlessGameDevices>(options.headless ? nullptr : &std::cerr,
                                                             std::random_device{}(), logOptions(options, developerBuild));
    HeadlessGameDevices& devices = *devicesKept;
    headless::MemoryLog& log = devices.log;
    std::unique_ptr<core::SqliteStore> store;
    try {
        const std::string path = options.store.empty() ? core::defaultStorePath() : options.store;
        core::SqliteStoreOptions storeOptions = core::storeOptionsForThisPlatform();
        if (options.checkpointEveryMs > 0) storeOptions.checkpointEvery = std::chrono::milliseconds(options.checkpointEveryMs);
        store = std::make_unique<core::SqliteStore>(path, &log, storeOptions);
    } catch (const core::StoreLockedError& e) {
        std::cerr << "incroci: " << e.what() << '\n';
        return 3;
    } catch (const core::StoreError& e) {
        std::cerr << "incroci: " << e.what() << '\n';
        return 2;
    }
    if (options.headless)
        for (const auto& l : log.lines) std::cerr << l << '\n';  // a quarantined store is worth knowing about

    // The front end's sound, browser and adverts replace the recording ones; declared before the
    // session, the front end outlives the engine, whose scenes still speak to its devices as they go.
    std::unique_ptr<WindowAdverts> houseAdverts;
    std::unique_ptr<common::FrontEnd> window;
    auto servicesKept = std::make_unique<engine::Services>(devices.services(store.get(), developerBuild));
    engine::Services& services = *servicesKept;
    services.setSetting(economy::kAdvertGameIdSetting, advertGameId());
    if (!options.headless) houseAdverts = windowAdverts(services, log);
    // What the store has to tell the player, over every scene: what opening it set aside, and
    // commits that keep failing.
    // On the heap, as the rest the engine refers to (a page gives up this stack).
    auto noticesKept = std::make_unique<engine::Notices>();
    engine::Notices* notices = noticesKept.get();
    services.notices = notices;
    auto storeNotices = std::make_unique<core::StoreNotices>(*store, *notices);
    std::unique_ptr<Session> session;
    try {
        session = std::make_unique<Session>(services, options.dataDir, options.puzzlesDir);
    } catch (const std::exception& e) {
        std::cerr << "incroci: " << e.what() << '\n';
        return 2;
    }
    engine::Engine& engine = session->engine();
    engine.afterEveryFrame([watch = storeNotices.get(), kept = &services] { watch->update(kept->gameTime); });
    // Changes that could not be written are tried again at the next commit: a game at rest still
    // retries, and tells the player once the trouble lasts.
    constexpr double kRetryCommit = 0.5;
    engine.alsoNeedsFrames([s = store.get()] { return s->unsavedBecause().empty() ? engine::kNoFrame : kRetryCommit; });
    const core::SceneLibrary* library = &session->library();

    if (!options.headless) {
        window = sdl::makeFrontEnd(engine, log);
        common::FrontEndOptions look;
        look.dataDir = options.dataDir;
        look.storePath = store->path();
        if (const char* frameLog = std::getenv("INCROCI_FRAME_LOG")) look.frameLog = frameLog;  // scripts/bench-startup.sh
        if (const char* keyLog = std::getenv("INCROCI_KEY_LOG")) look.keyLog = keyLog;  // scripts/bench-idle.sh
        if (const char* size = std::getenv("INCROCI_WINDOW"))  // "1080x700": a landscape or tablet window
            if (std::sscanf(size, "%dx%d", &look.width, &look.height) != 2) look.width = look.height = 0;
        std::string why;
        if (!window->open(look, why)) {
            std::cerr << "incroci: " << why
                      << "; run it with --headless --script FILE, or under a virtual display: xvfb-run -a incroci\n";
            return 2;
        }
        services.audio = window->audio();
        services.web = window->web();
        window->setOverlay(houseAdverts.get());
        services.sharer = window->sharer();
    }

    const std::string first = options.scene.empty() && window ? kOpeningScene : options.scene;
    if (!first.empty()) {
        if (!options.scene.empty()) prepareStore(*store, options.scene, *library);
        std::string why;
        if (!engine.start(first, why)) {
            std::cerr << "incroci: cannot start scene: " << why << '\n';
            return 2;
        }
    }
    if (window && options.script.empty()) {
        window->run(firstFrameOnly());  // checkpoints the store when the window closes
        return finish(*store, 0);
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
    std::unique_ptr<common::Camera> camera;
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
            if (!camera) camera = sdl::makeCamera(options.dataDir, log);
            return camera->shot(*engine.scene(), engine.sceneGeneration(), notices, png, why);
        };
    }
    headless::ScriptRunner runner(engine, log, std::cout, std::cerr, hooks);
    // In the window the house adverts run on their own; only --headless has the scripted ones.
    addAdvertCommands(runner, window ? nullptr : &devices.adverts);
    runner.setCalendar(&devices.calendar);
    if (!window) runner.setSharer(&devices.sharer);
    int status = 0;
    try {
        status = runner.run(*in);
    } catch (const WindowClosed&) {
        status = 0;  // the store was checkpointed when the window closed
    }
    return finish(*store, status);
}

int main(int argc, char** argv, bool developerBuild) {
    // A file-size limit reached by the store is a write that fails, which the store keeps and retries
    // and the player is told of ("spazio esaurito"), not a signal that ends the game on the spot.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "incroci: " << error << '\n' << usage();
        return 2;
    }
    const int status = run(*options, developerBuild);
#if defined(__EMSCRIPTEN__)
    // The page's ?script= ends with this line on the console: the browser tests wait for it.
    if (!options->script.empty()) std::cout << "script: exit " << status << std::endl;
#endif
    return status;
}

}  // namespace app
