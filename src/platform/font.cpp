#include "platform/font.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Sizes are whole points, so a coarse resolution is the way to fractions of a pixel.
constexpr int pointsPerPixel = 8;
constexpr int dotsPerInch = 72 / pointsPerPixel;

/// More bytes than fit across the screen. A language file can hold a text of any length.
constexpr std::size_t longestText = 400;

bool continuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U; }

}  // namespace

std::string_view firstCharacters(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && continuesACharacter(text[bytes])) --bytes;
  return text.substr(0, bytes);
}

Font::Font(const std::filesystem::path& file) : font_(TTF_OpenFont(file.c_str(), 12)) {
  require(font_ != nullptr, "read the font " + file.string());
  TTF_SetFontHinting(font_.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  TTF_SetFontWrappedAlign(font_.get(), TTF_WRAPPED_ALIGN_CENTER);
}

Owned<SDL_Surface> Font::render(const std::string& text, double size, int wrapWidth) {
  const int points = std::max(static_cast<int>(std::lround(size * pointsPerPixel)), pointsPerPixel);
  if (points != points_) TTF_SetFontSizeDPI(font_.get(), points, dotsPerInch, dotsPerInch);
  points_ = points;

  constexpr SDL_Color white{255, 255, 255, 255};
  const std::string shown(firstCharacters(text, longestText));
  return Owned<SDL_Surface>(
      wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font_.get(), shown.c_str(), white, wrapWidth)
                    : TTF_RenderUTF8_Blended(font_.get(), shown.c_str(), white));
}

}  // namespace platform
