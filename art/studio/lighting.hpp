#pragma once

#include "camera.hpp"
#include "layer.hpp"

namespace studio {

/// The light that the texel at a pixel sends to the camera. A clear texel gives only what it
/// mirrors; what shows through it is the caller's to add.
Colour light(const Texel& texel, const Camera& camera, int x, int y);

}  // namespace studio
