#pragma once

#include <iosfwd>
#include <set>
#include <tuple>

#include "engine/frame.hpp"
#include "platform/assets.hpp"
#include "platform/font.hpp"
#include "platform/texture_cache.hpp"
#include "platform/viewport.hpp"

namespace platform {

/// Draws frames. Every image and text is made once at the very size that it is shown at, so it is
/// sharp in any window, and a frame costs only plain copies even without a graphics card.
class Painter {
 public:
  /// An image that cannot be read is left out, and named once in `errors`.
  Painter(SDL_Renderer& renderer, Assets assets, std::ostream& errors);

  void paint(const engine::Frame& frame);
  /// For when the graphics card has lost them.
  void forgetTextures();

 private:
  void draw(const engine::Figures& figures, const Viewport& viewport);
  /// Draws the figures as one image, made once: faded one by one, they would show through each
  /// other.
  void drawSheet(const engine::Figures& figures, double opacity, const Viewport& viewport);
  void drawImage(const engine::Figure& figure, const Viewport& viewport);
  void drawLabel(const engine::Figure& figure, const Viewport& viewport);
  Owned<SDL_Texture> upload(const Owned<SDL_Surface>& surface);

  SDL_Renderer& renderer_;
  Assets assets_;
  std::ostream& errors_;
  std::set<std::string> reported_;
  Font font_;
  TextureCache<std::tuple<std::string, int, int>> images_;
  TextureCache<std::tuple<std::string, double, int>> labels_;
  TextureCache<std::pair<engine::Figures, int>> sheets_;
};

}  // namespace platform
