#pragma once

#include <sstream>

#include "platform/painter.hpp"

namespace test {

/// The painter with the game's real assets, drawing into memory as it would with no graphics card.
class Canvas {
 public:
  Canvas(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        painter_(*renderer_, platform::Assets::ofThisProgram(), errors_) {}

  void paint(const engine::Frame& frame) { painter_.paint(frame); }
  std::string errors() const { return errors_.str(); }

  /// 0xRRGGBB
  Uint32 at(int x, int y) const {
    return static_cast<const Uint32*>(surface_->pixels)[y * surface_->w + x] & 0xffffff;
  }

 private:
  std::ostringstream errors_;
  platform::Owned<SDL_Surface> surface_;
  platform::Owned<SDL_Renderer> renderer_;
  platform::Painter painter_;
};

}  // namespace test
