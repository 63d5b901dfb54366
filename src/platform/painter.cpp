/*
 * Draws a frame in layers: the scene, or two sheets during a fade, and then the overlay. Images,
 * labels and sheets come from caches whose keys hold what determines their pixels, so a change of
 * size or text makes a new texture. The callbacks given to the caches do the loading and
 * rendering. Each paint ends by telling the caches that the frame is over.
 */
#include "platform/painter.hpp"

#include <ostream>

namespace platform {

// The font path comes from the member assets_, as the parameter has been moved from by then; this
// relies on assets_ being declared before font_.
Painter::Painter(SDL_Renderer& renderer, Assets assets, std::ostream& errors)
    : renderer_(renderer), assets_(std::move(assets)), errors_(errors), font_(assets_.font()) {}

void Painter::paint(const engine::Frame& frame) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  const Viewport viewport(width, height);

  // SDL clears the whole output regardless of the viewport, so the margins around the area are
  // wiped as well.
  SDL_RenderClear(&renderer_);
  SDL_RenderSetViewport(&renderer_, &viewport.area());
  const bool fading = frame.opacity < 1;
  if (fading) {
    // The old scene lies opaque beneath while the new one gains opacity above it.
    drawSheet(frame.fadingOut, 1, viewport);
    drawSheet(frame.scene, frame.opacity, viewport);
  } else {
    draw(frame.scene, viewport);
  }
  draw(frame.overlay, viewport);
  SDL_RenderPresent(&renderer_);

  sheets_.endFrame();
  if (fading) return;  // What is on a sheet is not asked for now, but is needed after the fade.
  images_.endFrame();
  labels_.endFrame();
}

// The next paint makes the textures again. reported_ is kept, so an unreadable image is not named
// a second time.
void Painter::forgetTextures() {
  sheets_ = {};
  images_ = {};
  labels_ = {};
}

void Painter::draw(const engine::Figures& figures, const Viewport& viewport) {
  for (const engine::Figure& figure : figures) {
    // The image goes first so that the label lies over it.
    if (!figure.image.empty()) drawImage(figure, viewport);
    if (!figure.label.text.empty()) drawLabel(figure, viewport);
  }
}

void Painter::drawSheet(const engine::Figures& figures, double opacity, const Viewport& viewport) {
  if (figures.empty()) return;
  const SDL_Rect& area = viewport.area();
  // The figures are part of the key, so a button changing to its pressed image during a fade gets
  // a new sheet.
  SDL_Texture* sheet = sheets_.get({figures, area.w}, [&] {
    Owned<SDL_Texture> texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888,
                                                 SDL_TEXTUREACCESS_TARGET, area.w, area.h));
    // The sheet is as large as the viewport's area, so the same placement serves here and in the
    // window. The target must go back to null before the sheet itself can be copied to the window.
    SDL_SetRenderTarget(&renderer_, texture.get());
    SDL_RenderClear(&renderer_);
    draw(figures, viewport);
    SDL_SetRenderTarget(&renderer_, nullptr);
    return texture;
  });
  // Set on each call, because a cached texture keeps the mode and alpha of its last use.
  SDL_SetTextureBlendMode(sheet, opacity < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(sheet, static_cast<Uint8>(opacity * 255));
  SDL_RenderCopy(&renderer_, sheet, nullptr, nullptr);
}

void Painter::drawImage(const engine::Figure& figure, const Viewport& viewport) {
  const SDL_Rect place = viewport.place(figure.centre, viewport.pixels(figure.size.width),
                                        viewport.pixels(figure.size.height));
  // Also keeps loadImage from being asked for an empty size.
  if (SDL_RectEmpty(&place) == SDL_TRUE) return;
  SDL_Texture* texture = images_.get({figure.image, place.w, place.h}, [&] {
    const std::filesystem::path file = assets_.image(figure.image, viewport.scale());
    const Owned<SDL_Surface> image = loadImage(file, place.w, place.h);
    // insert() reports true just for the first failure of a name, even if the image is tried again
    // at other sizes.
    if (!image && reported_.insert(figure.image).second) {
      errors_ << "carquiz: cannot read the image " << file.string() << '\n';
    }
    return upload(image);
  });
  if (texture != nullptr) SDL_RenderCopy(&renderer_, texture, nullptr, &place);
}

void Painter::drawLabel(const engine::Figure& figure, const Viewport& viewport) {
  const engine::Label& label = figure.label;
  const double size = label.size * viewport.scale();
  const int wrapWidth = viewport.pixels(label.wrapWidth);
  // The colour is not in the key: the text is rendered in white and tinted when copied, so one
  // texture serves any colour.
  SDL_Texture* texture = labels_.get({label.text, size, wrapWidth}, [&] {
    return upload(font_.render(label.text, size, wrapWidth));
  });
  if (texture == nullptr) return;

  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const auto stamp = [&](engine::Colour colour, int lower) {
    SDL_Rect place = viewport.place(figure.centre, width, height);
    place.y += lower;
    SDL_SetTextureColorMod(texture, colour.red, colour.green, colour.blue);
    SDL_RenderCopy(&renderer_, texture, nullptr, &place);
  };
  // The white copy goes first and slightly lower, leaving a light edge below the text.
  if (label.raised) stamp({255, 255, 255}, viewport.pixels(1.4));
  stamp(label.colour, 0);
}

Owned<SDL_Texture> Painter::upload(const Owned<SDL_Surface>& surface) {
  return Owned<SDL_Texture>(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get())
                                    : nullptr);
}

}  // namespace platform
