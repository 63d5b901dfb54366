#pragma once

#include <algorithm>
#include <vector>

#include "platform/sdl.hpp"

namespace platform {

/// Holds the textures that the last frame used, and no others: a few dozen at the most.
template <class Key>
class TextureCache {
 public:
  /// The texture for the key, from `make` if it is not held yet. A failure is held too, as null,
  /// so that it is not tried again with every frame.
  SDL_Texture* get(const Key& key, auto make) {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    Entry& entry = found != entries_.end() ? *found : entries_.emplace_back(Entry{key, make()});
    entry.used = true;
    return entry.texture.get();
  }

  /// Lets go of all that was not asked for since the last call.
  void endFrame() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.used; });
    for (Entry& entry : entries_) entry.used = false;
  }

 private:
  struct Entry {
    Key key;
    Owned<SDL_Texture> texture;
    bool used = false;
  };

  std::vector<Entry> entries_;
};

}  // namespace platform
