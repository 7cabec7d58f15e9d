// Runs a play script against the engine: one command per line, queries printed, expectations checked.
#pragma once

#include "engine/Engine.hpp"
#include "platform/headless/MemoryLog.hpp"
#include "platform/headless/RecordingSharer.hpp"
#include "platform/headless/SettableCalendar.hpp"

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

namespace headless {

// A fault of the script (an unknown command, a wrong argument): the run ends with status 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command or a query that a service of the run brings along (the scripted adverts' `ad` and
// `banner`): given the rest of its line; it throws ScriptError for a wrong one.
using ScriptCommand = std::function<void(const std::string& rest)>;
using ScriptQuery = std::function<std::string(const std::string& rest)>;

struct ScriptHooks {
    // Runs one frame of dt seconds; the windowed front end also presents it.
    std::function<void(float dt)> frame;
    // Saves a PNG of the screen; false with the reason when it cannot.
    std::function<bool(const std::string& file, std::string& error)> shot;
};

class ScriptRunner {
public:
    ScriptRunner(engine::Engine& engine, MemoryLog& log, std::ostream& out, std::ostream& err, ScriptHooks hooks = {});

    // Exit status: 0 ran to the end, 1 an expectation failed, 2 a script error.
    int run(std::istream& script);

    // The day `date` sets; without one the command is refused.
    void setCalendar(SettableCalendar* calendar) { calendar_ = calendar; }
    // The sharer whose last card `shared` prints (headless runs only).
    void setSharer(const RecordingSharer* sharer) { sharer_ = sharer; }
    // A command or query of the run's own; the runner's own names stay its own.
    void addCommand(const std::string& name, ScriptCommand command) { extraCommands_[name] = std::move(command); }
    void addQuery(const std::string& name, ScriptQuery query) { extraQueries_[name] = std::move(query); }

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
    std::ostream& out_;
    std::ostream& err_;
    ScriptHooks hooks_;
    SettableCalendar* calendar_ = nullptr;
    const RecordingSharer* sharer_ = nullptr;
    std::map<std::string, ScriptCommand> extraCommands_;
    std::map<std::string, ScriptQuery> extraQueries_;
    int lineNumber_ = 0;
};

// Splits off the first word of rest; the rest keeps its spaces.
std::string scriptWord(std::string& rest);
// A number of seconds from 0 to an hour, as the script's commands take them.
bool parseScriptSeconds(const std::string& text, float& seconds);

// "\n" in a script text stands for a line break; printed texts write line breaks back as "\n".
std::string unescapeScriptText(const std::string& s);
std::string escapeScriptText(const std::string& s);
std::string formatField(const engine::FieldValue& v);

}  // namespace headless
