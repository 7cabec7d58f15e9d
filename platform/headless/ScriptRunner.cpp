/*
 * Reads a play script line by line and drives the engine with it, so a scene can be played and
 * checked without a person at it. A line's first word picks one of the runner's own commands, then
 * one added by the run; any other line is answered as a query and the answer is printed. Commands
 * that stand for player input check their target against the running scene and then queue an
 * event, so frames have to be run before its effect can be queried. Faults travel as exceptions up
 * to the reading loop, which stops at the first one and turns it into the exit status.
 */
#include "platform/headless/ScriptRunner.hpp"

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace headless {

namespace {

// Kept apart from ScriptError, and neither derives from the other, so that the reading loop can
// tell a game that answered differently (status 1) from a faulty script (status 2).
struct ExpectFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits off the first word; the rest keeps its spaces.
std::string word(std::string& rest) {
    // Without a space, find gives npos and substr takes the whole text as the word. Only one space
    // is dropped, so after "set  int" with two spaces the second word comes out empty.
    size_t sp = rest.find(' ');
    std::string w = rest.substr(0, sp);
    rest = sp == std::string::npos ? std::string() : rest.substr(sp + 1);
    return w;
}

// The whole text must be the number: stoi stops at the first foreign character, so "12x" uses 2 of
// 3 characters and is refused. Text without digits or out of range makes stoi throw, which also
// ends as false. out may already be overwritten when false is returned.
bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    size_t used = 0;
    try {
        out = std::stoi(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size();
}

// The longest a scripted frame or wait may last: a clock fed 1e30 or inf seconds cannot count them.
constexpr float kMaxSeconds = 3600;

// A number of seconds from 0 to kMaxSeconds.
bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    size_t used = 0;
    try {
        out = std::stof(s, &used);
    } catch (...) {
        return false;
    }
    // stof reads "inf" and "nan" as numbers without throwing, so the range has to be tested after
    // parsing. As with the integers, trailing characters make the text invalid.
    return used == s.size() && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}

std::string flag(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string scriptWord(std::string& rest) { return word(rest); }

bool parseScriptSeconds(const std::string& text, float& seconds) { return parseFloat(text, seconds); }

std::string unescapeScriptText(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash counts as an escape only directly before an n; before anything else, or at
        // the end of the text, it is kept as it stands.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Keeps a printed value on one line. An expectation compares with this escaped form and does not
// unescape its own side, so a label of two lines, a and b, is expected as a\nb.
std::string escapeScriptText(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::string formatField(const engine::FieldValue& v) {
    // std::visit needs an overload for whichever type the field holds. The one for bool matters:
    // without it a bool would be promoted to int and print 1 instead of true. Floats print with
    // six significant digits, so a third gives 0.333333, and a null object or behaviour gives the
    // empty text.
    struct Visitor {
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(f));
            return buf;
        }
        std::string operator()(bool b) const { return flag(b); }
        std::string operator()(const std::string& s) const { return escapeScriptText(s); }
        std::string operator()(const std::vector<std::string>& list) const {
            std::string out;
            for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + escapeScriptText(list[i]);
            return out;
        }
        std::string operator()(engine::Object* o) const { return o ? o->name : ""; }
        std::string operator()(engine::Behaviour* b) const { return b ? b->object().name : ""; }
    };
    return std::visit(Visitor{}, v);
}

ScriptRunner::ScriptRunner(engine::Engine& engine, MemoryLog& log, std::ostream& out, std::ostream& err,
                           ScriptHooks hooks)
    : engine_(engine), log_(log), out_(out), err_(err), hooks_(std::move(hooks)) {
    // Without a front end's hook a frame goes straight to the engine. The lambda holds this, so
    // the runner must stay where it was constructed. The screenshot hook gets no such default, and
    // its command is refused instead.
    if (!hooks_.frame) hooks_.frame = [this](float dt) { engine_.frame(dt); };
}

void ScriptRunner::error(const std::string& message) { throw ScriptError(message); }

engine::Scene& ScriptRunner::scene() {
    // Every access to the scene passes through here, so a script that forgot to start one gets a
    // message instead of a null dereference. Some commands call it for this check alone.
    if (!engine_.scene()) error("no scene is running: the script must begin with 'start SCENE'");
    return *engine_.scene();
}

int ScriptRunner::run(std::istream& script) {
    std::string line;
    lineNumber_ = 0;
    while (std::getline(script, line)) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in the script file.
        ++lineNumber_;
        // Removes the carriage return of a Windows line ending before the test for emptiness;
        // otherwise a blank line would be executed, and every last argument would end in a stray
        // character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        try {
            execute(line);
        } catch (const ExpectFailed& e) {
            err_ << "line " << lineNumber_ << ": " << e.what() << '\n';
            out_.flush();
            return 1;
        } catch (const ScriptError& e) {
            err_ << "line " << lineNumber_ << ": " << e.what() << '\n';
            out_.flush();
            return 2;
        }
    }
    out_.flush();
    return 0;
}

void ScriptRunner::runFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) hooks_.frame(dt);
}

