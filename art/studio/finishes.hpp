/*
 * Sets of constants for the figures that `light` reads; a figure left out keeps the default of
 * `Finish`, so polish is 1 and the others are 0.
 */
#pragma once

#include "layer.hpp"

/// The finishes that cars are made of.
namespace studio::finish {

inline constexpr Finish gloss{.lacquer = 1, .metal = 0.26F};
inline constexpr Finish satin{.lacquer = 0.35F, .polish = 0};
inline constexpr Finish matt{.lacquer = 0.16F, .polish = 0};
inline constexpr Finish chrome{.metal = 0.92F};
inline constexpr Finish alloy{.lacquer = 0.5F, .metal = 0.6F, .polish = 0.25F};
inline constexpr Finish tyre{.lacquer = 0.45F, .polish = 0.3F};
inline constexpr Finish lens{.lacquer = 1, .metal = 0.45F, .glow = 0.35F};
// At clear 1 the texel's own colour drops out of `light`, which leaves only the lacquer's
// reflection.
inline constexpr Finish window{.lacquer = 1, .clear = 1};
inline constexpr Finish darkGlass{.lacquer = 0.7F, .metal = 0.6F};
inline constexpr Finish perspex{.lacquer = 1, .metal = 0.7F};

}  // namespace studio::finish
