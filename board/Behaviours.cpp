/*
 * Adds the class description of each board behaviour to the registry it is given, in one call.
 */
#include "board/Behaviours.hpp"

#include "board/Annunciatore.hpp"
#include "board/Inquadratura.hpp"
#include "board/Game.hpp"
#include "board/GestoreCaselle.hpp"
#include "board/GestoreFrasi.hpp"
#include "board/Messaggero.hpp"
#include "board/RegistroPartita.hpp"
#include "board/CondividiRisultato.hpp"
#include "board/TogliTrattino.hpp"
#include "board/VaiACapoText.hpp"

namespace board {

// A new behaviour class of the board needs its own line here, or this call leaves the registry
// without its fields and operations.
void registerBehaviours(engine::BehaviourRegistry& r) {
    r.add(Game::Info());
    r.add(TogliTrattino::Info());
    r.add(GestoreCaselle::Info());
    r.add(GestoreFrasi::Info());
    r.add(VaiACapoText::Info());
    r.add(Messaggero::Info());
    r.add(RegistroPartita::Info());
    r.add(CondividiRisultato::Info());
    r.add(Annunciatore::Info());
    r.add(Inquadratura::Info());
}

}  // namespace board
