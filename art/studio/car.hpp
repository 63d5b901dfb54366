#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "camera.hpp"
#include "layer.hpp"

namespace studio {

/// Where a wheel stands, in centimetres.
struct Axle {
  float x, y, radius;
  Mask twin{Box{}};  ///< The outline of the wheel on the far side; empty on a three-wheeler.
};

/// A car with its depth and materials, ready to be lit.
struct Car {
  Camera camera;
  Layer outside;
  Layer cabin;  ///< Seen through the windows, and above the doors of an open car.
  std::vector<Axle> axles;
  std::string backdrop;
};

/// Builds the car of a drawing, in its first, second ... `look`, with wheels and seats from the
/// files in the folder `parts`. Throws, naming the element, if the drawing is faulty.
Car buildCar(const std::filesystem::path& drawing, int look, const std::filesystem::path& parts);

}  // namespace studio
