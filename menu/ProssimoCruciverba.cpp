/*
 * Sets an integer in the store to 1 when Prenota is called, and registers Prenota by name so that
 * it can be bound as an operation.
 */
#include "menu/ProssimoCruciverba.hpp"

#include "core/Keys.hpp"
#include "engine/Scene.hpp"

namespace menu {

const engine::ClassInfo& ProssimoCruciverba::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<ProssimoCruciverba>()
                                              .op("Prenota", &ProssimoCruciverba::Prenota)
                                              .build();
    return info;
}

void ProssimoCruciverba::Prenota() { scene().store().setInt(core::keys::prossimoCruciverba, 1); }

}  // namespace menu
