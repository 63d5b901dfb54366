/*
 * Blurs masks of cover and reads edges, slopes and widths from them. The blur averages columns
 * only, and transposes the mask to reach the rows. `contoured` cuts a new edge out of the blurred
 * mask, with the slope from `leanOf` to sharpen it, and `thicknessOf` adds up the same slope as
 * the outline's length.
 */
#include "mask.hpp"

#include <cmath>
#include <numbers>

#include "colour.hpp"

namespace studio {
namespace {

/// Averages each column over `reach` pixels up and down, which need not be a whole number.
Mask smearedDown(const Mask& mask, float reach) {
  const Box box = mask.box();
  const int whole = pixelOf(reach);
  const float part = reach - static_cast<float>(whole);
  // At a reach of 1.5 the window is three whole rows and half a row at either end, four in all, so
  // the weight is 1/4.
  const float weight = 1 / (2 * reach + 1);
  const std::vector<float> nothing(box.width());
  const auto row = [&](int y) {
    return box.holds(box.left, y) ? &mask(box.left, y) : nothing.data();
  };

  Mask result(box);
  std::vector<float> sums = nothing;
  // Starts `whole` rows early, so that the running sums already hold a full window at the first
  // row written.
  for (int y = box.top - whole; y < box.bottom; ++y) {
    const float* entering = row(y + whole);
    const float* leaving = row(y - whole - 1);
    const float* next = row(y + whole + 1);
    for (int i = 0; i < box.width(); ++i) sums[i] += entering[i] - leaving[i];
    if (y < box.top) continue;
    float* out = &result(box.left, y);
    for (int i = 0; i < box.width(); ++i) {
      out[i] = (sums[i] + part * (leaving[i] + next[i])) * weight;
    }
  }
  return result;
}

Mask transposed(const Mask& mask) {
  const Box box = mask.box();
  Mask result({box.top, box.left, box.bottom, box.right});
  box.forEach([&](int x, int y) { result(y, x) = mask(x, y); });
  return result;
}

}  // namespace

Mask blurred(const Mask& mask, float sigma) {
  Mask result(mask.box().grown(pixelOf(3 * sigma) + 3));
  mask.box().forEach([&](int x, int y) { result(x, y) = mask(x, y); });

  // Three plain averages in a row come within a few per cent of a Gaussian.
  const float reach = std::sqrt(sigma * sigma + 0.25F) - 0.5F;
  for (int axis = 0; axis < 2; ++axis) {
    for (int pass = 0; pass < 3; ++pass) result = smearedDown(result, reach);
    // The second turn puts the picture's own axes back.
    result = transposed(result);
  }
  return result;
}

Mask contoured(const Mask& mask, float sigma, float offset) {
  const Mask soft = blurred(mask, sigma);
  // The height of a blurred straight edge `offset` pixels outside it: 0.5 at offset 0, about 0.16
  // at one sigma. Sigma must be above 0.
  const float level = std::erfc(offset / sigma / std::numbers::sqrt2_v<float>) / 2;
  Mask result(mask.box().grown(pixelOf(offset) + 2));
  result.box().forEach([&](int x, int y) {
    const Lean lean = leanOf(soft, x, y);
    const float steepness = std::sqrt(lean.right * lean.right + lean.up * lean.up);
    // Dividing by the slope turns height into distance in pixels, so the edge is about one pixel
    // wide again; the small addend keeps flat ground from dividing by 0.
    result(x, y) = saturate((soft.at(x, y) - level) / (steepness + 1e-4F) + 0.5F);
  });
  return result;
}

Lean leanOf(const Mask& height, int x, int y) {
  return {(height.at(x - 1, y) - height.at(x + 1, y)) / 2,
          (height.at(x, y + 1) - height.at(x, y - 1)) / 2};
}

float thicknessOf(const Mask& mask) {
  float area = 0;
  // Starting at 1 makes an empty mask give 0 instead of 0 / 0.
  float outline = 1;
  mask.box().forEach([&](int x, int y) {
    const Lean lean = leanOf(mask, x, y);
    area += mask(x, y);
    outline += std::sqrt(lean.right * lean.right + lean.up * lean.up);
  });
  return 2 * area / outline;
}

float sample(const Mask& mask, float x, float y) {
  const float left = std::floor(x);
  const float top = std::floor(y);
  const auto along = [&](int row) {
    const int column = pixelOf(left);
    return mix(mask.at(column, row), mask.at(column + 1, row), x - left);
  };
  return mix(along(pixelOf(top)), along(pixelOf(top) + 1), y - top);
}

}  // namespace studio
