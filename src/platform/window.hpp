#pragma once

#include <optional>

#include "engine/stage.hpp"
#include "platform/painter.hpp"

namespace platform {

/// The game's window and its event loop, which sleeps until there is input or the stage has
/// something to do, and draws only what has changed.
class Window {
 public:
  /// Throws if there is no display, or no font among the assets.
  Window(const char* title, int width, int height, Assets assets);

  /// Returns when the stage has quit, or the window is closed.
  void run(engine::Stage& stage);

  // The three steps of `run`, for a caller with its own events and clock.
  void handle(const SDL_Event& event, engine::Stage& stage);
  void advance(engine::Duration elapsed, engine::Stage& stage) const;
  /// Draws the stage if it has changed, unless it is about to change again: a scene that is being
  /// rebuilt stays off the screen until it is whole.
  void draw(const engine::Stage& stage);

  /// What the window shows now; none if it needs drawing whatever that is.
  const std::optional<engine::Frame>& drawn() const { return drawn_; }

 private:
  void handleWindowEvent(const SDL_WindowEvent& event, engine::Stage& stage);
  void suspend(engine::Stage& stage);
  void resume();

  Library video_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
  Painter painter_;
  std::optional<engine::Frame> drawn_;  ///< None if the window needs drawing whatever it shows.
  bool suspended_ = false;
};

}  // namespace platform
