/*
 * Maps stored colour names to opaque engine colours and paints objects with them. A name listed in
 * kNomiColori needs its branch here too, or painting with it does nothing.
 */
#include "appearance/ColoriSfondo.hpp"

#include "engine/Object.hpp"

namespace appearance {

namespace {

// Scales 0-255 channels to 0-1, with alpha fixed at 1: 51 becomes 0.2.
constexpr engine::Colour bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace

std::optional<engine::Colour> coloreDaNome(const std::string& nome) {
    if (nome == "red") return bytes(218, 70, 32);
    if (nome == "blueChiaro") return bytes(140, 165, 255);
    if (nome == "green") return engine::Colour{0, 1, 0, 1};
    if (nome == "cyan") return bytes(76, 192, 255);
    // The fractions are 235/255 and 4/255, already divided.
    if (nome == "yellow") return engine::Colour{1, 0.92156863f, 0.015686275f, 1};
    if (nome == "white") return engine::Colour{1, 1, 1, 1};
    if (nome == "gray") return engine::Colour{0.5f, 0.5f, 0.5f, 1};  // exactly a half, not 128/255
    if (nome == "purple") return bytes(183, 104, 232);
    if (nome == "verdefluo") return bytes(132, 255, 146);
    if (nome == "azzurrochiaro") return bytes(169, 235, 251);
    if (nome == "marroncino") return bytes(182, 142, 90);
    if (nome == "rossoarancio") return bytes(238, 110, 75);
    return std::nullopt;
}

// A null area is skipped, so callers can pass unassigned scene references; empty text matches no
// name and also changes nothing.
void applicaColore(engine::Object* area, const std::string& nome) {
    if (!area) return;
    if (const auto c = coloreDaNome(nome)) area->colour = *c;
}

}  // namespace appearance
