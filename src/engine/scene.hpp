#pragma once

#include "engine/timers.hpp"
#include "engine/view.hpp"

namespace engine {

/// One screen. Constructing it is its loading; the scene manager then runs its four steps.
/// Its objects and timers end with it, and the timers run only while it is on screen.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene() = default;

 protected:
  /// Builds the objects into the empty view.
  virtual void create() = 0;
  /// The scene has come on screen, and the cross-fade is over.
  virtual void show() {}
  /// The scene is about to leave the screen.
  virtual void hide() {}
  /// The view is about to end.
  virtual void destroy() {}

  /// Empties the view, and builds it anew once the running handler has returned.
  void refresh() {
    view.clear();
    timers.repeat(std::chrono::milliseconds{1}, 1, [this] {
      destroy();
      create();
    });
  }

  View view;
  Timers timers;

 private:
  friend class SceneManager;
};

}  // namespace engine
