/*
 * Builds relief from flat masks by editing one layer of texels, which carry a colour, a finish, a
 * lean, an exposure and two weights, `cover` and `skin`. Methods that add a part blur its mask,
 * take the slope of the blur as the lean and lay the result over the layer; the rest alter the
 * texels already there. Coats, creases and exposure are weighted by `skin`, so they pass over what
 * an arch or a wheel has set to 0. A wheel that is not outboard shows only where no bodywork
 * covers it, so its arch must be cut before it is mounted.
 */
#include "bodyshop.hpp"

#include <cmath>
#include <utility>

#include "finishes.hpp"

namespace studio {
namespace {

/// The slope that a shape's edge takes when it is rounded over `sigma` pixels.
class Bevel {
 public:
  // A wider blur has a gentler slope, so the gain grows with sigma to keep the lean at the edge
  // about equally strong at any radius.
  Bevel(const Mask& mask, float sigma, float steepness)
      : height_(blurred(mask, std::max(sigma, finest))),
        gain_(steepness * std::max(sigma, finest) * 2.5F) {}

  const Box& box() const { return height_.box(); }

  Lean operator()(int x, int y) const {
    const Lean lean = leanOf(height_, x, y);
    return {lean.right * gain_, lean.up * gain_};
  }

 private:
  /// A finer one would pick up the steps of the pixels.
  static constexpr float finest = 0.9F;

