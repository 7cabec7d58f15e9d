// The game's own colours that several screens share: the board, the readability settings and the
// house adverts paint with the same ink, accent and tints.
#pragma once

#include "engine/Geometry.hpp"

namespace core::palette {

inline constexpr engine::Colour kInk{0.1f, 0.1f, 0.12f, 1.0f};
inline constexpr engine::Colour kAccent{0.13f, 0.42f, 0.78f, 1.0f};  // "accento"
inline constexpr engine::Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Colour kRed{1.0f, 0.0f, 0.0f, 1.0f};  // an error mark
// The cells of the word being written, lighter than the yellow pair so the pair still stands out.
inline constexpr engine::Colour kWordTint{0.80f, 0.89f, 1.0f, 1.0f};

}  // namespace core::palette
