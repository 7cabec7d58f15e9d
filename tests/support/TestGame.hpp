// A whole game for tests: a temporary store, headless services, the real scenes from data/.
#pragma once

#include "app/HeadlessGame.hpp"
#include "app/Session.hpp"
#include "core/SqliteStore.hpp"
#include "engine/Engine.hpp"
#include "support/TempFolder.hpp"

#include <memory>
#include <string>

// The small puzzles the board tests play.
#define INCROCI_FIXTURE_PUZZLES INCROCI_SOURCE_DIR "/tests/fixtures/puzzles"

namespace testing_support {

using TempDir = testsupport::TempFolder;

class TestGame {
public:
    // puzzlesDir: where index.json and the ipuz files are; empty means the game's own.
    explicit TestGame(bool developerBuild = true, std::string puzzlesDir = "");
    ~TestGame();

    // Starts a scene and runs its first frame; fails the test when the scene cannot load.
    void start(const std::string& scene, bool runFirstFrame = true);
    void frame(float dt = 1.0f / 60.0f);
    void frames(int n, float dt = 1.0f / 60.0f);
    // Queues a tap on the named button and runs a frame.
    void tap(const std::string& object);
    // Queues a direct call and runs a frame.
    void call(const std::string& className, const std::string& op, engine::Argument arg = {});
    void key(const std::string& name);
    // Queues an event as a front end would send it and runs a frame.
    void input(engine::InputEvent event);

    engine::Scene& scene() const;
    engine::Object& object(const std::string& name) const;
    template <class T>
    T& behaviour() const {
        T* b = scene().find<T>();
        if (!b) throw std::runtime_error("no such behaviour in the scene");
        return *b;
    }
    engine::Store& store() const { return *store_; }

    // Runs script text through the public script runner; its output goes to out.
    int script(const std::string& text, std::string* out = nullptr, std::string* err = nullptr);

    TempDir dir;
    app::HeadlessGameDevices devices{nullptr, 7};
    headless::MemoryLog& log = devices.log;
    headless::RecordingAudio& audio = devices.audio;
    economy::ScriptedAdverts& adverts = devices.adverts;
    headless::RecordingWebOpener& web = devices.web;
    engine::Services services;

private:
    std::unique_ptr<core::SqliteStore> store_;
    std::unique_ptr<app::Session> session_;
    engine::Engine* engine_ = nullptr;
};

// Runs an executable of the build with arguments, feeding stdin; returns its exit status.
int runProgram(const std::string& commandLine, const std::string& input, std::string* out = nullptr);

}  // namespace testing_support
