#pragma once

#include <filesystem>

#include "car.hpp"
#include "raster.hpp"

namespace studio {

/// The finished picture: the car lit and standing in its backdrop, a file of the given folder.
Picture photograph(const Car& car, const std::filesystem::path& backdrops);

Picture mirrored(const Picture& picture);

}  // namespace studio
