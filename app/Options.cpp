/*
 * Turns the command line into an Options value. parseOptions sets the default data directory
 * first, then walks the arguments from left to right, so a repeated option keeps its last value.
 * The first argument it cannot accept ends the walk with a null result and the reason in error,
 * which app::main prints before usage().
 */
#include "app/Options.hpp"

#include <filesystem>
#include <system_error>

namespace app {

namespace {

// An installed game finds its data in ../share/incroci/data beside bin/; a build uses the source tree's.
std::string defaultDataDir() {
    std::error_code ec;
    // The error_code overloads report failure without throwing, so an unreadable link or a missing
    // directory falls through to the built-in path. For /usr/bin/incroci the two parent_path steps
    // give /usr, hence /usr/share/incroci/data.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = exe.parent_path().parent_path() / "share" / "incroci" / "data";
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
    return INCROCI_DATA_DIR;
}

}  // namespace

const char* usage() {
    return "usage: incroci [--headless] [--store PATH] [--script FILE|-] [--scene NAME] [--data DIR] [--puzzles DIR] [--checkpoint-every MS]\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    o.dataDir = defaultDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument whatever it looks like, which lets "--script -" through, and
        // moves i past it.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--store") { if (!value(o.store)) return std::nullopt; }
        else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
        else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
        else if (a == "--data") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--puzzles") { if (!value(o.puzzlesDir)) return std::nullopt; }
        else if (a == "--checkpoint-every") {
            std::string ms;
            if (!value(ms)) return std::nullopt;
            // At most seven digits keeps std::stoi within int. Empty text needs its own test,
            // because find_first_not_of finds no wrong character in it.
            if (ms.empty() || ms.size() > 7 || ms.find_first_not_of("0123456789") != std::string::npos || ms == "0") {
                error = "--checkpoint-every needs a number of milliseconds from 1 to 9999999";
                return std::nullopt;
            }
            o.checkpointEveryMs = std::stoi(ms);
        }
        else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    if (o.headless && o.script.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
