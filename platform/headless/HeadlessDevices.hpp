// The engine's services with no device behind them: the headless runner, tests and benchmarks. What
// a game adds of its own (its advertising service) it brings along (app/HeadlessGame.hpp).
#pragma once

#include "platform/headless/MemoryLog.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/headless/RecordingSharer.hpp"
#include "platform/headless/RecordingWebOpener.hpp"
#include "platform/headless/SeededRandom.hpp"
#include "platform/headless/SettableCalendar.hpp"

#include <ostream>
#include <random>

namespace headless {

struct HeadlessDevices {
    explicit HeadlessDevices(std::ostream* echo = nullptr, unsigned seed = std::random_device{}(),
                             MemoryLogOptions logOptions = {})
        : log(echo, logOptions), random(seed) {}

    // The services on these devices and the given store.
    engine::Services services(engine::Store* store, bool developerBuild) {
        engine::Services s;
        s.store = store;
        s.audio = &audio;
        s.web = &web;
        s.log = &log;
        s.random = &random;
        s.calendar = &calendar;
        s.sharer = &sharer;
        s.developerBuild = developerBuild;
        return s;
    }

    MemoryLog log;
    RecordingAudio audio;
    RecordingWebOpener web{&log};
    SeededRandom random;
    SettableCalendar calendar;
    RecordingSharer sharer;
};

}  // namespace headless
