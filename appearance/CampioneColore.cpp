/*
 * Exposes colore as a scene field and, at Start, paints the behaviour's own object with the colour
 * of that name.
 */
#include "appearance/CampioneColore.hpp"

#include "appearance/ColoriSfondo.hpp"

namespace appearance {

const engine::ClassInfo& CampioneColore::Info() {
    static const engine::ClassInfo info =
        engine::ClassBuilder<CampioneColore>().field("colore", &CampioneColore::colore).build();
    return info;
}

void CampioneColore::Start() { applicaColore(&object(), colore); }

}  // namespace appearance
