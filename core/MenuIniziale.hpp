// The opening scene's start-up: name panel for three seconds, counter repair, first-run values.
#pragma once

#include "core/PuzzleCounts.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Object.hpp"
#include "engine/Store.hpp"

namespace core {

class MenuIniziale : public engine::Behaviour {
    INCROCI_BEHAVIOUR(MenuIniziale)

public:
    void Start() override;
    void Update() override;
    double NextFrameIn() const override;

    float tempo = 0;
    int secondi = 0;
    engine::Object* myName = nullptr;

private:
    void advanceClock();
};

// Writes every first-run value; used once per installation.
void writeFirstRunValues(engine::Store& store, const PuzzleCounts& counts = {});
// The classic cycle of each size starts at puzzle 1: a counter at 0 or absent is set to 1.
void repairClassicCounters(engine::Store& store);

}  // namespace core
