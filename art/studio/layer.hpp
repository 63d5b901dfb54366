#pragma once

#include "colour.hpp"
#include "mask.hpp"

namespace studio {

/// How a material treats light. Each figure runs from 0 to 1.
struct Finish {
  float lacquer = 0;  ///< A clear coat that mirrors the surroundings.
  float metal = 0;    ///< Mirrors the surroundings in its own colour.
  float polish = 1;   ///< How sharp the mirrored image is.
  float glow = 0;     ///< Shines whatever the light.
  float clear = 0;    ///< Lets the cabin show through.
};

/// The surface of the car at one pixel, before any light falls on it.
struct Texel {
  Colour colour{};
  Finish finish{};
  Lean lean{};
  float exposure = 1;  ///< The share of the light that reaches it.
  float skin = 1;      ///< 1 on bodywork, which takes stripes and seams; 0 in arches and on wheels.
  float cover = 0;
};

using Layer = Grid<Texel>;

inline Mask outlineOf(const Layer& layer) {
  Mask outline(layer.box());
  layer.box().forEach([&](int x, int y) { outline(x, y) = layer(x, y).cover; });
  return outline;
}

/// Covers `share` of the texel `below` with `above`.
inline void lay(Texel& below, const Texel& above, float share) {
  if (share <= 0) return;
  const float cover = mix(below.cover, 1.0F, share);
  const auto blend = [weight = share / cover](auto& into, auto value) {
    into = mix(into, value, weight);
  };
  blend(below.colour, above.colour);
  blend(below.finish.lacquer, above.finish.lacquer);
  blend(below.finish.metal, above.finish.metal);
  blend(below.finish.polish, above.finish.polish);
  blend(below.finish.glow, above.finish.glow);
  blend(below.finish.clear, above.finish.clear);
  blend(below.lean.right, above.lean.right);
  blend(below.lean.up, above.lean.up);
  blend(below.exposure, above.exposure);
  blend(below.skin, above.skin);
  below.cover = cover;
}

}  // namespace studio
