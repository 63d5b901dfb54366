#pragma once

#include <functional>

#include "engine/input.hpp"
#include "engine/scene_manager.hpp"

namespace engine {

/// Where the platform and the app meet: input goes in, and frames come out.
class Stage {
 public:
  /// Gives whether it has handled the event.
  using KeyListener = std::function<bool(KeyEvent)>;

  SceneManager scenes;
  /// Lies over every scene, and takes no input.
  View overlay;
  /// While it holds anything, it hides all else and takes all input.
  View modal;

  void listenForKeys(KeyListener listener) { keyListener_ = std::move(listener); }
  void quit() { running_ = false; }

  void touch(const Touch& touch);
  void cancelTouch();
  bool key(KeyEvent event);

  bool running() const { return running_; }
  Frame frame() const;

 private:
  View* touchedView() { return modal.empty() ? scenes.activeView() : &modal; }

  KeyListener keyListener_;
  std::int64_t finger_ = 0;
  bool running_ = true;
};

}  // namespace engine
