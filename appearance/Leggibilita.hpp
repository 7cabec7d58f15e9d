// Applies the player's settings to a scene: bigger texts (not the grid's, which follow the cell),
// high contrast (white grounds, black text, thick grid lines, a darker word tint), and a mark on
// every red cell so an error does not rest on colour alone.
#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Geometry.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace appearance {

class Leggibilita : public engine::Behaviour {
    INCROCI_BEHAVIOUR(Leggibilita)

public:
    void Start() override { Applica(); }
    void Update() override;
    // Reads the settings from the store and lays the scene out for them.
    void Applica();

    engine::Object* griglia = nullptr;         // the cells: their letters keep the cell's size
    engine::Object* grigliaCornice = nullptr;  // the lines between the cells

    static constexpr const char* kSegno = "✕";

private:
    void applicaTesto(float factor);
    void applicaContrasto(bool on);
    bool inGrid(const engine::Object& o) const;

    float factor_ = 1;
    bool contrast_ = false, marks_ = false, applied_ = false;
    std::unordered_map<engine::Object*, float> fontSizes_;  // portrait sizes before any growth
    std::vector<std::pair<engine::Object*, engine::Colour>> colours_, textColours_;  // before high contrast
};

}  // namespace appearance