ScriptRunner::Member ScriptRunner::member(const std::string& text, const std::string& usage) {
    Member m;
    std::string target = text;
    // The object is split off first, so a dot in its name does no harm: "Board.1:Grid.cells" gives
    // object "Board.1", class "Grid" and name "cells".
    if (size_t colon = target.find(':'); colon != std::string::npos) {
        m.object = target.substr(0, colon);
        target = target.substr(colon + 1);
    }
    const size_t dot = target.find('.');
    if (dot == std::string::npos) error(usage);
    m.cls = target.substr(0, dot);
    m.name = target.substr(dot + 1);
    // Tested before the behaviour is looked up, so a misspelt object is reported as such and not
    // as a missing behaviour.
    if (!m.object.empty() && !scene().find(m.object)) error("no object named '" + m.object + "'");
    m.behaviour = scene().findBehaviour(m.cls, m.object);
    if (!m.behaviour)
        error("no behaviour " + m.cls + (m.object.empty() ? "" : " on '" + m.object + "'") + " in the scene");
    return m;
}

// One method a command; a line that is no command is a query, and its answer is printed.
void ScriptRunner::execute(const std::string& line) {
    using Command = void (ScriptRunner::*)(const std::string& cmd, std::string rest);
    static const std::map<std::string, Command> commands = {
        {"start", &ScriptRunner::startScene},
        {"frame", &ScriptRunner::frames},
        {"frames", &ScriptRunner::frames},
        {"tap", &ScriptRunner::tap},
        {"press", &ScriptRunner::press},
        {"call", &ScriptRunner::call},
        {"hide", &ScriptRunner::hide},
        {"key", &ScriptRunner::key},
        {"type", &ScriptRunner::type},
        {"set", &ScriptRunner::set},
        {"date", &ScriptRunner::date},
        {"shot", &ScriptRunner::shot},
        {"expect", &ScriptRunner::expect},
    };
    std::string rest = line;
    const std::string cmd = word(rest);
    // The runner's own table is asked first, so an added command of the same name is not reached.
    if (auto it = commands.find(cmd); it != commands.end()) return (this->*it->second)(cmd, rest);
    if (auto it = extraCommands_.find(cmd); it != extraCommands_.end()) return it->second(rest);
    out_ << query(line) << '\n';
}

void ScriptRunner::startScene(const std::string&, std::string rest) {
    if (rest.empty()) error("start needs a scene name");
    std::string why;
    if (!engine_.start(rest, why)) error("cannot start scene: " + why);
}

void ScriptRunner::frames(const std::string& cmd, std::string rest) {
    int n = 1;
    // Only "frames" takes a count off the line; for "frame" the first test fails and the rest
    // stays whole as the duration. So "frames 3 0.5" runs three frames of half a second, and
    // "frame 0.5" runs one.
    if (cmd == "frames" && (!parseInt(word(rest), n) || n < 0)) error("frames needs a count from 0 to 2147483647");
    float dt = 1.0f / 60.0f;
    if (!rest.empty() && !parseFloat(word(rest), dt))
        error("the frame duration must be a number of seconds from 0 to 3600");
    scene();
    runFrames(n, dt);
}

void ScriptRunner::tap(const std::string&, std::string rest) {
    // The whole rest is the name, so it may contain spaces. The checks run from the plainest cause
    // to the subtlest, so that the script learns why a player could not make this tap.
    engine::Object* o = scene().find(rest);
    if (!o) error("no object named '" + rest + "'");
    if (!o->button) error("'" + rest + "' is not a button");
    if (!o->shown()) error("'" + rest + "' is not shown");
    if (!o->button->tappable) error("'" + rest + "' is not tappable");
    if (const engine::Object* cover = engine::coverOf(scene(), *o))
        error("'" + rest + "' is covered by '" + cover->name + "': a tap there would not reach it");
    if (!engine::reachable(scene(), *o)) error("'" + rest + "' has no area a tap could reach");
    engine_.queue(engine::InputEvent::tap(rest));
}

