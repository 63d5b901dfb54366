#pragma once

#include <optional>

#include "engine/input.hpp"
#include "platform/sdl.hpp"

namespace platform {

/// The touch that a finger or the left mouse button makes in a window of this size, if the event
/// is one. What SDL makes up, a mouse from a finger or a finger from the mouse, is none.
std::optional<engine::Touch> touchOf(const SDL_Event& event, int windowWidth, int windowHeight);

/// The key event, if the event is one. Escape counts as the back key.
std::optional<engine::KeyEvent> keyOf(const SDL_Event& event);

}  // namespace platform
