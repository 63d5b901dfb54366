#pragma once

#include "car.hpp"

namespace studio {

/// Throws, saying where, if a part of the car floats in the air or runs out of the picture.
void inspect(const Car& car);

}  // namespace studio
