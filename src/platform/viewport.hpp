#pragma once

#include <algorithm>
#include <cmath>

#include "engine/geometry.hpp"
#include "platform/sdl.hpp"

namespace platform {

/// The content area in a window: as large as fits, in the middle, with black bars beside it.
class Viewport {
 public:
  Viewport(int windowWidth, int windowHeight)
      : scale_(std::min(windowWidth / engine::W, windowHeight / engine::H)),
        area_{0, 0, pixels(engine::W), pixels(engine::H)} {
    area_.x = (windowWidth - area_.w) / 2;
    area_.y = (windowHeight - area_.h) / 2;
  }

  /// Pixels to one unit of the content area.
  double scale() const { return scale_; }
  const SDL_Rect& area() const { return area_; }
  int pixels(double length) const { return static_cast<int>(std::lround(length * scale_)); }

  /// So many whole pixels about a point of the content area, measured from that area's corner.
  SDL_Rect place(engine::Point centre, int width, int height) const {
    const auto start = [](double middle, int length) {
      return static_cast<int>(std::ceil(middle - length / 2.0 - 0.5));
    };
    return {start(centre.x * scale_, width), start(centre.y * scale_, height), width, height};
  }

  engine::Point toContent(double x, double y) const {
    return {(x - area_.x) / scale_, (y - area_.y) / scale_};
  }

 private:
  double scale_;
  SDL_Rect area_;
};

}  // namespace platform