void ScriptRunner::press(const std::string&, std::string rest) {
    std::string op = word(rest);
    if (op.empty()) error("press needs an operation");
    const std::string arg = unescapeScriptText(rest);
    bool withArg = rest.size() > 0;
    auto found = engine::buttonsBoundTo(scene(), op, withArg ? &arg : nullptr);
    if (found.empty()) error("no shown, tappable button is bound to " + op + (withArg ? " " + arg : ""));
    // Remembered before the unreachable buttons are erased, so the message can still name one when
    // none is left.
    const engine::Object* covered = found.front();
    std::erase_if(found, [this](engine::Object* b) { return !engine::reachable(scene(), *b); });
    if (found.empty())
        error("the button bound to " + op + (withArg ? " " + arg : "") + " is covered: '" + covered->name +
              "' cannot be reached by a tap");
    // Two reachable buttons are an error and not a choice, since picking the first would let the
    // script press one it did not mean.
    if (found.size() > 1) error("several buttons are bound to " + op + (withArg ? " " + arg : "") + ": " +
                                found[0]->name + ", " + found[1]->name);
    engine_.queue(engine::InputEvent::tap(found[0]->name));
}

void ScriptRunner::call(const std::string&, std::string rest) {
    const Member m = member(word(rest), "call needs CLASS.OPERATION");
    const std::string &cls = m.cls, &op = m.name;
    const engine::OperationInfo* info = m.behaviour->classInfo().operation(op);
    if (!info) error(cls + " has no operation " + op);
    engine::Argument arg;
    // The operation's declared type decides how the rest of the line is read. Text may be empty,
    // while a number or an object name is checked now, so a mistake is reported at this line and
    // not when the event is handled.
    switch (info->argType) {
        case engine::ArgType::None:
            if (!rest.empty()) error(cls + "." + op + " takes no argument");
            break;
        case engine::ArgType::Text: arg = engine::Argument::ofText(unescapeScriptText(rest)); break;
        case engine::ArgType::Int: {
            int n = 0;
            if (!parseInt(rest, n)) error(cls + "." + op + " takes an integer from -2147483648 to 2147483647");
            arg = engine::Argument::ofInt(n);
            break;
        }
        case engine::ArgType::Object:
            if (!scene().find(rest)) error("no object named '" + rest + "'");
            arg = engine::Argument::ofObject(rest);
            break;
    }
    engine_.queue(engine::InputEvent::call(m.object, cls, op, arg));
}

void ScriptRunner::hide(const std::string&, std::string) {
    scene();
    // Called at once and not queued, unlike the input commands.
    engine_.hidden();
}

void ScriptRunner::key(const std::string&, std::string rest) {
    if (rest.empty()) error("key needs a key name");
    engine_.queue(engine::InputEvent::key(rest));
}

void ScriptRunner::type(const std::string&, std::string rest) {
    const std::string object = word(rest);
    engine::Object* o = scene().find(object);
    if (!o) error("no object named '" + object + "'");
    if (!o->textField) error("'" + object + "' is not a text field");
    engine_.queue(engine::InputEvent::typed(object, unescapeScriptText(rest)));
}

void ScriptRunner::set(const std::string&, std::string rest) {
    const std::string type = word(rest);
    const std::string key = word(rest);
    if (key.empty()) error("set needs a key");
    engine::Store& store = *engine_.services().store;
    if (type == "int") {
        int n = 0;
        if (!parseInt(rest, n)) error("set int needs an integer from -2147483648 to 2147483647");
        store.setInt(key, n);
    } else if (type == "text") {
        store.setText(key, unescapeScriptText(rest));
    } else {
        error("set takes int or text");
    }
}

void ScriptRunner::date(const std::string&, std::string rest) {
    if (!calendar_) error("this run cannot set the day");
    const auto day = engine::Day::parse(rest);
    if (!day) error("date needs a day written YYYY-MM-DD, got '" + rest + "'");
    calendar_->set(*day);
}

void ScriptRunner::shot(const std::string&, std::string rest) {
    if (rest.empty()) error("shot needs a file name");
    if (!hooks_.shot) error("screenshots need the drawing front end, which this run does not have");
    std::string why;
    if (!hooks_.shot(rest, why)) error("cannot save the screenshot: " + why);
}

