// The headless front end for this game: the engine's headless devices plus the game's scripted
// advertising service, and the script commands that drive that service (`ad`, `banner`). The
// headless runner, the tests, the fuzzers and the benchmarks build their devices this way.
#pragma once

#include "economy/ScriptedAdverts.hpp"
#include "platform/headless/HeadlessDevices.hpp"
#include "platform/headless/ScriptRunner.hpp"

namespace app {

struct HeadlessGameDevices : headless::HeadlessDevices {
    using HeadlessDevices::HeadlessDevices;

    // The services on these devices and the given store, the scripted adverts among them.
    engine::Services services(engine::Store* store, bool developerBuild);

    economy::ScriptedAdverts adverts;
};

// The script's `ad` command and `banner` query on adverts; with none (the window shows its own
// adverts) both are refused by name.
void addAdvertCommands(headless::ScriptRunner& runner, economy::ScriptedAdverts* adverts);

}  // namespace app
