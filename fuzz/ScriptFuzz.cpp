// libFuzzer: any text as a play script, run by the headless script runner on a fresh game with a
// store in memory. Script errors are answers (exit status 2); crashes and sanitizer reports are findings.
#include "app/HeadlessGame.hpp"
#include "app/Session.hpp"
#include "engine/MemoryStore.hpp"

#include <cstdint>
#include <sstream>
#include <string>

namespace {

// "frames 999999999" is a valid request for days of play: the count is capped so an input stays quick.
std::string capFrames(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.rfind("frames ", 0) == 0) {
            std::size_t end = line.find(' ', 7);
            std::string count = line.substr(7, end == std::string::npos ? std::string::npos : end - 7);
            if (count.size() > 2) line = "frames 99" + (end == std::string::npos ? "" : line.substr(end));
        }
        out += line + '\n';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::MemoryStore store;
    app::HeadlessGameDevices devices(nullptr, 7);
    engine::Services services = devices.services(&store, true);
    app::Session session(services, INCROCI_DATA_DIR, INCROCI_SOURCE_DIR "/tests/fixtures/puzzles");
    std::istringstream script(capFrames(std::string(reinterpret_cast<const char*>(data), size)));
    std::ostringstream out, err;
    headless::ScriptRunner runner(session.engine(), devices.log, out, err);
    app::addAdvertCommands(runner, &devices.adverts);
    runner.setCalendar(&devices.calendar);
    runner.setSharer(&devices.sharer);
    runner.run(script);
    return 0;
}
