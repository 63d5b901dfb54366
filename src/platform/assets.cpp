/*
 * Finds the game's files and decodes images to the size they are drawn at. Assets settles on one
 * folder and maps names to paths in it, preferring a finer version for larger scales. loadImage
 * reads a whole file, refuses truncated data, then converts and scales the result; a failure on
 * the way comes out as null.
 */
#include "platform/assets.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int finestVersion = 3;

bool isThere(const std::filesystem::path& path) {
  std::error_code ignored;
  return exists(path, ignored);
}

/// The decoder would fill the rest of such a file with grey, or complain on its own.
bool isCutOff(std::string_view bytes) {
  const auto lacks = [&](std::string_view end) {
    return bytes.rfind(end) == std::string_view::npos;
  };
  // A JPEG has to contain its end marker and a PNG its IEND chunk; other formats pass unchecked.
  return (bytes.starts_with("\xff\xd8") && lacks("\xff\xd9")) ||
         (bytes.starts_with("\x89PNG") && lacks("IEND"));
}

Owned<SDL_Surface> stretched(SDL_Surface& image, int width, int height) {
  Owned<SDL_Surface> result(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, image.format->format));
  if (result && SDL_SoftStretchLinear(&image, nullptr, result.get(), nullptr) != 0) return nullptr;
  return result;
}

}  // namespace

Assets Assets::ofThisProgram() {
  const Owned<char> base(SDL_GetBasePath());
  require(base != nullptr, "find the program's own folder");
  const std::filesystem::path program = base.get();
  const std::filesystem::path built = program / "assets";
  const std::filesystem::path installed = (program / "../share/carquiz").lexically_normal();
  // The build folder wins if both exist. If neither does, it is still the one returned, so
  // expect() names a path there.
  return Assets(!isThere(built) && isThere(installed) ? installed : built);
}

void Assets::expect(std::string_view name) const {
  if (!isThere(folder_ / name)) throw std::runtime_error((folder_ / name).string() + " is missing");
}

std::filesystem::path Assets::image(std::string_view name, double scale) const {
  std::filesystem::path plain = folder_ / name;
  // Rounds up, so that an image is shrunk rather than enlarged where possible: scale 2.25 asks for
  // @3x, and so does 5 because of the cap. If that file is missing the plain one is used, without
  // trying @2x.
  const int version = std::min(static_cast<int>(std::ceil(scale)), finestVersion);
  if (version <= 1) return plain;
  std::filesystem::path finer = plain;
  finer.replace_filename(plain.stem().string() + '@' + std::to_string(version) + 'x' +
                         plain.extension().string());
  return isThere(finer) ? finer : plain;
}

Owned<SDL_Surface> loadImage(const std::filesystem::path& file) {
  std::size_t size = 0;
  const Owned<char> bytes(static_cast<char*>(SDL_LoadFile(file.c_str(), &size)));
  if (!bytes || isCutOff({bytes.get(), size})) return nullptr;
  // The surface holds decoded pixels of its own, so the file's bytes may go when this returns.
  return Owned<SDL_Surface>(
      IMG_Load_RW(SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)), /*freesrc=*/1));
}

Owned<SDL_Surface> loadImage(const std::filesystem::path& file, int width, int height) {
  Owned<SDL_Surface> image = loadImage(file);
  if (!image) return nullptr;
  // An image without alpha is copied instead of blended, which is several times as fast.
  const bool opaque = image->format->Amask == 0 && image->format->palette == nullptr;
  // Both formats have 32 bits per pixel, which SDL_SoftStretchLinear requires. Palette images
  // count as having alpha, since a palette can carry transparency.
  image.reset(SDL_ConvertSurfaceFormat(
      image.get(), opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888, 0));

  // A linear stretch skips pixels when it shrinks by more than half, so go down in steps.
  while (image && (image->w != width || image->h != height)) {
    // A width of 1000 reaches 300 by way of 500, because max(250, 300) then stops at the target.
    // Enlarging takes a single step.
    image = stretched(*image, std::max(image->w / 2, width), std::max(image->h / 2, height));
  }
  return image;
}

}  // namespace platform
