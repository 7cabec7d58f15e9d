// libFuzzer: any text as a puzzle file, read and composed into the board as the game does when a
// puzzle scene loads. A LoadError is the one answer allowed for a bad file.
#include "app/Session.hpp"
#include "engine/MemoryStore.hpp"
#include "engine/SceneLoader.hpp"
#include "platform/headless/HeadlessDevices.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace {

std::string& folderName() {
    static std::string name;
    return name;
}

// A puzzle folder of one puzzle, fuzz.ipuz, in memory-backed /dev/shm when there is one.
std::string puzzleFolder() {
    std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string folder = folderName() = base + "/incroci-fuzz-ipuz-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/index.json") << R"({"version": 2, "puzzles": [{"scene": "1classica15x15",
        "file": "fuzz.ipuz", "mode": "classica", "nCruciverba": "1", "tag": "1classica15x15"}]})";
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folderName(), ignored);
    });
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = puzzleFolder();
    static engine::MemoryStore store;
    static headless::HeadlessDevices devices(nullptr, 7);
    static engine::Services services = devices.services(&store, true);
    static app::Session session(services, INCROCI_DATA_DIR, folder);
    std::ofstream(folder + "/fuzz.ipuz", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        session.library().load("1classica15x15", services);
    } catch (const engine::LoadError&) {
    }
    return 0;
}
