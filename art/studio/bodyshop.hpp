#pragma once

#include "camera.hpp"
#include "layer.hpp"
#include "raster.hpp"

namespace studio {

/// A fitting's material and form.
struct Solid {
  Finish finish{};
  float round = 0;     ///< Over how many centimetres its edge curves away; 0 lets its size decide.
  float dome = 1;      ///< How strongly it does so.
  float flutes = 0;    ///< The depth of the ribs in a lens.
  float skin = 1;      ///< 0 for what lies deep under the car, behind the wheels.
  bool flush = false;  ///< Ends where the bodywork ends.
};

/// Gives flat shapes their depth. Each call works on what the calls before it left in the layer,
/// as a panel beater would. Lengths are in centimetres.
class Bodyshop {
 public:
  Bodyshop(const Camera& camera, Box box) : camera_(camera), layer_(box) {}

  const Camera& camera() const { return camera_; }
  float pixels(float centimetres) const { return centimetres * camera_.scale; }
  const Layer& layer() const { return layer_; }

  /// A shell that is widest at the height `waist` and rolls away at its edges.
  void body(const Shape& shape, Finish finish, float round, float waist);
  /// A part that stands proud of what is there, and casts a shadow on it.
  void solid(const Shape& shape, const Solid& solid);
  /// Another colour and finish on the bodywork.
  void coat(const Shape& shape, Finish finish);
  void window(const Shape& shape);
  /// A windscreen or cover that stands free, with whatever is behind it showing through.
  void pane(const Shape& shape);
  /// A dark opening in the bodywork.
  void vent(const Shape& shape);
  void arch(const Mask& mask, float flare);
  /// Raises the bodywork inside the mask, or sinks it if `depth` is negative.
  void emboss(const Mask& mask, float depth, float softness);
  /// Folds the bodywork along a line that runs from nose to tail.
  void crease(const Mask& line, float depth, float reach);
  /// Multiplies the light that reaches the bodywork.
  void expose(const Mask& mask, float factor);
  /// Puts a wheel into the arches, or in front of everything if it is `outboard`.
  void mount(const Layer& wheel, bool outboard);

 private:
  void each(Box box, auto work);
  void castShadow(const Mask& mask, float gap);

  Camera camera_;
  Layer layer_;
};

}  // namespace studio
