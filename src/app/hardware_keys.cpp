#include "app/hardware_keys.hpp"

#include <algorithm>

#include "app/screen.hpp"

namespace app {

bool handleKey(Context& context, engine::KeyEvent event) {
  using Key = engine::KeyEvent::Key;
  constexpr double volumeStep = 0.1;
  const bool pressed = event.phase == engine::KeyEvent::Phase::Pressed;
  double& volume = context.services.masterVolume;

  if (event.key == Key::Back && !pressed) {
    // Before the first scene there is nothing to go back from, and perhaps no language yet.
    if (!context.scenes.shownName().empty()) {
      context.scenes.goTo(context.globalVars.lastScene, quickFade);
    }
  } else if (event.key == Key::VolumeUp && pressed) {
    volume = std::min(volume + volumeStep, 1.0);
  } else if (event.key == Key::VolumeDown && pressed) {
    volume = std::max(volume - volumeStep, 0.0);
  }
  return true;
}

}  // namespace app
