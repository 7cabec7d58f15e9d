/*
 * Plays a sound when its object goes from hidden to shown, by comparing each update with the state
 * kept from the one before.
 */
#include "economy/SuonoComparsa.hpp"

#include "engine/Object.hpp"

namespace economy {

const engine::ClassInfo& SuonoComparsa::Info() {
    static const engine::ClassInfo info = engine::ClassBuilder<SuonoComparsa>()
                                              .field("suono", &SuonoComparsa::suono)
                                              .field("suoni", &SuonoComparsa::suoni)
                                              .field("visibile", &SuonoComparsa::visibile)
                                              .build();
    return info;
}

void SuonoComparsa::Update() {
    const bool ora = object().shown();
    if (ora && !visibile && suoni) suoni->GetSoundEffects(suono);
    // Stored even when nothing played; shown states of no, yes, yes, no, yes play twice.
    visibile = ora;
}

}  // namespace economy