void ScriptRunner::expect(const std::string&, std::string rest) {
    std::string q = rest, expected;
    // The first " = " splits the line, so the value may contain another: "label Title = a = b"
    // asks for "label Title" and expects "a = b".
    size_t eq = rest.find(" = ");
    if (eq != std::string::npos) {
        q = rest.substr(0, eq);
        expected = rest.substr(eq + 3);
    } else if (rest.size() >= 2 && rest.compare(rest.size() - 2, 2, " =") == 0) {
        q = rest.substr(0, rest.size() - 2);  // expects the empty text
    } else {
        error("expect needs QUERY = VALUE");
    }
    const std::string actual = query(q);
    if (actual != expected)
        throw ExpectFailed("expect " + q + ": expected '" + expected + "', got '" + actual + "'");
}

std::string ScriptRunner::query(const std::string& command) {
    std::string rest = command;
    const std::string cmd = word(rest);
    // Answered before the store is asked about unsaved data, so a mistyped query still raises its
    // own error.
    std::string answer = this->answer(command);
    // What a query prints acknowledges the frames before it, so nothing of the game is printed for
    // frames that are not saved yet: the failure is, until a later frame's commit writes them. The
    // diagnostic log and the notices are not the game's state.
    if (cmd == "log" || cmd == "notices") return answer;
    if (const std::string why = engine_.services().store->unsavedBecause(); !why.empty()) return "unsaved: " + why;
    return answer;
}

std::string ScriptRunner::answer(const std::string& command) {
    std::string rest = command;
    const std::string cmd = word(rest);
    engine::Store& store = *engine_.services().store;

    if (cmd == "log") {
        std::string out;
        // Reading the log uses it up: a second query gives only the lines written since, and an
        // expectation on the log consumes them too.
        for (const auto& l : log_.takeNew()) out += (out.empty() ? "" : "\n") + std::string("log: ") + l;
        return out;
    }
    if (cmd == "notices") {
        std::string out;
        if (const engine::Notices* notices = engine_.services().notices)
            for (const engine::Notice& n : notices->shown()) out += (out.empty() ? "" : "\n") + escapeScriptText(n.text);
        return out;
    }
    if (cmd == "get") {
        const std::string type = word(rest);
        if (rest.empty()) error("get needs a key");
        if (type == "int") return std::to_string(store.getInt(rest));
        if (type == "text") return escapeScriptText(store.getText(rest));
        error("get takes int or text");
    }
    if (cmd == "has") {
        if (rest.empty()) error("has needs a key");
        return flag(store.has(rest));
    }
    if (cmd == "scene") return scene().name();
    if (cmd == "shared") {
        if (!sharer_) error("this run shares through the window's own service: nothing to print");
        if (!sharer_->last) return "nothing";
        const engine::ShareCard& card = *sharer_->last;
        std::string out = card.title;
        for (const auto& row : card.pattern) out += " | " + row;
        for (const auto& l : card.lines) out += " | " + l;
        return out + " | " + card.footer;
    }
    if (auto it = extraQueries_.find(cmd); it != extraQueries_.end()) return it->second(rest);
    if (cmd == "field") {
        // Takes the whole rest, so an object name with spaces works here, whereas "call" reads
        // only one word for its target.
        const Member m = member(rest, "field needs CLASS.FIELD");
        const engine::FieldInfo* f = m.behaviour->classInfo().field(m.name);
        if (!f) error(m.cls + " has no field " + m.name);
        return formatField(f->get(*m.behaviour));
    }
    if (cmd == "label" || cmd == "shown" || cmd == "active" || cmd == "tappable" || cmd == "colour") {
        engine::Object* o = scene().find(rest);
        if (!o) error("no object named '" + rest + "'");
        if (cmd == "label") {
            if (o->label) return escapeScriptText(o->label->text);
            if (o->textField) return escapeScriptText(o->textField->text);
            error("'" + rest + "' has no label");
        }
        if (cmd == "shown") return flag(o->shown());
        if (cmd == "active") return flag(o->active);
        if (cmd == "tappable") {
            if (!o->button) error("'" + rest + "' is not a button");
            return flag(o->button->tappable);
        }
        char buf[64];
        // Always three decimals, because expectations compare text: a half must be written 0.500.
        std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.3f", double(o->colour.r), double(o->colour.g),
                      double(o->colour.b), double(o->colour.a));
        return buf;
    }
    // A mistyped command ends here as well, since a line that matches no command is tried as a
    // query.
    error("unknown command '" + cmd + "'");
}

}  // namespace headless
