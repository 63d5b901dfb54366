#pragma once

#include <algorithm>
#include <cmath>

namespace studio {

/// An amount of light, or the share of it that a surface gives back. Linear, so it can be added.
struct Colour {
  float r = 0, g = 0, b = 0;
};

constexpr Colour grey(float level) { return {level, level, level}; }
constexpr Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
constexpr Colour operator*(Colour a, float factor) { return a * grey(factor); }

template <class Value>
constexpr Value mix(Value from, Value to, float share) {
  return from * (1 - share) + to * share;
}

constexpr float saturate(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// Eases from 0 at `from` to 1 at `to`.
constexpr float smoothstep(float from, float to, float value) {
  const float t = saturate((value - from) / (to - from));
  return t * t * (3 - 2 * t);
}

// Image files hold roughly the square root of the light, which is close enough for a drawing.
constexpr float toLight(float stored) { return stored * stored; }
inline float toStored(float light) { return std::sqrt(saturate(light)); }

}  // namespace studio
