/*
 * Translates SDL events into the engine's touches and keys, keeping no state between calls. Mouse
 * and finger events take separate paths to the same Touch, with positions converted from the
 * window to content coordinates. Events of no interest give an empty result.
 */
#include "platform/input.hpp"

#include "platform/viewport.hpp"

namespace platform {

std::optional<engine::Touch> touchOf(const SDL_Event& event, int windowWidth, int windowHeight) {
  using Phase = engine::Touch::Phase;
  const Viewport viewport(windowWidth, windowHeight);

  const auto byMouse = [&](Phase phase, const auto& mouse) -> std::optional<engine::Touch> {
    constexpr std::int64_t noFinger = -1;
    // SDL can report one finger as a mouse as well; without this check a tap would count twice.
    if (mouse.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    return engine::Touch{phase, viewport.toContent(mouse.x, mouse.y), noFinger};
  };
  const auto byButton = [&](Phase phase) {
    return event.button.button == SDL_BUTTON_LEFT ? byMouse(phase, event.button) : std::nullopt;
  };
  const auto byFinger = [&](Phase phase) -> std::optional<engine::Touch> {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // SDL gives finger positions as fractions of the window, unlike the mouse: 0.25 in a window
    // 800 wide is 200.
    const engine::Point point =
        viewport.toContent(double{finger.x} * windowWidth, double{finger.y} * windowHeight);
    return engine::Touch{phase, point, finger.fingerId};
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return byButton(Phase::Began);
    // Motion arrives with no button down too, so Moved may come without a Began before it.
    // View::drag ignores it when nothing is held.
    case SDL_MOUSEMOTION: return byMouse(Phase::Moved, event.motion);
    case SDL_MOUSEBUTTONUP: return byButton(Phase::Ended);
    case SDL_FINGERDOWN: return byFinger(Phase::Began);
    case SDL_FINGERMOTION: return byFinger(Phase::Moved);
    case SDL_FINGERUP: return byFinger(Phase::Ended);
    default: return std::nullopt;
  }
}

std::optional<engine::KeyEvent> keyOf(const SDL_Event& event) {
  using engine::KeyEvent;
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return std::nullopt;
  const auto phase =
      event.type == SDL_KEYDOWN ? KeyEvent::Phase::Pressed : KeyEvent::Phase::Released;

  switch (event.key.keysym.sym) {
    case SDLK_AC_BACK:
    case SDLK_ESCAPE: return KeyEvent{KeyEvent::Key::Back, phase};
    case SDLK_VOLUMEUP: return KeyEvent{KeyEvent::Key::VolumeUp, phase};
    case SDLK_VOLUMEDOWN: return KeyEvent{KeyEvent::Key::VolumeDown, phase};
    // Other keys are still reported, so an empty result means that the event was no key event.
    default: return KeyEvent{KeyEvent::Key::Other, phase};
  }
}

}  // namespace platform
