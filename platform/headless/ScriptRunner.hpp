// Runs a play script against the engine: one command per line, queries printed, expectations checked.
#pragma once

#include "engine/Engine.hpp"
#include "platform/headless/MemoryLog.hpp"
#include "platform/headless/RecordingSharer.hpp"
#include "platform/headless/SettableCalendar.hpp"
#include "platform/headless/ScriptedAdverts.hpp"

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace headless {

struct ScriptHooks {
    // Runs one frame of dt seconds; the windowed front end also presents it.
    std::function<void(float dt)> frame;
    // Saves a PNG of the screen; false with the reason when it cannot.
    std::function<bool(const std::string& file, std::string& error)> shot;
};

class ScriptRunner {
public:
    ScriptRunner(engine::Engine& engine, MemoryLog& log, ScriptedAdverts* adverts, std::ostream& out,
                 std::ostream& err, ScriptHooks hooks = {});

    // Exit status: 0 ran to the end, 1 an expectation failed, 2 a script error.
    int run(std::istream& script);

    // The day `date` sets; without one the command is refused.
    void setCalendar(SettableCalendar* calendar) { calendar_ = calendar; }
    // The sharer whose last card `shared` prints (headless runs only).
    void setSharer(const RecordingSharer* sharer) { sharer_ = sharer; }

private:
    struct Failure {
        int status;
        std::string message;
    };
    void execute(const std::string& line);
    // The commands, each given its name and the rest of its line.
    void startScene(const std::string& cmd, std::string rest);
    void frames(const std::string& cmd, std::string rest);
    void tap(const std::string& cmd, std::string rest);
    void press(const std::string& cmd, std::string rest);
    void call(const std::string& cmd, std::string rest);
    void hide(const std::string& cmd, std::string rest);
    void key(const std::string& cmd, std::string rest);
    void type(const std::string& cmd, std::string rest);
    void advert(const std::string& cmd, std::string rest);
    void set(const std::string& cmd, std::string rest);
    void date(const std::string& cmd, std::string rest);
    void shot(const std::string& cmd, std::string rest);
    void expect(const std::string& cmd, std::string rest);
    // "[OBJECT:]CLASS.NAME": the behaviour of CLASS (on OBJECT when one is named) in the running
    // scene, and NAME, an operation or a field; usage is the error of a text without its dot.
    struct Member {
        engine::Behaviour* behaviour = nullptr;
        std::string object, cls, name;
    };
    Member member(const std::string& text, const std::string& usage);
    std::string query(const std::string& command);
    std::string answer(const std::string& command);
    void runFrames(int n, float dt);
    engine::Scene& scene();
    [[noreturn]] void error(const std::string& message);

    engine::Engine& engine_;
    MemoryLog& log_;
    ScriptedAdverts* adverts_;
    std::ostream& out_;
    std::ostream& err_;
    ScriptHooks hooks_;
    SettableCalendar* calendar_ = nullptr;
    const RecordingSharer* sharer_ = nullptr;
    int lineNumber_ = 0;
};

// "\n" in a script text stands for a line break; printed texts write line breaks back as "\n".
std::string unescapeScriptText(const std::string& s);
std::string escapeScriptText(const std::string& s);
std::string formatField(const engine::FieldValue& v);

}  // namespace headless
