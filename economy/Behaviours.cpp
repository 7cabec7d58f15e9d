#include "economy/Behaviours.hpp"

#include "economy/InterruttoreSuono.hpp"
#include "economy/Shop.hpp"
#include "economy/SoundsGame.hpp"
#include "economy/SuonoComparsa.hpp"

namespace economy {

void registerBehaviours(engine::BehaviourRegistry& r) {
    r.add(Shop::Info());
    r.add(SoundsGame::Info());
    r.add(InterruttoreSuono::Info());
    r.add(SuonoComparsa::Info());
}

}  // namespace economy
