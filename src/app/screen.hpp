#pragma once

#include "app/context.hpp"
#include "app/widgets.hpp"

namespace app {

/// The cross-fade of nearly every change of scene.
inline constexpr std::chrono::milliseconds quickFade{1};

/// A scene of this game: it has the context, and knows the ways to other scenes.
class Screen : public engine::Scene {
 public:
  explicit Screen(Context& context) : context(context) {}

 protected:
  /// The action of a button that leads to a fixed scene.
  Action navigateTo(std::string destination);
  /// The navigation handler.
  virtual void navigate(const Object& button);
  /// The action of a button that starts a timed level drawn at random.
  Action rollTimedLevel();

  /// Makes sure that each of these levels starts afresh at its next visit.
  void drop(const auto& levels) {
    for (const auto& level : levels) context.scenes.drop(level.scene);
  }

  Context& context;
};

}  // namespace app
