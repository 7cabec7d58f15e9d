#include "app/Game.hpp"

#include "app/Registry.hpp"
#include "core/Keys.hpp"
#include "core/SceneLibrary.hpp"
#include "core/SqliteStore.hpp"
#include "core/StorePath.hpp"
#include "engine/Engine.hpp"
#include "platform/headless/MemoryLog.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/headless/RecordingWebOpener.hpp"
#include "platform/headless/ScriptRunner.hpp"
#include "platform/headless/ScriptedAdverts.hpp"
#include "platform/headless/SeededRandom.hpp"

#include <fstream>
#include <iostream>
#include <memory>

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

}  // namespace

int run(const Options& options, bool developerBuild) {
    headless::MemoryLog log(options.headless ? nullptr : &std::cerr);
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

    headless::RecordingAudio audio;
    headless::ScriptedAdverts adverts;
    headless::RecordingWebOpener web(&log);
    headless::SeededRandom random;
    engine::Services services;
    services.store = store.get();
    services.audio = &audio;
    services.adverts = &adverts;
    services.web = &web;
    services.log = &log;
    services.random = &random;
    services.developerBuild = developerBuild;
    engine::Engine engine(services, *library);

    if (!options.headless) {
        std::cerr << "incroci: the window front end is not part of this build; use --headless --script FILE\n";
        return 2;
    }

    if (!options.scene.empty()) {
        presetPuzzleMode(*store, options.scene, *library);
        std::string why;
        if (!engine.start(options.scene, why)) {
            std::cerr << "incroci: cannot start scene: " << why << '\n';
            return 2;
        }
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
    headless::ScriptRunner runner(engine, log, &adverts, std::cout, std::cerr);
    const int status = runner.run(*in);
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
