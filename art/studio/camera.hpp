#pragma once

#include <algorithm>

#include "grid.hpp"

namespace studio {

/// Where a car's centimetres (x from the nose, y up from the ground) fall in the picture.
struct Camera {
  static constexpr Box frame{0, 0, 1280, 960};
  static constexpr float groundRow = 730;
  static constexpr float middleColumn = frame.right / 2.0F;
  static constexpr float eyeHeight = 100;
  static constexpr float distance = 1100;
  /// How much smaller the far side of a car looks than the near side.
  static constexpr float farScale = 0.9F;

  /// Fills the frame with the car, but leaves a small car looking smaller than a large one.
  Camera(float length, float height)
      : length(length), height(height), scale(std::min({1180 / length, 560 / height, 3.4F})) {}

  float column(float x) const { return middleColumn + (x - length / 2) * scale; }
  float row(float y) const { return groundRow - y * scale; }
  float xAt(int column) const {
    return (static_cast<float>(column) - middleColumn) / scale + length / 2;
  }
  float yAt(int row) const { return (groundRow - static_cast<float>(row)) / scale; }

  /// The rows and columns that the car and all that sticks out of it can take.
  Box stage() const {
    return frame & Box{0, pixelOf(row(height + 45)), frame.right, pixelOf(row(-6))};
  }

  float length, height;
  float scale;  ///< Pixels to the centimetre.
};

}  // namespace studio
