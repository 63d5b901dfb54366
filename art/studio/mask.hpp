#pragma once

#include "grid.hpp"

namespace studio {

/// How much of each pixel a shape covers, from 0 to 1.
using Mask = Grid<float>;

/// Which way a surface leans: 0 faces the camera, 1 is half way to facing right or up.
struct Lean {
  float right = 0, up = 0;
};

/// The mask under a Gaussian blur of `sigma` pixels, in a box large enough for it.
Mask blurred(const Mask& mask, float sigma);

/// The mask with its corners rounded over `sigma` pixels and its edge moved out by `offset`,
/// which should stay under 1.5 `sigma`.
Mask contoured(const Mask& mask, float sigma, float offset);

/// The lean of a landscape whose height is the mask.
Lean leanOf(const Mask& height, int x, int y);

/// How wide the shape is on average, in pixels: a strip's width, a disc's radius.
float thicknessOf(const Mask& mask);

/// The mask between pixels.
float sample(const Mask& mask, float x, float y);

}  // namespace studio
