#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// The content area that every scene lays out in, whatever the size of the window.
inline constexpr double W = 1280;
inline constexpr double H = 720;

/// A place in the content area; a larger y is lower.
struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct Colour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Colour&) const = default;
};

inline bool covers(Point centre, Size size, Point point) {
  return std::abs(point.x - centre.x) <= size.width / 2 &&
         std::abs(point.y - centre.y) <= size.height / 2;
}

}  // namespace engine
