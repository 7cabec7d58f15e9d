/*
 * Flips the stored sound setting and repaints the button from the store on each update, so the
 * label also follows a change made elsewhere. The value 1 means off and anything else counts as
 * on.
 */
#include "economy/InterruttoreSuono.hpp"

#include "core/Keys.hpp"
#include "engine/Scene.hpp"

namespace economy {

const engine::ClassInfo& InterruttoreSuono::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<InterruttoreSuono>()
                                              .field("icona", &InterruttoreSuono::icona)
                                              .op("CambiaSuono", &InterruttoreSuono::CambiaSuono)
                                              .build();
    return info;
}

void InterruttoreSuono::Update() {
    if (!icona || !icona->label) return;
    const bool spento = scene().store().getInt(core::keys::suonoSpento) == 1;
    icona->setText(spento ? "♪ no" : "♪");
    icona->label->colour = spento ? engine::Colour{0.45f, 0.47f, 0.5f, 1} : engine::Colour{0.13f, 0.42f, 0.78f, 1};
}

void InterruttoreSuono::CambiaSuono() {
    engine::Store& store = scene().store();
    const bool spegni = store.getInt(core::keys::suonoSpento) != 1;
    store.setInt(core::keys::suonoSpento, spegni ? 1 : 0);
    // SoundsGame looks at the setting only when a sound is about to start, so whatever is already
    // playing has to be stopped here. Turning sound on again restarts nothing.
    if (spegni && services().audio) {
        services().audio->stop(engine::AudioChannel::Music);
        services().audio->stop(engine::AudioChannel::Effects);
    }
}

}  // namespace economy
