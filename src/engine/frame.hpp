#pragma once

#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace engine {

/// Text in the game's bold font.
struct Label {
  std::string text;
  double size = 0;
  Colour colour;
  bool raised = false;
  double wrapWidth = 0;  ///< 0 keeps the text on one line.
  bool operator==(const Label&) const = default;
};

/// An image scaled to `size` with a label over it, both about `centre`. Either may be empty.
struct Figure {
  Point centre;
  Size size;
  std::string image;
  Label label;
  bool operator==(const Figure&) const = default;
};

using Figures = std::vector<Figure>;

/// All that is on screen at one moment, from the bottom up. It is plain data: tests read it, and
/// the platform draws it only when it differs from the one before.
struct Frame {
  Figures fadingOut;  ///< The scene being left, under a `scene` that is not yet opaque.
  Figures scene;
  double opacity = 1;
  Figures overlay;
  bool operator==(const Frame&) const = default;
};

}  // namespace engine
