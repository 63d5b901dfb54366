/*
 * Directs input to the modal view while that holds anything, and otherwise touches to the active
 * scene and keys to the listener. Touches during a change of scene are lost, because no view is
 * active then.
 */
#include "engine/stage.hpp"

namespace engine {

void Stage::touch(const Touch& touch) {
  View* view = touchedView();
  if (view == nullptr) return;
  // While one finger holds a button, the others count for nothing.
  if (view->isHeld() && touch.finger != finger_) return;

  switch (touch.phase) {
    case Touch::Phase::Began:
      finger_ = touch.finger;
      view->press(touch.point);
      break;
    case Touch::Phase::Moved: view->drag(touch.point); break;
    case Touch::Phase::Ended: view->release(touch.point); break;
  }
}

void Stage::cancelTouch() {
  if (View* view = touchedView()) view->cancelTouch();
}

bool Stage::key(KeyEvent event) {
  // Reports the key as handled, so nothing beneath the modal view reacts to it.
  if (!modal.empty()) return true;
  return keyListener_ && keyListener_(event);
}

Frame Stage::frame() const {
  // The scenes are left out altogether, not drawn beneath the modal view.
  if (!modal.empty()) return {.overlay = modal.figures()};
  Frame frame = scenes.frame();
  frame.overlay = overlay.figures();
  return frame;
}

}  // namespace engine
