/*
 * Carries touches and key events as plain values into Stage, which uses the finger's number to
 * tell touches apart.
 */
#pragma once

#include <cstdint>

#include "engine/geometry.hpp"

namespace engine {

struct Touch {
  enum class Phase { Began, Moved, Ended };

  Phase phase{};
  Point point;
  std::int64_t finger = 0;
};

struct KeyEvent {
  enum class Key { Back, VolumeUp, VolumeDown, Other };
  enum class Phase { Pressed, Released };

  Key key{};
  Phase phase{};
};

}  // namespace engine
