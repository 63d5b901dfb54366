#pragma once

#include <filesystem>
#include <string_view>

#include "platform/sdl.hpp"

namespace platform {

/// The files that the game ships with.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Those beside the running program, in a build folder or an installed tree.
  static Assets ofThisProgram();

  /// Throws, naming the file or folder, if it is not there.
  void expect(std::string_view name) const;

  std::filesystem::path font() const { return folder_ / "fonts/RobotoCondensed-Bold.ttf"; }

  /// The file of an image that is to be shown at `scale` pixels to the unit. Interface images come
  /// in finer versions too: "lvl@2x.png" beside "lvl.png". An absolute name stays as it is.
  std::filesystem::path image(std::string_view name, double scale) const;

 private:
  std::filesystem::path folder_;
};

/// The image in a file, or null if it is missing or damaged.
Owned<SDL_Surface> loadImage(const std::filesystem::path& file);
/// The same at exactly this size, ready to be drawn.
Owned<SDL_Surface> loadImage(const std::filesystem::path& file, int width, int height);

}  // namespace platform
