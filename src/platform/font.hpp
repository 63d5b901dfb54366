#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdl.hpp"

namespace platform {

/// The first characters of the text that take no more than `bytes` bytes of UTF-8.
std::string_view firstCharacters(std::string_view text, std::size_t bytes);

/// One typeface, at any size.
class Font {
 public:
  explicit Font(const std::filesystem::path& file);

  /// The text in white, `size` pixels to the em: on one line, or in centred lines no wider than
  /// `wrapWidth` if that is not 0. Null if there is nothing to see.
  Owned<SDL_Surface> render(const std::string& text, double size, int wrapWidth);

 private:
  Library library_{TTF_Init(), TTF_Quit, "start the font library"};
  Owned<TTF_Font> font_;
  int points_ = 0;
};

}  // namespace platform
