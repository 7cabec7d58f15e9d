/*
 * Runs the game in-process for tests: a session over a store in a temporary directory, driven
 * through its engine. Once start has set a scene running, tap, call, key and input each queue one
 * event and run a frame, so a test can read the result straight away. Failed starts and lookups
 * throw instead of returning an error. The script runner shares the same engine and log, while
 * runProgram launches a separate process.
 */
#include "TestGame.hpp"

#include "platform/headless/ScriptRunner.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace testing_support {

TestGame::TestGame(bool developerBuild, std::string puzzlesDir) {
    store_ = std::make_unique<core::SqliteStore>(dir.file("incroci.db"), &log,
                                                 core::SqliteStoreOptions{std::chrono::milliseconds(0)});
    // The services take a raw pointer to the store, and the session is built from them, so this
    // order matters.
    services = devices.services(store_.get(), developerBuild);
    session_ = std::make_unique<app::Session>(services, INCROCI_DATA_DIR, puzzlesDir);
    engine_ = &session_->engine();
}

TestGame::~TestGame() = default;

void TestGame::start(const std::string& scene, bool runFirstFrame) {
    std::string why;
    if (!engine_->start(scene, why)) throw std::runtime_error("cannot start " + scene + ": " + why);
    if (runFirstFrame) frame();
}

void TestGame::frame(float dt) { engine_->frame(dt); }

void TestGame::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) frame(dt);
}

// Stricter than input, which queues a tap without this reachability check.
void TestGame::tap(const std::string& name) {
    engine::Object& o = object(name);
    if (!engine::reachable(scene(), o)) throw std::runtime_error(name + " cannot be tapped (hidden, untappable or covered)");
    engine_->queue(engine::InputEvent::tap(name));
    frame();
}

void TestGame::call(const std::string& className, const std::string& op, engine::Argument arg) {
    engine_->queue(engine::InputEvent::call("", className, op, std::move(arg)));
    frame();
}

void TestGame::key(const std::string& name) {
    engine_->queue(engine::InputEvent::key(name));
    frame();
}

void TestGame::input(engine::InputEvent event) {
    engine_->queue(std::move(event));
    frame();
}

engine::Scene& TestGame::scene() const {
    if (!engine_->scene()) throw std::runtime_error("no scene running");
    return *engine_->scene();
}

engine::Object& TestGame::object(const std::string& name) const {
    engine::Object* o = scene().find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
}

// Commands act on the scene and state the test has already built up; out and err may be null.
int TestGame::script(const std::string& text, std::string* out, std::string* err) {
    std::istringstream in(text);
    std::ostringstream o, e;
    headless::ScriptRunner runner(*engine_, log, o, e);
    app::addAdvertCommands(runner, &adverts);
    runner.setCalendar(&devices.calendar);
    runner.setSharer(&devices.sharer);
    const int status = runner.run(in);
    if (out) *out = o.str();
    if (err) *err = e.str();
    return status;
}

int runProgram(const std::string& commandLine, const std::string& input, std::string* out) {
    TempDir d;
    const std::string in = d.file("stdin"), o = d.file("stdout");
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // command reads it.
    std::ofstream(in) << input;
    const int raw = std::system((commandLine + " < " + in + " > " + o + " 2>&1").c_str());
    if (out) {
        std::ifstream f(o);
        std::stringstream ss;
        ss << f.rdbuf();
        *out = ss.str();
    }
    // An exit code of 3 arrives from Linux as 768 and comes back as 3; an abnormal end gives -1.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace testing_support
