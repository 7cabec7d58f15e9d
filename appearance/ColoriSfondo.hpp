// The twelve background colours a player can buy, by the names the store keeps.
#pragma once

#include "engine/Geometry.hpp"
#include "engine/Object.hpp"

#include <array>
#include <optional>
#include <string>

namespace appearance {

// In the order the customisation panel tries them, and the swatches show them.
inline const std::array<std::string, 12> kNomiColori = {"red",    "blueChiaro", "green",         "cyan",
                                                         "yellow", "white",      "gray",          "purple",
                                                         "verdefluo", "azzurrochiaro", "marroncino", "rossoarancio"};

// The colour of a name, compared exactly ("Red" is no colour); nothing for an unknown name.
std::optional<engine::Colour> coloreDaNome(const std::string& nome);

// Paints an area with a named colour; an unknown name leaves it as it is.
void applicaColore(engine::Object* area, const std::string& nome);

}  // namespace appearance
