#pragma once

#include <map>
#include <utility>

#include "platform/sdl.hpp"

namespace platform {

/// Holds the textures that the last frame used, and no others.
template <class Key>
class TextureCache {
 public:
  /// The texture for the key, from `make` if it is not held yet. A failure
  /// is held too, as null, so that it is not tried again with every frame.
  SDL_Texture* get(const Key& key, auto make) {
    if (auto kept = previous_.extract(key)) current_.insert(std::move(kept));
    const auto [entry, isNew] = current_.try_emplace(key);
    if (isNew) entry->second = make();
    return entry->second.get();
  }

  /// Lets go of all that was not asked for since the last call.
  void endFrame() { previous_ = std::exchange(current_, {}); }

 private:
  std::map<Key, Owned<SDL_Texture>> previous_, current_;
};

}  // namespace platform
