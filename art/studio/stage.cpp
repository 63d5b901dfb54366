/*
 * Composes the finished picture by overwriting one Picture in steps: backdrop, blur, shadows and
 * far wheels, then the car. The order matters, because the blur must not touch the shadows or the
 * car, and the windows take their view from what is already painted. Camera converts between the
 * car's measures and pixels, and nearTwin lets the far wheels and far windows reuse the masks of
 * the near side.
 */
#include "stage.hpp"

#include <stdexcept>

#include "lighting.hpp"

namespace studio {
namespace {

/// Puts the distance out of focus, so that the eye stays on the car.
void defocus(Picture& picture) {
  const Box frame = picture.box();
  // The blur works on a Mask, which holds one number for each pixel, so the channels take turns.
  for (const auto channel : {&Colour::r, &Colour::g, &Colour::b}) {
    // The margin of 8 repeats the nearest edge pixel, so column -8 reads column 0 and the blur
    // finds picture colours beyond the border.
    Mask sharp(frame.grown(8));
    sharp.box().forEach([&](int x, int y) {
      sharp(x, y) =
          picture(std::clamp(x, 0, frame.right - 1), std::clamp(y, 0, frame.bottom - 1)).*channel;
    });
    const Mask soft = blurred(sharp, 2.2F);
    frame.forEach([&](int x, int y) { picture(x, y).*channel = soft(x, y); });
  }
}

/// Darkens the road from `from` to `to` along the car and from `near` to `far` up the picture.
void shadeRoad(Picture& picture, const Camera& camera, float from, float to, float near, float far,
               float softness, float strength) {
  // Rows count downwards, so the far edge gives the top of the box and the near edge the bottom.
  // The box is widened by the full reach of the fade on each side.
  const Box box{pixelOf(camera.column(from - 4 * softness)), pixelOf(camera.row(far + softness)),
                pixelOf(camera.column(to + 4 * softness)), pixelOf(camera.row(near - softness))};
  (box & picture.box()).forEach([&](int column, int row) {
    // Both distances are positive inside the shadow and negative outside. Right at an end `along`
    // is 0, halfway through its fade, so the shadow there has half its strength.
    const float along = std::min(camera.xAt(column) - from, to - camera.xAt(column));
    const float across = std::min(camera.yAt(row) - near, far - camera.yAt(row));
    const float shadow =
        smoothstep(-4 * softness, 4 * softness, along) * smoothstep(-softness, softness, across);
    picture(column, row) = picture(column, row) * toLight(1 - strength * shadow);
  });
}

/// The pixel of the near side whose twin on the far side shows at this one.
std::pair<float, float> nearTwin(const Camera& camera, int x, int y) {
  // The far side is the near side shrunk by farScale towards the point where the middle column
  // meets the horizon; dividing undoes that. With a scale of 0.8, a pixel 80 columns from the
  // middle has its twin 100 away. Results fall between pixels, so callers use sample.
  const float horizon = camera.row(Camera::eyeHeight);
  return {Camera::middleColumn + (static_cast<float>(x) - Camera::middleColumn) / Camera::farScale,
          horizon + (static_cast<float>(y) - horizon) / Camera::farScale};
}

void groundCar(Picture& picture, const Car& car) {
  const Camera& camera = car.camera;
  // How far up the picture the ground of the far side appears: with an eye height of 50 and a
  // scale of 0.8, it is 10.
  const float farSide = Camera::eyeHeight * (1 - Camera::farScale);
  // A wide, faint shadow and then a tighter, stronger one; where they overlap, their darkening
  // multiplies.
  shadeRoad(picture, camera, 0, camera.length, -10, farSide + 16, 13, 0.42F);
  shadeRoad(picture, camera, 12, camera.length - 12, -2, farSide + 6, 6, 0.58F);
  for (const Axle& axle : car.axles) {
    if (axle.y > axle.radius + 3) continue;  // A spare.
    const float tread = 0.7F * axle.radius;
    shadeRoad(picture, camera, axle.x - tread, axle.x + tread, -0.6F, 8, 2.2F, 0.65F);
    (camera.stage() & axle.twin.box().grown(64)).forEach([&](int x, int y) {
      // The far wheel is a nearly black silhouette, painted before the car so that the body covers
      // its upper part.
      const auto [column, row] = nearTwin(camera, x, y);
      picture(x, y) = mix(picture(x, y), grey(0.007F), sample(axle.twin, column, row));
    });
  }
}

/// Two broad bands of sky across the side windows.
float glint(const Camera& camera, int x, int y) {
  // Taking part of the height off makes the bands lean, and dividing by the length lets them scale
  // with the car.
  const float across = (camera.xAt(x) - 0.9F * (camera.yAt(y) - camera.height)) / camera.length;
  const auto band = [&](float from, float to) {
    // The second smoothstep has its edges swapped, so a band rises sharply at `from` and fades out
    // by `to`. The first is back to half at 0.535.
    return smoothstep(from, from + 0.004F, across) * smoothstep(to, from, across);
  };
  return band(0.47F, 0.6F) + 0.7F * band(0.66F, 0.74F) + 0.6F * band(0.25F, 0.36F);
}

void drawCar(Picture& picture, const Car& car) {
  const Camera& camera = car.camera;
  // The cabin and the picture are read at the same coordinates, so both must cover this box.
  const Box stage = car.outside.box();
  // Gathered in full beforehand, because a pixel of near glass looks up the far window at another
  // pixel.
  Mask windows(stage);
  stage.forEach([&](int x, int y) {
    windows(x, y) = car.outside(x, y).finish.clear * car.outside(x, y).cover;
  });

  stage.forEach([&](int x, int y) {
    const Texel& outside = car.outside(x, y);
    const Texel& cabin = car.cabin(x, y);
    if (outside.cover == 0 && cabin.cover == 0) return;
    const Colour furniture = light(cabin, camera, x, y);
    Colour surface = light(outside, camera, x, y);
    if (outside.finish.clear > 0) {
      const auto [column, row] = nearTwin(camera, x, y);
      // The backdrop is tinted here for the far window and again below for the near one. Where no
      // far window lies behind, the dim lining shows instead, and the cabin's furniture covers
      // either.
      const Colour view = picture(x, y) * outside.colour;
      const Colour lining = grey(0.035F) + view * 0.12F;
      const Colour farSide = mix(lining, view, sample(windows, column, row));
      const Colour through = mix(farSide, furniture * 1.1F, cabin.cover) * outside.colour;
      const Colour sky = Colour{0.05F, 0.065F, 0.08F} * glint(camera, x, y);
      surface = surface + (through + sky) * (outside.finish.clear * outside.exposure);
    }
    // Laid from back to front: the cabin over the backdrop, then the outside, so that partly
    // covered edges let through what is behind them.
    picture(x, y) = mix(mix(picture(x, y), furniture, cabin.cover), surface, outside.cover);
  });
}

}  // namespace

Picture photograph(const Car& car, const std::filesystem::path& backdrops) {
  // A name with a slash in it would reach out of the folder, to a file that is no backdrop.
  const std::filesystem::path backdrop = backdrops / (car.backdrop + ".svg");
  if (car.backdrop.find('/') != std::string::npos || !std::filesystem::exists(backdrop)) {
    throw std::runtime_error("there is no backdrop named \"" + car.backdrop + '"');
  }
  Picture picture = rasterisePicture(backdrop, Camera::frame);
  defocus(picture);
  groundCar(picture, car);
  drawCar(picture, car);
  return picture;
}

Picture mirrored(const Picture& picture) {
  const Box frame = picture.box();
  Picture result(frame);
  // The right edge is exclusive, so in a frame 100 wide column 0 reads column 99. A second picture
  // is needed, since swapping sides in place would overwrite pixels still to be read.
  frame.forEach([&](int x, int y) { result(x, y) = picture(frame.right - 1 - x, y); });
  return result;
}

}  // namespace studio
