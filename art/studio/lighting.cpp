#include "lighting.hpp"

namespace studio {
namespace {

/// x to the right, y up, z towards the camera.
struct Direction {
  float x, y, z;
};

float dot(Direction a, Direction b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Direction unit(Direction d) {
  const float length = std::sqrt(dot(d, d));
  return {d.x / length, d.y / length, d.z / length};
}

/// What a mirror would show: low hills under a pale sky, a bank of lamps overhead, and the road.
/// The crisp horizon, bent by every curve of the bodywork, is what makes paint look glossy.
Colour surroundings(Direction ray, float polish) {
  const float blur = mix(0.45F, 0.012F, polish);
  const float hills = 0.006F * std::sin(ray.x * 9 + 1);
  const float above = ray.y - hills;

  const Colour sky =
      mix(Colour{1.6F, 1.56F, 1.5F}, Colour{0.42F, 0.54F, 0.74F}, smoothstep(0, 0.5F, above));
  const Colour road =
      mix(Colour{0.42F, 0.39F, 0.35F}, grey(0.05F), smoothstep(-0.45F, -0.95F, above));
  const Colour land = mix(Colour{0.13F, 0.14F, 0.15F}, road, smoothstep(0, -0.42F, above));
  const float lamps = smoothstep(0.74F - blur, 0.8F + blur, ray.y);
  return mix(land, sky, smoothstep(-blur, blur, above)) + grey(2.3F * lamps);
}

/// Light from all round, stronger from above and from ahead of the car.
float diffuse(Direction normal) {
  constexpr Direction key{-0.3F, 0.72F, 0.62F};
  return 0.2F + 0.14F * normal.y + 0.85F * std::max(dot(normal, key), 0.0F);
}

/// Rolls highlights off as film does, so that pale paint keeps its shape where it is brightest.
float exposed(float light) {
  constexpr float knee = 0.65F;
  const float over = (light - knee) / (1 - knee);
  return over <= 0 ? light : knee + (1 - knee) * over / std::sqrt(1 + over * over);
}

}  // namespace

Colour light(const Texel& texel, const Camera& camera, int x, int y) {
  const Finish& finish = texel.finish;
  const float height = camera.yAt(y);
  const Direction normal = unit({texel.lean.right, texel.lean.up, 1});
  const Direction view =
      unit({camera.xAt(x) - camera.length / 2, height - Camera::eyeHeight, -Camera::distance});
  const float facing = -dot(view, normal);
  const Colour mirrored =
      surroundings({view.x + 2 * facing * normal.x, view.y + 2 * facing * normal.y,
                    view.z + 2 * facing * normal.z},
                   finish.polish);

  const float grazing = 1 - saturate(facing);
  const float sheen =
      finish.lacquer * (mix(0.04F, 0.018F, finish.clear) + 0.3F * grazing * grazing * grazing);
  const float nearRoad = mix(0.8F, 1.0F, smoothstep(5, 65, height));
  const Colour lit = mix(grey(diffuse(normal) * nearRoad), mirrored, finish.metal);
  const Colour own = texel.colour * mix(lit, grey(1), finish.glow) * (1 - finish.clear);
  const Colour sum = own + mirrored * sheen;
  return Colour{exposed(sum.r), exposed(sum.g), exposed(sum.b)} * texel.exposure;
}

}  // namespace studio
