/*
 * Answers questions about the running system from SDL and the process environment.
 */
#include "platform/system.hpp"

#include <SDL.h>

#include <cstdlib>

namespace platform {

std::string systemName() { return SDL_GetPlatform(); }

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::filesystem::path userDataFolder() {
  const std::filesystem::path chosen = environment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts for as little as an unset one: neither is absolute, so both
  // fall back to the folder under HOME.
  return chosen.is_absolute() ? chosen
                              : std::filesystem::path(environment("HOME") + "/.local/share");
}

}  // namespace platform
