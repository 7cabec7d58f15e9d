// libFuzzer: any text as a scene file. The loader must answer with a LoadError or a scene; any other
// exception, a crash or a sanitizer report is a finding.
#include "FuzzInput.hpp"
#include "app/Registry.hpp"
#include "engine/SceneLoader.hpp"
#include "engine/MemoryStore.hpp"
#include "platform/headless/HeadlessDevices.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::BehaviourRegistry registry = app::gameRegistry();
    static const engine::SceneLoader loader(registry, INCROCI_DATA_DIR "/scenes");
    static fuzz::MemoryFile file;
    engine::MemoryStore store;
    headless::HeadlessDevices devices(nullptr, 7);
    engine::Services services = devices.services(&store, true);
    try {
        loader.loadFile(file.hold(data, size), "Fuzz", services);
    } catch (const engine::LoadError&) {
    }
    return 0;
}