  Mask height_;
  float gain_;
};

Lean operator+(Lean a, Lean b) { return {a.right + b.right, a.up + b.up}; }

/// Darkens the outermost pixel or two, which keeps a bright part apart from a pale backdrop.
float edgeExposure(float softCover) { return mix(0.2F, 1.0F, smoothstep(0.4F, 0.9F, softCover)); }

/// Like `lay`, but only on what is there: the outline of the car stays as it is.
void resurface(Texel& below, const Texel& above, float share) {
  // While the share is laid the texel counts as fully covered; its real cover then returns, so a
  // soft outline stays soft.
  const float cover = std::exchange(below.cover, 1);
  lay(below, above, share);
  below.cover = cover;
}

float bodywork(const Texel& texel) { return texel.cover * texel.skin; }

}  // namespace

// Clips the box to the layer, so callers may pass boxes that reach beyond it.
void Bodyshop::each(Box box, auto work) {
  (box & layer_.box()).forEach([&](int x, int y) { work(layer_(x, y), x, y); });
}

void Bodyshop::castShadow(const Mask& mask, float gap) {
  const Mask shadow = blurred(mask, gap);
  // Rows count downwards, so reading the blur `drop` rows higher moves the shadow down: with a gap
  // of 3 pixels, row 100 takes its shade from row 97.
  const int drop = pixelOf(std::round(gap));
  each(shadow.box().grown(drop),
       [&](Texel& texel, int x, int y) { texel.exposure *= 1 - 0.75F * shadow.at(x, y - drop); });
}

void Bodyshop::body(const Shape& shape, Finish finish, float round, float waist) {
  const Bevel edge(shape.mask, pixels(round) * 0.22F, 0.7F);
  const Bevel shoulder(shape.mask, pixels(round) * 0.7F, 0.5F);
  const Bevel flank(shape.mask, pixels(round) * 2.2F, 0.22F);
  const Mask soft = blurred(shape.mask, 0.8F);
  castShadow(shape.mask, pixels(1));
  each(shape.mask.box(), [&](Texel& texel, int x, int y) {
    if (shape.mask(x, y) == 0) return;
    // Runs from -1 at the nose to 1 at the tail. Its cube keeps the doors nearly flat and turns
    // the ends: 0.3 at the tail, but only 0.04 halfway there.
    const float along = 2 * camera_.xAt(x) / camera_.length - 1;
    // The tight turn at the waist holds the mirrored horizon to one long line through the relief.
    const float above = camera_.yAt(y) - waist;
    const Lean barrel{0.3F * along * along * along, 0.04F + above / (2.2F * camera_.height) +
                                                        0.11F * above / (std::abs(above) + 7)};
    lay(texel,
        {.colour = shape.colour,
         .finish = finish,
         .lean = barrel + edge(x, y) + shoulder(x, y) + flank(x, y),
         .exposure = edgeExposure(soft(x, y))},
        shape.mask(x, y));
  });
}

void Bodyshop::solid(const Shape& shape, const Solid& solid) {
  const float thickness = thicknessOf(shape.mask);
  // In pixels from here on, like the thickness.
  const float round = solid.round > 0 ? pixels(solid.round) : thickness / 2;
  const Bevel edge(shape.mask, round * 0.25F, 0.55F * solid.dome);
  const Bevel face(shape.mask, round * 0.8F, 0.75F * solid.dome);
  const Mask soft = blurred(shape.mask, std::min(thickness / 8, 0.8F));
  // A sharp mirror image would flicker on a strip that is only a few pixels wide.
  Finish finish = solid.finish;
  // A radius of 3 pixels keeps half the polish, and 8 or more keep all of it.
  finish.polish *= smoothstep(-2, 8, round);
  // The clamp needs pixels(2) to be no less than 0.8. The largest car allowed, 2000 by 1000
  // centimetres, has a scale of 0.56, which gives 1.12.
  castShadow(shape.mask, std::clamp(thickness / (solid.flush ? 20.0F : 7.0F), 0.8F, pixels(2)));
  each(shape.mask.box(), [&](Texel& texel, int x, int y) {
    if (shape.mask(x, y) == 0) return;
    const Lean ribs{solid.flutes * std::sin(camera_.xAt(x) * 4), 0.06F};
    // A flush part is weighted by the bodywork found here before the part is laid, so it cannot
    // spill past the outline or into an arch.
    lay(texel,
        {.colour = shape.colour,
         .finish = finish,
         .lean = edge(x, y) + face(x, y) + ribs,
         .exposure = edgeExposure(soft(x, y)),
         .skin = solid.skin},
        shape.mask(x, y) * (solid.flush ? bodywork(texel) : 1));
  });
}

void Bodyshop::coat(const Shape& shape, Finish finish) {
  each(shape.mask.box(), [&](Texel& texel, int x, int y) {
    // Starting from a copy keeps the lean and exposure, so the relief shows through the new
    // colour.
    Texel coated = texel;
    coated.colour = shape.colour;
    coated.finish = finish;
    resurface(texel, coated, shape.mask(x, y) * texel.skin);
  });
}

void Bodyshop::window(const Shape& shape) {
  // The bodywork rolls in under a window, so the highlight of the wings runs on along the doors.
  const Bevel sill(shape.mask, pixels(4), -0.5F);
  // Only the upward lean is added, and only outside the glass, whose own relief stays as it was.
  each(sill.box(), [&](Texel& texel, int x, int y) {
    texel.lean.up += std::max(sill(x, y).up, 0.0F) * (1 - shape.mask.at(x, y));
  });
  coat(shape, finish::window);
}

void Bodyshop::pane(const Shape& shape) {
  const Bevel curve(shape.mask, thicknessOf(shape.mask) / 4, 1);
  const Mask soft = blurred(shape.mask, 1.2F);
  each(shape.mask.box(), [&](Texel& texel, int x, int y) {
    const Texel glass{
        .colour = shape.colour, .finish = finish::perspex, .lean = curve(x, y) + Lean{0, 0.1F}};
    // The rim, where `soft` is about 0.5, is nearly opaque at 0.975, and the middle lets 45%
    // through. Without the lower limit of 0.5 the weight could pass 1.
    lay(texel, glass, shape.mask(x, y) * mix(1.4F, 0.55F, std::max(soft(x, y), 0.5F)));
  });
}

void Bodyshop::vent(const Shape& shape) {
  const float depth = std::clamp(thicknessOf(shape.mask) / 3, 1.0F, pixels(4));
  const Mask inside = blurred(shape.mask, depth);
  emboss(shape.mask, -0.35F, 0.6F);
  coat(shape, {});
  each(shape.mask.box(), [&](Texel& texel, int x, int y) {
    // Looks `depth` rows higher, so the upper lip shades the top of the opening while its lower
    // part stays lit.
    const float lit = inside.at(x, y - pixelOf(depth));
    texel.exposure *= mix(1.0F, lit * lit, shape.mask(x, y) * texel.skin);
  });
}

void Bodyshop::arch(const Mask& mask, float flare) {
  const Bevel swell(mask, pixels(8), 0.22F * flare);
  const Bevel lip(contoured(mask, pixels(2), pixels(2.6F)), pixels(0.6F), 0.3F * flare);
  each(swell.box(), [&](Texel& texel, int x, int y) {
    texel.lean = texel.lean + swell(x, y) + lip(x, y);
    // Skin 0 marks the hole: `mount` no longer counts it as bodywork, so the wheel shows there.
    resurface(texel, {.colour = grey(0.003F), .skin = 0}, mask.at(x, y));
  });
}

void Bodyshop::emboss(const Mask& mask, float depth, float softness) {
  const Bevel bevel(mask, pixels(softness), depth);
  const Mask floor = blurred(mask, pixels(softness));
  each(bevel.box(), [&](Texel& texel, int x, int y) {
    const Lean lean = bevel(x, y);
    texel.lean = texel.lean + Lean{lean.right * texel.skin, lean.up * texel.skin};
    // Only a sunken area loses light, at most a fifth of it; a depth of -0.35 takes 7%.
    if (depth < 0) texel.exposure *= 1 + std::max(depth, -1.0F) * 0.2F * floor.at(x, y);
  });
}

void Bodyshop::crease(const Mask& line, float depth, float reach) {
  const Box box = line.box();
  const float taper = std::min(pixels(35), static_cast<float>(box.width()) / 3);
  // At four reaches the fold has faded to exp(-4), about 2%, so cutting it off there leaves no
  // visible step.
  const int span = pixelOf(pixels(reach) * 4);
  for (int column = box.left; column < box.right; ++column) {
    float weight = 0;
    float moment = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      weight += line(column, y);
      moment += line(column, y) * static_cast<float>(y);
    }
    // A column without any line has no centre, and the division below would be 0 by 0.
    if (weight == 0) continue;
    // The three columns at each end get no fold, as smoothstep holds negative distances at 0.
    const auto fromEnd = static_cast<float>(std::min(column - box.left, box.right - column) - 3);
    const float strength = depth * smoothstep(0, taper, fromEnd);
    each({column, box.top - span, column + 1, box.bottom + span}, [&](Texel& texel, int, int y) {
      const float above = moment / weight - static_cast<float>(y);
      // The lean changes sign across the line, passing through 0 within a pixel either side rather
      // than jumping.
      const float side = std::clamp(above, -1.0F, 1.0F);
      texel.lean.up += strength * side * std::exp(-std::abs(above) / pixels(reach)) * texel.skin;
    });
  }
}

void Bodyshop::expose(const Mask& mask, float factor) {
  each(mask.box(), [&](Texel& texel, int x, int y) {
    texel.exposure *= mix(1.0F, factor, mask(x, y) * texel.skin);
  });
}

void Bodyshop::mount(const Layer& wheel, bool outboard) {
  if (outboard) castShadow(outlineOf(wheel), pixels(3));

  // Reaches 15 centimetres past the wheel to take in the bodywork above it, whose shadow is read 5
  // centimetres higher up.
  Mask overhang(wheel.box().grown(pixelOf(pixels(15))));
  if (!outboard) {
    each(overhang.box(), [&](Texel& texel, int x, int y) { overhang(x, y) = bodywork(texel); });
  }
  const Mask shadow = blurred(overhang, pixels(4));
  each(wheel.box(), [&](Texel& texel, int x, int y) {
    Texel mounted = wheel(x, y);
    mounted.exposure *= 1 - 0.95F * shadow.at(x, y - pixelOf(pixels(5)));
    // Later coats and creases then miss the wheel, and the next wheel does not take it for
    // bodywork.
    mounted.skin = 0;
    lay(texel, mounted, mounted.cover * (1 - overhang(x, y)));
  });
}

}  // namespace studio
