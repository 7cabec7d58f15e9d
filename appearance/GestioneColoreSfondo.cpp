/*
 * Reads the colour name saved for each of the three areas and paints the matching object. Start
 * runs it once, and SetColore is also registered as an operation, so it can be run again by name
 * to pick up newer choices. It only reads the store; Personalizzazione writes those names.
 */
#include "appearance/GestioneColoreSfondo.hpp"

#include "appearance/ColoriSfondo.hpp"
#include "core/Keys.hpp"
#include "engine/Scene.hpp"

namespace appearance {

const engine::ClassInfo& GestioneColoreSfondo::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<GestioneColoreSfondo>()
                                              .field("coloreSfondoUp", &GestioneColoreSfondo::coloreSfondoUp)
                                              .field("coloreSfondoCruciverba", &GestioneColoreSfondo::coloreSfondoCruciverba)
                                              .field("coloreSfondoDown", &GestioneColoreSfondo::coloreSfondoDown)
                                              .op("SetColore", &GestioneColoreSfondo::SetColore)
                                              .build();
    return info;
}

void GestioneColoreSfondo::SetColore() {
    const engine::Store& store = scene().store();
    // The store key and the object field share a name but are separate things: the key gives the
    // saved colour name, the field the object to paint.
    applicaColore(coloreSfondoUp, store.getText(core::keys::coloreSfondoUp));
    applicaColore(coloreSfondoCruciverba, store.getText(core::keys::coloreSfondoCruciverba));
    applicaColore(coloreSfondoDown, store.getText(core::keys::coloreSfondoDown));
}

}  // namespace appearance
