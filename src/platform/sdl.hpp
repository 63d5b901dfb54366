#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class Object>
using Owned = std::unique_ptr<Object, SdlDeleter>;

/// Throws with SDL's own account of why it cannot do `what`.
inline void require(bool worked, const std::string& what) {
  if (!worked) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

/// Keeps one of SDL's libraries running for as long as it lives.
class Library {
 public:
  Library(int startResult, void (*stop)(), const std::string& what) : stop_(stop) {
    require(startResult == 0, what);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { stop_(); }

 private:
  void (*stop_)();
};

}  // namespace platform
