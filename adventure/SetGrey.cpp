#include "adventure/SetGrey.hpp"

#include "core/Keys.hpp"
#include "engine/Scene.hpp"

namespace adventure {

const engine::ClassInfo& SetGrey::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<SetGrey>().field("livello", &SetGrey::livello).build();
    return info;
}

void SetGrey::Start() { chiave = core::keys::livello(livello); }

void SetGrey::Update() {
    // Never taken off within the scene: the icon shows its own colour when the map is loaded again.
    if (scene().store().getText(chiave) == "0")
        object().colour = {109 / 255.0f, 76 / 255.0f, 76 / 255.0f, 1.0f};
}

}  // namespace adventure
